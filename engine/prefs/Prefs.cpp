/*
 * Keeps typed preferences in memory and moves them to and from prefs.json, on top of file helpers
 * that other savers can use too. DataFolder holds the folder path and does the name checks, atomic
 * writes, bounded reads, locking and setting aside of bad files. Setters change the map and mark
 * it dirty, FlushIfDirty saves only then, and Open replaces the whole map from disk. The folder
 * must be set before Open or Lock, since both build their path from it when called.
 */
#include "engine/prefs/Prefs.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

int SaturatingAdd(int a, int b) {
    int out;
    // The builtin returns true on overflow, which needs two operands of the same sign, so the sign
    // of b alone tells which end was passed: 2147483647 + 1 stays 2147483647.
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// ---------------------------------------------------------------- data folder

namespace DataFolder {
namespace {
// Until Set is called, the data folder is the current directory.
std::string& Dir() {
    static std::string d = ".";
    return d;
}
}  // namespace

void Set(const std::string& dir) {
    std::error_code ec;
    // The error code form keeps a failed creation from throwing; the path is stored either way,
    // and later writes report their own errors.
    fs::create_directories(dir, ec);
    Dir() = dir;
}
const std::string& Get() { return Dir(); }

std::string Join(const std::string& name) {
    std::string n = name;
    // Just one leading slash is dropped: "/File.dat" becomes "File.dat", while "//File.dat" still
    // holds a slash and is refused below.
    if (!n.empty() && n.front() == '/') n.erase(0, 1);
    // Separators and dot names could lead out of the folder, and an embedded NUL would cut the
    // name short when it reaches a system call.
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.find('\0') != std::string::npos)
        return {};
    return (fs::path(Dir()) / n).string();
}

bool Exists(const std::string& name) {
    std::string p = Join(name);
    std::error_code ec;
    // A refused name counts as absent, and so does a folder or a device of that name.
    return !p.empty() && fs::is_regular_file(p, ec);
}

// The name is only looked up, not reserved, so another writer could take it before the caller
// does. With "shot.png" and "shot-2.png" present, the result is "shot-3.png".
std::string FreeName(const std::string& name) {
    std::string n = !name.empty() && name.front() == '/' ? name.substr(1) : name;
    fs::path p(n);
    std::string stem = p.stem().string(), ext = p.extension().string();
    std::string candidate = n;
    for (int i = 2; i < 10000; ++i) {
        std::string full = Join(candidate);
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as taken. A name that
        // Join refuses comes back as it is, for the caller's own Join to refuse.
        if (full.empty() || !fs::exists(fs::symlink_status(full, ec))) return candidate;
        candidate = stem + "-" + std::to_string(i) + ext;
    }
    return candidate;
}

// The target is touched only by the final rename, so a reader finds either the old file or the
// whole new one. A failed write, flush or rename removes the temporary file and leaves the target
// as it was.
bool WriteAtomic(const std::string& fullPath, const void* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        else Log::Error(why);
        return false;
    };
    // A temporary name of this write's own: two writers never share one temporary file.
    static unsigned serial = 0;
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = fullPath + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".tmp";
        // O_EXCL refuses an existing name, so a leftover temporary file is never overwritten. Only
        // that case moves on to the next serial number; other errors, such as a missing folder,
        // would not be cured by a new name.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("cannot write " + tmp + ": " + std::strerror(errno));
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped. Zero
        // counts as a failure because retrying it might never end.
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("writing " + tmp + " failed (" + why + ")");
        }
        p += n;
        left -= size_t(n);
    }
    // The data must be on disk before the rename; otherwise a power loss could leave the final
    // name pointing at an incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("flushing " + tmp + " failed");
    }
    if (std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail("replacing " + fullPath + " failed (" + why + ")");
    }
    // The rename itself reaches the disk only with the folder.
    std::string dir = fs::path(fullPath).parent_path().string();
    // A bare file name has an empty parent path, hence ".". Failing to sync the folder is not
    // reported, as the new file is already in place.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadAll(const std::string& fullPath, size_t maxBytes) {
    // Only regular files: a fifo or a device would block or never end, a folder fails.
    std::error_code ec;
    if (!fs::is_regular_file(fullPath, ec)) return std::nullopt;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    auto len = in.tellg();
    // The size is checked before the buffer is allocated. A file of exactly maxBytes is accepted,
    // and an empty file gives an empty vector, not none.
    if (len < 0 || size_t(len) > maxBytes) return std::nullopt;
    in.seekg(0);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    if (len > 0 && !in.read(reinterpret_cast<char*>(out.data()), len)) return std::nullopt;
    return out;
}

