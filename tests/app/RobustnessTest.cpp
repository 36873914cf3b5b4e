// The app under input it must survive: text that is not UTF-8, files of the wrong kind,
// numbers out of range, outputs that cannot be written, a second instance, leftovers of
// earlier runs. Each case is a command line, a script or a few files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct Outcome {
    int code = -1;
    json report;
    std::string err;  // standard error
};

fs::path WorkDir() {
    fs::path dir = fs::temp_directory_path() / ("robustness-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs the test app headless on the test data (or `args` may give --assets) with a script
// of `script` bytes; `env` goes before the command. The report is read when written.
Outcome Launch(const std::string& args, const std::string& script = {}, const std::string& env = {}) {
    fs::path dir = WorkDir();
    fs::path report = dir / "report.json", err = dir / "stderr.txt";
    fs::remove(report);
    std::string cmd = env + " timeout 120 " + TEST_APP + " --headless";
    if (args.find("--assets") == std::string::npos) cmd += std::string(" --assets ") + TEST_DATA_DIR;
    if (args.find("--report") == std::string::npos) cmd += " --report " + report.string();
    cmd += " " + args;
    if (!script.empty()) {
        WriteBytes(dir / "run.script", script);
        cmd += " --script " + (dir / "run.script").string();
    }
    cmd += " 2>" + err.string() + " >/dev/null";
    Outcome o;
    int status = std::system(cmd.c_str());
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    if (in) o.report = json::parse(in, nullptr, false);
    std::ifstream e(err);
    std::stringstream ss;
    ss << e.rdbuf();
    o.err = ss.str();
    return o;
}

bool Logged(const json& report, const std::string& text) {
    if (!report.contains("log")) return false;
    for (const auto& e : report["log"])
        if (e["message"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

TEST(Robustness, TextThatIsNotUtf8NeverEndsTheApp) {
    // A preference string: refused at the setter, the run goes on and the report is written.
    Outcome set = Launch("--scene Driver", "pref set Bad string \"\xff\"\npref set Good string \"ok\"\nwait 0.1\n");
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.report["prefs"]["Good"], "ok");
    EXPECT_FALSE(set.report["prefs"].contains("Bad"));
    EXPECT_TRUE(Logged(set.report, "preference \"Bad\" not set"));
    // A failing check on such bytes: written into the report with U+FFFD.
    Outcome check = Launch("--scene Driver", "wait 0.1\nexpect text Label == \"\xff\"\n");
    EXPECT_EQ(check.code, 1) << check.err;
    ASSERT_TRUE(check.report.is_object()) << check.err;
    EXPECT_NE(check.report["failure"]["text"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
    // A data folder whose name holds such bytes.
    fs::path data = WorkDir() / "data-\xfe";
    fs::remove_all(data);
    Outcome folder = Launch("--scene Driver --frames 2 --data-dir '" + data.string() + "'", "pref set a int 1\n");
    EXPECT_EQ(folder.code, 0) << folder.err;
    EXPECT_TRUE(folder.report.is_object());
    fs::remove_all(data);
}

TEST(Robustness, AFolderInPlaceOfADataFileIsAClearError) {
    fs::path assets = WorkDir() / "assets-folder";
    fs::remove_all(assets);
    WriteBytes(assets / "scenes/index.json", R"(["A", "B"])");
    WriteBytes(assets / "scenes/A.json", R"({"name": "A", "objects": [{"name": "Here"}]})");
    fs::create_directories(assets / "scenes/B.json");
    const std::string on = "--assets " + assets.string();
    Outcome first = Launch(on + " --scene B --frames 1");
    EXPECT_EQ(first.code, 3) << first.err;
    EXPECT_NE(first.err.find("B.json: cannot be read"), std::string::npos) << first.err;
    Outcome validate = Launch(on + " --validate");
    EXPECT_EQ(validate.code, 3) << validate.err;
    EXPECT_NE(validate.err.find("B.json: cannot be read"), std::string::npos) << validate.err;
    // A fifo where the preferences should be neither blocks the start nor is read.
    fs::path data = WorkDir() / "fifo-data";
    fs::remove_all(data);
    fs::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "prefs.json").c_str(), 0644), 0);
    Outcome fifo = Launch(on + " --scene A --frames 2 --data-dir " + data.string(), "pref set a int 1\n");
    EXPECT_EQ(fifo.code, 0) << fifo.err;
    EXPECT_TRUE(fs::is_regular_file(data / "prefs.json"));
    // The scene index itself.
    fs::remove(assets / "scenes/index.json");
    fs::create_directories(assets / "scenes/index.json");
    Outcome index = Launch(on + " --scene A --frames 1");
    EXPECT_EQ(index.code, 3) << index.err;
    EXPECT_NE(index.err.find("index.json: cannot be read"), std::string::npos) << index.err;
    fs::remove_all(assets);
    fs::remove_all(data);
}

TEST(Robustness, NumbersOutOfRangeAreBadArgumentsAndScriptLines) {
    struct Case {
        std::string args, script;
    } cases[] = {
        {"--scene Driver", "pref set X float 1e39\n"},
        {"--scene Driver", "pref set X float -3.5e38\n"},
        {"--scene Driver", "wait 2e17\n"},
        {"--scene Driver", "frames 1e19\n"},
        {"--scene Driver", "drag 0.1 0.1 0.9 0.9 1e300\n"},
        {"--scene Driver", "monkey 1e12\n"},
        {"--scene Driver", "until scene Other timeout 1e15\n"},
        {"--scene Driver --dt 1e-300", ""},
        {"--scene Driver --dt 1e-9 --seconds 5", ""},
        {"--scene Driver --frames 99999999999999999999", ""},
        {"--scene Driver --frames 2000000000", ""},
        {"--scene Driver --seed 9999999999999999", ""},
        {"--scene Driver --seed -9223372036854775808", ""},
    };
    for (const auto& c : cases) {
        Outcome o = Launch(c.args, c.script);
        EXPECT_EQ(o.code, 2) << c.args << " / " << c.script << o.err;
        EXPECT_FALSE(o.err.empty()) << c.args << " / " << c.script;
    }
    // At the limits the runs are fine.
    EXPECT_EQ(Launch("--scene Driver --seed 9000000000000000 --frames 2").code, 0);
    EXPECT_EQ(Launch("--scene Driver --dt 1e-9 --frames 2").code, 0);
    EXPECT_EQ(Launch("--scene Driver", "pref set X float 3.4e38\nwait 0\n").code, 0);
}

TEST(Robustness, OutputsThatCannotBeWrittenAreErrors) {
    const std::string missing = (WorkDir() / "no-such-folder").string();
    struct Case {
        std::string args;
        std::string says;
    } before[] = {
        {"--scene Driver --frames 2 --report /", "--report"},
        {"--scene Driver --frames 2 --report " + missing + "/r.json", "--report"},
        {"--scene Driver --frames 2 --screenshot " + missing + "/s.png", "--screenshot"},
        {"--scene Driver --frames 2 --log /", "--log"},
        {"--scene Driver --frames 2 --log " + missing + "/l.txt", "--log"},
        {"--scene Driver --script /", "script"},
    };
    for (const auto& c : before) {
        Outcome o = Launch(c.args);
        EXPECT_EQ(o.code, 2) << c.args;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << c.args << ": " << o.err;
    }
    // Found only at the end: a report that cannot be written out.
    Outcome full = Launch("--scene Driver --frames 2 --report /dev/full");
    EXPECT_EQ(full.code, 3) << full.err;
    EXPECT_NE(full.err.find("report"), std::string::npos) << full.err;
}

TEST(Robustness, ASecondInstanceOnADataFolderIsRefused) {
    fs::path data = WorkDir() / "shared-data";
    fs::remove_all(data);
    fs::create_directories(data);
    // Another process holds the folder (this test, as the first instance would).
    int fd = ::open((data / "data.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Outcome second = Launch("--scene Driver --frames 2 --data-dir " + data.string());
    EXPECT_EQ(second.code, 2) << second.err;
    EXPECT_NE(second.err.find("in use by another instance"), std::string::npos) << second.err;
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
    ::close(fd);
    Outcome alone = Launch("--scene Driver --frames 2 --data-dir " + data.string());
    EXPECT_EQ(alone.code, 0) << alone.err;
    fs::remove_all(data);
}

TEST(Robustness, AScriptMayStartWithAByteOrderMark) {
    Outcome o = Launch("--scene Driver", "\xEF\xBB\xBFwait 0.1\nexpect scene Driver\n");
    EXPECT_EQ(o.code, 0) << o.err;
}

TEST(Robustness, TemporaryDataFoldersLeftByEarlierRunsAreRemoved) {
    fs::path tmp = WorkDir() / "tmp";
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    auto make = [&](const std::string& name, std::chrono::hours age) {
        fs::create_directories(tmp / name);
        WriteBytes(tmp / name / "prefs.json", "{}");
        fs::last_write_time(tmp / name, fs::file_time_type::clock::now() - age);
    };
    make("pocket-arcade-Ab3dE9", std::chrono::hours(30));  // abandoned
    make("pocket-arcade-Zz9yX1", std::chrono::hours(1));   // recent: perhaps still running
    make("other-app-Ab3dE9", std::chrono::hours(30));      // not ours
    make("pocket-arcade-kept", std::chrono::hours(30));    // not a folder of the temporary form
    Outcome o = Launch("--scene Driver --frames 2", {}, "TMPDIR=" + tmp.string());
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_FALSE(fs::exists(tmp / "pocket-arcade-Ab3dE9"));
    EXPECT_TRUE(fs::exists(tmp / "pocket-arcade-Zz9yX1"));
    EXPECT_TRUE(fs::exists(tmp / "other-app-Ab3dE9"));
    EXPECT_TRUE(fs::exists(tmp / "pocket-arcade-kept"));
    // The run's own folder is gone too.
    size_t left = 0;
    for (const auto& e : fs::directory_iterator(tmp)) left += e.path().filename().string().size() == 20;
    EXPECT_EQ(left, 1u);  // the recent one
    // The sweep runs at most once an hour: a start right after leaves a new abandoned
    // folder alone, a start an hour after the last sweep removes it.
    make("pocket-arcade-Qq4wE2", std::chrono::hours(30));
    o = Launch("--scene Driver --frames 2", {}, "TMPDIR=" + tmp.string());
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(fs::exists(tmp / "pocket-arcade-Qq4wE2"));
    const fs::path stamp = tmp / (".pocket-arcade-swept-" + std::to_string(::getuid()));
    ASSERT_TRUE(fs::exists(stamp));
    fs::last_write_time(stamp, fs::file_time_type::clock::now() - std::chrono::hours(2));
    o = Launch("--scene Driver --frames 2", {}, "TMPDIR=" + tmp.string());
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_FALSE(fs::exists(tmp / "pocket-arcade-Qq4wE2"));
    fs::remove_all(tmp);
}

TEST(Robustness, ValidateCountsEveryLoggedErrorAndReadsEveryResourceFile) {
    fs::path assets = WorkDir() / "assets-validate";
    fs::remove_all(assets);
    WriteBytes(assets / "scenes/index.json", R"(["A"])");
    WriteBytes(assets / "scenes/A.json", R"({"name": "A", "objects": []})");
    WriteBytes(assets / "resources/Dot.shape", R"({"size": 16, "shapes": [{"type": "circle"}]})");
    const std::string on = "--assets " + assets.string() + " --validate";
    Outcome clean = Launch(on);
    EXPECT_EQ(clean.code, 0) << clean.err;
    EXPECT_NE(clean.err.find("1 resource files, 0 errors"), std::string::npos) << clean.err;
    // A template in itself, and one of a pair in each other.
    for (const char* loop : {R"({"root": {"name": "L", "children": [{"template": "Loop"}]}})",
                             R"({"root": {"name": "L", "children": [{"template": "Pair"}]}})"}) {
        WriteBytes(assets / "templates/Loop.json", loop);
        WriteBytes(assets / "templates/Pair.json", R"({"root": {"name": "P", "children": [{"template": "Loop"}]}})");
        Outcome o = Launch(on);
        EXPECT_EQ(o.code, 3) << o.err;
        EXPECT_EQ(o.err.find(" 0 errors"), std::string::npos) << o.err;
        fs::remove_all(assets / "templates");
    }
    // A resource file no scene names, cut short.
    WriteBytes(assets / "resources/Dot.shape", R"({"size": 16, "shapes": [{"type": "ci)");
    Outcome cut = Launch(on);
    EXPECT_EQ(cut.code, 3) << cut.err;
    EXPECT_NE(cut.err.find("Dot.shape"), std::string::npos) << cut.err;
    fs::remove_all(assets);
}

}  // namespace
