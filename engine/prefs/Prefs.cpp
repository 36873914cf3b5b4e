#include "engine/prefs/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

// ---------------------------------------------------------------- data folder

namespace DataFolder {
namespace {
std::string& Dir() {
    static std::string d = ".";
    return d;
}
}  // namespace

void Set(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    Dir() = dir;
}
const std::string& Get() { return Dir(); }

std::string Join(const std::string& name) {
    std::string n = name;
    if (!n.empty() && n.front() == '/') n.erase(0, 1);
    if (n.empty() || n == "." || n == ".." || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n.find('\0') != std::string::npos)
        return {};
    return (fs::path(Dir()) / n).string();
}

bool Exists(const std::string& name) {
    std::string p = Join(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool WriteAtomic(const std::string& fullPath, const void* data, size_t size) {
    std::string tmp = fullPath + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + tmp);
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            Log::Error("writing " + tmp + " failed (disk full?)");
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("flushing " + tmp + " failed");
        return false;
    }
    if (std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("replacing " + fullPath + " failed");
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadAll(const std::string& fullPath, size_t maxBytes) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    auto len = in.tellg();
    if (len < 0 || size_t(len) > maxBytes) return std::nullopt;
    in.seekg(0);
    std::vector<uint8_t> out(static_cast<size_t>(len));
    if (len > 0 && !in.read(reinterpret_cast<char*>(out.data()), len)) return std::nullopt;
    return out;
}

void QuarantineBad(const std::string& fullPath, const std::string& why) {
    std::string bad = fullPath + ".bad";
    std::error_code ec;
    fs::rename(fullPath, bad, ec);
    Log::Warning(fullPath + " " + why + "; kept as " + bad + " and read as absent");
}
}  // namespace DataFolder

// ---------------------------------------------------------------- preferences

namespace Prefs {
namespace {
using Value = std::variant<int, float, std::string>;
struct State {
    std::map<std::string, Value> values;
    bool dirty = false;
};
State& S() {
    static State s;
    return s;
}
std::string FilePath() { return (fs::path(DataFolder::Get()) / "prefs.json").string(); }

void Set(const std::string& key, Value v) {
    auto& s = S();
    auto it = s.values.find(key);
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
bool HasKey(const std::string& key) { return S().values.count(key) > 0; }
void DeleteKey(const std::string& key) {
    if (S().values.erase(key)) S().dirty = true;
}
void DeleteAll() {
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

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
    std::string text = FileJson().dump(1);
    if (DataFolder::WriteAtomic(FilePath(), text.data(), text.size())) S().dirty = false;
}

void FlushIfDirty() {
    if (S().dirty) Save();
}
bool Dirty() { return S().dirty; }

void Open() {
    auto& s = S();
    s.values.clear();
    s.dirty = false;
    std::string path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    auto bytes = DataFolder::ReadAll(path, 16u << 20);
    nlohmann::json doc;
    if (bytes) doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    bool ok = bytes && !doc.is_discarded() && doc.is_object() && doc.value("version", 0) == 1 &&
              doc.contains("values") && doc["values"].is_object();
    std::map<std::string, Value> read;
    if (ok) {
        for (auto it = doc["values"].begin(); it != doc["values"].end() && ok; ++it) {
            const auto& e = it.value();
            if (!e.is_object() || !e.contains("type") || !e.contains("value") || !e["type"].is_string()) {
                ok = false;
                break;
            }
            std::string type = e["type"].get<std::string>();
            const auto& v = e["value"];
            if (type == "int" && v.is_number_integer()) {
                long long x = v.get<long long>();
                if (x < INT32_MIN || x > INT32_MAX) ok = false;
                else read[it.key()] = int(x);
            } else if (type == "float" && v.is_number()) {
                read[it.key()] = v.get<float>();
            } else if (type == "string" && v.is_string()) {
                read[it.key()] = v.get<std::string>();
            } else {
                ok = false;
            }
        }
    }
    if (!ok) {
        DataFolder::QuarantineBad(path, "cannot be read as preferences");
        return;
    }
    s.values = std::move(read);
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