void QuarantineBad(const std::string& fullPath, const std::string& why) {
    std::string bad = fullPath + ".bad";
    std::error_code ec;
    // An earlier file of the same .bad name is replaced, so only the latest one is kept.
    fs::rename(fullPath, bad, ec);
    Log::Warning(fullPath + " " + why + "; kept as " + bad + " and read as absent");
}

static const char* kLockName = "data.lock";

bool Lock(std::string& error) {
    static int held = -1;
    // A repeated call must not open the file again: flock locks belong to the open file, so a
    // second descriptor in this process would clash with the first.
    if (held >= 0) return true;
    std::string path = (fs::path(Dir()) / kLockName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // no lock file here: nothing to share either
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other process to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = "the data folder " + Dir() + " is in use by another instance";
        return false;
    }
    held = fd;  // kept open (and so held) until the process ends
    return true;
}

bool LockedByOther(const std::string& dir) {
    std::string path = (fs::path(dir) / kLockName).string();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock cannot be had while someone holds the exclusive one, this process included.
    // Closing the descriptor drops the probe's own lock, and opening without O_CREAT leaves no
    // lock file in a folder that had none.
    bool busy = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return busy;
}
}  // namespace DataFolder

// ---------------------------------------------------------------- preferences

namespace Prefs {
namespace {
using Value = std::variant<int, float, std::string>;
struct State {
    std::map<std::string, Value> values;
    // Set when the map may differ from the file; cleared by a successful save and at the start of
    // Open.
    bool dirty = false;
    bool saveFailing = false;  // the last save failed (reported once until one succeeds)
};
State& S() {
    static State s;
    return s;
}
std::string FilePath() { return (fs::path(DataFolder::Get()) / "prefs.json").string(); }

// A value the file can hold: UTF-8 keys and strings, finite floats.
bool Storable(const std::string& key, const Value& v) {
    // Checked at the setter because the JSON writer throws on text that is not UTF-8, so one bad
    // entry would block the saving of all the others. JSON has no number form for infinity or NaN
    // either.
    const char* why = nullptr;
    if (!IsValidUtf8(key)) why = "the key is not UTF-8 text";
    else if (auto* f = std::get_if<float>(&v); f && !std::isfinite(*f)) why = "the value is not a finite number";
    else if (auto* t = std::get_if<std::string>(&v); t && !IsValidUtf8(*t)) why = "the value is not UTF-8 text";
    if (!why) return true;
    Log::Error("preference \"" + Printable(key) + "\" not set: " + why);
    return false;
}

void Set(const std::string& key, Value v) {
    if (!Storable(key, v)) return;
    auto& s = S();
    auto it = s.values.find(key);
    // An equal value leaves the store clean and avoids a file write. The variant compares types
    // too, so setting float 1 over int 1 is a change and replaces the stored type.
    if (it != s.values.end() && it->second == v) return;
    s.values[key] = std::move(v);
    s.dirty = true;
}
}  // namespace

int GetInt(const std::string& key, int def) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return def;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}
float GetFloat(const std::string& key, float def) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}
std::string GetString(const std::string& key, const std::string& def) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}
void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }
int AddInt(const std::string& key, int delta) {
    // A key of another type reads as 0 here and is then replaced by an int: adding 3 to the string
    // "5" stores 3.
    int v = SaturatingAdd(GetInt(key, 0), delta);
    SetInt(key, v);
    return v;
}
bool HasKey(const std::string& key) { return S().values.count(key) > 0; }
void DeleteKey(const std::string& key) {
    // erase returns the number of entries removed, so deleting a missing key causes no write.
    if (S().values.erase(key)) S().dirty = true;
}
void DeleteAll() {
    // Tested before the clear, which would hide whether there was anything to delete.
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

// The type is written beside each value because a JSON number alone does not tell an int from a
// float that holds a whole number.
static nlohmann::json FileJson() {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [k, v] : S().values) {
        if (auto* i = std::get_if<int>(&v)) values[k] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v)) values[k] = {{"type", "float"}, {"value", JsonFloat(*f)}};
        else values[k] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return {{"version", 1}, {"values", values}};
}

