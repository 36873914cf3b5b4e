// The automation interface from outside: options, exit codes, the report and its clocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Each test starts the built test app as a separate process through RunApp, then judges it by its
// exit code and by the JSON report read back from disk. In these tests 0 is a completed run, 1 a
// script condition or target that failed, and 2 a script refused before the run. The report stays
// null when the app wrote none, and some tests rely on that. Runs within one test process reuse
// the same folder, named by process id, so they must follow one another.
struct AppRun {
    int code = -1;
    json report;
};

// Runs the test app headless with `args` and a script given as text.
AppRun RunApp(const std::string& args, const std::string& script = {}) {
    fs::path dir = fs::temp_directory_path() / ("driver-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path reportFile = dir / "report.json";
    // A report left by the previous run would otherwise be read as this run's result when the app
    // refuses its script and writes nothing.
    fs::remove(reportFile);
    std::string cmd = std::string(TEST_APP) + " --headless --assets " + TEST_DATA_DIR + " --report " +
                      reportFile.string() + " " + args;
    if (!script.empty()) {
        fs::path s = dir / "run.script";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the app starts.
        std::ofstream(s) << script;
        cmd += " --script " + s.string();
    }
    cmd += " 2>" + (dir / "stderr.txt").string();
    AppRun r;
    int status = std::system(cmd.c_str());
    // std::system gives a wait status, not an exit code. Any end other than a normal exit becomes
    // -1, which no real exit code (0 to 255) can equal.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(reportFile);
    // With exceptions off, malformed JSON gives a discarded value, which is not null, so a broken
    // report still differs from an absent one.
    if (in) r.report = json::parse(in, nullptr, false);
    return r;
}

TEST(Driver, ReportCarriesStateClocksAndPreferencesWithTheirTypes) {
    AppRun r = RunApp("--scene Driver --seed 7 --dt 0.02",
                   "pref set name string \"a \\\"b\\\"\"\npref set f float 0.1\ntap 0.5 0.5\nwait 1\ndump\n");
    ASSERT_EQ(r.code, 0);
    const json& j = r.report;
    EXPECT_EQ(j["scene"], "Driver");
    EXPECT_EQ(j["seed"], 7);
    EXPECT_EQ(j["exitCode"], 0);
    EXPECT_TRUE(j["failure"].is_null());
    // tap = 2 frames, wait 1 s at 0.02 s = 50 frames
    EXPECT_EQ(j["frame"], 52);
    // One step fewer than the frame count: 52 frames end at 1.02 s, not 1.04 s.
    EXPECT_NEAR(j["time"].get<double>(), 51 * 0.02, 1e-9);
    // TestLabel::Count raises this from 0 to 1, so the run must start without preferences from
    // earlier ones.
    EXPECT_EQ(j["prefs"]["clicks"], 1);
    EXPECT_EQ(j["prefTypes"]["clicks"], "int");
    EXPECT_EQ(j["prefs"]["name"], "a \"b\"");
    // Compared as text, because 0.1f widened to a double would print as 0.10000000149011612.
    EXPECT_EQ(j["prefs"]["f"].dump(), "0.1");  // shortest form of the 32-bit float
    EXPECT_EQ(j["prefTypes"]["f"], "float");
    ASSERT_EQ(j["snapshots"].size(), 1u);
    const json& snap = j["snapshots"][0];
    EXPECT_EQ(snap["scene"], "Driver");
    // Without this flag the checks inside the loop would pass unnoticed if no object had the path
    // "Label".
    bool sawLabel = false;
    for (const auto& o : snap["objects"]) {
        if (o["path"] == "Label") {
            sawLabel = true;
            EXPECT_EQ(o["text"], "clicks 1");
            EXPECT_EQ(o["components"][0]["type"], "Test.Label");
            EXPECT_EQ(o["components"][0]["fields"]["text"], "clicks 1");
        }
        if (o["path"] == "Hidden") {
            EXPECT_EQ(o["activeInHierarchy"], false);
        }
    }
    EXPECT_TRUE(sawLabel);
    EXPECT_EQ(j["settings"]["fixedStep"].dump(), "0.01");
    EXPECT_TRUE(j["events"].is_array());
    EXPECT_EQ(j["events"][0]["kind"], "scene");
    EXPECT_TRUE(j["bench"].is_null());
}

TEST(Driver, FailureNamesTheLineAndWhatWasSeen) {
    AppRun r = RunApp("--scene Driver", "wait 0.1\nexpect scene Other\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.report["failure"]["line"], 2);
    EXPECT_EQ(r.report["failure"]["text"], "expect scene Other");
    EXPECT_EQ(r.report["failure"]["seen"], "scene \"Driver\"");
    EXPECT_EQ(r.report["exitCode"], 1);
}

TEST(Driver, LimitsEndTheRunAndHeadlessDefaultsToTenSeconds) {
    EXPECT_EQ(RunApp("--scene Driver --frames 5").report["frame"], 5);
    // With no --dt a frame lasts 1/60 s: 1 s gives 60 frames, and the default ten seconds give
    // 600.
    EXPECT_EQ(RunApp("--scene Driver --seconds 1").report["frame"], 60);
    EXPECT_EQ(RunApp("--scene Driver").report["frame"], 600);
    // A limit cuts a script short without failing it.
    AppRun r = RunApp("--scene Driver --frames 3", "wait 10\nexpect scene Nowhere\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.report["frame"], 3);
}

TEST(Driver, MonkeyIsTheSameForTheSameSeed) {
    AppRun a = RunApp("--scene Driver --seed 3", "monkey 3\n");
    AppRun b = RunApp("--scene Driver --seed 3", "monkey 3\n");
    // Needed before comparing: two runs without a report would both yield null here and count as
    // equal.
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.report["prefs"], b.report["prefs"]);
    EXPECT_EQ(a.report["frame"], b.report["frame"]);
}

TEST(Driver, BenchAddsFrameFigures) {
    AppRun r = RunApp("--scene Driver --frames 30 --bench");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.report["bench"]["frames"], 30);
    // Only the type is checked, since the timing depends on the machine.
    EXPECT_TRUE(r.report["bench"]["medianMs"].is_number());
    EXPECT_GT(r.report["bench"]["peakRssMb"].get<double>(), 0.0);
}

TEST(Driver, PreferencesPersistInTheDataFolderBetweenRuns) {
    fs::path data = fs::temp_directory_path() / ("driver-data-" + std::to_string(::getpid()));
    // A folder left under the same process id would start the count above 0 and break the final
    // check for 2.
    fs::remove_all(data);
    ASSERT_EQ(RunApp("--scene Driver --data-dir " + data.string(), "tap 0.5 0.5\n").code, 0);
    EXPECT_TRUE(fs::exists(data / "prefs.json"));
    AppRun second = RunApp("--scene Driver --data-dir " + data.string(), "tap 0.5 0.5\nexpect pref clicks == 2\n");
    EXPECT_EQ(second.code, 0);
    fs::remove_all(data);
}

TEST(Driver, SettingConditionsReadTheReportsSettingsByName) {
    // The last line is meant to fail. Its "seen" text shows that the release put the time scale
    // back from 0.25 to 1, and line number 15 proves that the fourteen lines before it passed.
    AppRun r = RunApp("--scene Hold",
                      "expect setting timeScale == 1\n"
                      "expect setting fixedStep == 0.01\n"
                      "expect setting targetFrameRate >= 60\n"
                      "expect setting gravity2d.y < -9\n"
                      "expect setting gravity3d.x == 0\n"
                      "expect setting fog.color.a == 1\n"
                      "expect setting fog.enabled == false\n"
                      "expect setting listenerPaused != true\n"
                      "expect setting orientation == \"Portrait\"\n"
                      "expect setting orientation contains Port\n"
                      // The live value: the trigger's down sets the time scale.
                      "press Canvas/Slow\n"
                      "until setting timeScale < 1 timeout 1\n"
                      "expect setting timeScale == 0.25\n"
                      "release\n"
                      "expect setting timeScale == 0.5\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.report["failure"]["line"], 15);
    EXPECT_EQ(r.report["failure"]["seen"], "setting timeScale = 1.0");
    EXPECT_EQ(r.report["settings"]["timeScale"], 1);
}

TEST(Driver, BadSettingPressAndPlatformLinesAreRefusedBeforeAnyFrame) {
    // Each line gets its own run, because a single refused line is enough for exit code 2 and
    // would hide whether the others are refused.
    for (const char* line : {"expect setting noSuchThing == 1", "expect setting fog == 1",
                             "expect setting gravity2d.q == 0", "expect setting timeScale contains 1",
                             "expect setting timeScale == fast", "expect setting listenerPaused < 1",
                             "press @Test", "press", "platform phone", "platform"}) {
        SCOPED_TRACE(line);
        AppRun r = RunApp("--scene Hold", std::string(line) + "\n");
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.report.is_null());  // refused before the run
    }
    // The platform is chosen before the first frame, as --platform is.
    EXPECT_EQ(RunApp("--scene Hold", "pref set a int 1\nplatform android\nwait 0.1\n").code, 0);
    EXPECT_EQ(RunApp("--scene Hold", "wait 0.1\nplatform android\n").code, 2);
}

TEST(Driver, PlatformLineSelectsThePhoneInputPath) {
    // The probe hides itself on a phone; on a phone the pointer hovers only while pressed.
    EXPECT_EQ(RunApp("--scene Hold", "wait 0.1\nexpect active Probe\nmove 0.5 0.34\nexpect pref notes == enter\n").code,
              0);
    AppRun phone = RunApp("--scene Hold", "platform android\nwait 0.1\nexpect inactive Probe\nmove 0.5 0.34\n"
                                          "expect pref notes exists\n");
    EXPECT_EQ(phone.code, 1);
    EXPECT_EQ(phone.report["failure"]["line"], 5);
    // The script's platform line wins over the command-line option, so the probe stays visible.
    EXPECT_EQ(RunApp("--scene Hold --platform android", "platform desktop\nwait 0.1\nexpect active Probe\n").code, 0);
}

TEST(Driver, PressTargetFailsLikeClickWhenNothingIsThere) {
    AppRun r = RunApp("--scene Hold", "wait 0.1\npress Canvas/Nowhere\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.report["failure"]["seen"], "no active target Canvas/Nowhere");
    // Pressed by the method its trigger calls; held until the release.
    AppRun held = RunApp("--scene Hold", "press @Test.Label.SlowMotion\nwait 1\n");
    EXPECT_EQ(held.code, 0);
    EXPECT_EQ(held.report["settings"]["timeScale"], 0.25);
}

}  // namespace