void Save() {
    auto& s = S();
    std::string text, error;
    try {
        text = FileJson().dump(1);
    } catch (const std::exception& e) {
        error = std::string("the preferences cannot be written as JSON: ") + e.what();
    }
    // An error from the dump skips the write, so the existing file is not replaced by empty text.
    // Passing &error makes WriteAtomic hand back its reason instead of logging it on each retry.
    if (error.empty() && DataFolder::WriteAtomic(FilePath(), text.data(), text.size(), &error)) {
        s.dirty = false;
        if (s.saveFailing) Log::Info("preferences saved again to " + FilePath());
        s.saveFailing = false;
        return;
    }
    // Reported once; the values stay in memory and every later flush tries again.
    if (!s.saveFailing) Log::Error("preferences not saved (kept in memory, saving again later): " + error);
    s.saveFailing = true;
}

void FlushIfDirty() {
    if (S().dirty) Save();
}
bool Dirty() { return S().dirty; }

// One entry of the file; none when it is not a well-formed value of its type.
static std::optional<Value> ReadEntry(const nlohmann::json& e) {
    if (!e.is_object() || !e.contains("type") || !e.contains("value") || !e["type"].is_string()) return std::nullopt;
    std::string type = e["type"].get<std::string>();
    const auto& v = e["value"];
    if (type == "int" && v.is_number_integer()) {
        // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64_t
        // would become -1 and seem to fit.
        bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                           : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        if (!fits) return std::nullopt;
        return Value(int(v.get<int64_t>()));
    }
    if (type == "float" && v.is_number()) {
        double d = v.get<double>();
        // A finite double can still exceed the float range, as 1e39 does, and converting it would
        // be undefined behaviour.
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return std::nullopt;
        return Value(float(d));
    }
    if (type == "string" && v.is_string()) return Value(v.get<std::string>());
    return std::nullopt;
}

void Open() {
    auto& s = S();
    s.values.clear();
    s.dirty = false;
    s.saveFailing = false;
    std::string path = FilePath();
    std::error_code ec;
    auto status = fs::status(path, ec);
    // A missing file is the normal first start: the store stays empty with no warning. Other
    // failures go on to the checks below and are quarantined.
    if (status.type() == fs::file_type::not_found) return;
    auto bytes = DataFolder::ReadAll(path, 16u << 20);
    nlohmann::json doc;
    // The last argument turns parse exceptions off; broken text gives a discarded value instead.
    if (bytes) doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // The order matters: the document exists only if bytes were read, and value() throws on
    // anything but an object.
    bool ok = bytes && !doc.is_discarded() && doc.is_object() && doc.value("version", 0) == 1 &&
              doc.contains("values") && doc["values"].is_object();
    if (!ok) {
        DataFolder::QuarantineBad(path, "cannot be read as preferences");
        return;
    }
    // Bad entries are skipped one by one: the others (the wallet among them) are kept.
    int bad = 0;
    for (auto it = doc["values"].begin(); it != doc["values"].end(); ++it) {
        if (auto v = ReadEntry(it.value())) {
            s.values[it.key()] = std::move(*v);
        } else {
            ++bad;
            Log::Warning(path + ": the entry \"" + Printable(it.key()) + "\" is not a valid preference; skipped");
        }
    }
    if (bad > 0) {
        std::string copy = path + ".bad";
        // Copied rather than renamed, so prefs.json with its good entries stays in place until the
        // next flush replaces it.
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
        Log::Warning(path + ": " + std::to_string(bad) + " bad entries skipped; the file is kept as " + copy);
        s.dirty = true;  // the next flush writes the good entries back cleanly
    }
}

nlohmann::json ValuesJson() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : S().values) {
        if (auto* i = std::get_if<int>(&v)) out[k] = *i;
        else if (auto* f = std::get_if<float>(&v)) out[k] = JsonFloat(*f);
        else out[k] = std::get<std::string>(v);
    }
    return out;
}

nlohmann::json TypesJson() {
    nlohmann::json out = nlohmann::json::object();
    // The index follows the order of the alternatives in Value, so reordering that variant would
    // mislabel types here and in TypeOf.
    for (const auto& [k, v] : S().values) out[k] = v.index() == 0 ? "int" : v.index() == 1 ? "float" : "string";
    return out;
}

std::string TypeOf(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return {};
    return it->second.index() == 0 ? "int" : it->second.index() == 1 ? "float" : "string";
}

}  // namespace Prefs
}  // namespace engine
