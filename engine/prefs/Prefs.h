// The preference store and the persistent data folder.
//
// Keys are case-sensitive strings holding one 32-bit int, float or string each. Writes
// are visible at once to every reader and persist without an explicit save: the store
// is written atomically (temporary file, flush, rename) to prefs.json in the data
// folder at the end of every frame in which a value changed, on Save(), at every scene
// load and at quit. A get of a missing key, or of a key of another type, returns the
// default. Keys and strings must be UTF-8 and floats finite: a set that breaks this is
// refused with a logged error and the old value stays. Counters are added to with AddInt
// (or SaturatingAdd for counts kept elsewhere), which stops at the int range.
//
//   int points = Prefs::GetInt("GamePoint", 0);
//   Prefs::SetInt("GamePoint", points + 5);
//   Prefs::AddInt("GAMEOVER_COUNT", 1);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// a + b, held at the int range instead of wrapping (for stored and saved counters).
int SaturatingAdd(int a, int b);

namespace Prefs {
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
// Adds `delta` to the int stored at `key` (0 when absent) without overflow; the new value.
int AddInt(const std::string& key, int delta);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();

// ---- engine side ----
// Reads prefs.json from the data folder. A file that cannot be read as preferences at all
// is kept as prefs.json.bad and the store starts empty; in a file of which only some
// entries are bad, those are logged and skipped, the others kept (and the file is also
// copied to prefs.json.bad).
void Open();
void FlushIfDirty();
bool Dirty();
// {"key": value} and {"key": "int"|"float"|"string"} for the report.
nlohmann::json ValuesJson();
nlohmann::json TypesJson();
// "int", "float", "string" or "" when absent.
std::string TypeOf(const std::string& key);
}  // namespace Prefs

// The persistent data folder: preferences, save files, screenshots.
namespace DataFolder {
void Set(const std::string& dir);  // created when missing
const std::string& Get();
// Joins a name given as "/File.dat" or "File.dat"; empty when the name is not a plain
// file name inside the folder.
std::string Join(const std::string& name);
bool Exists(const std::string& name);
// `name` when no file of that name is in the folder, else the first free "stem-2.ext",
// "stem-3.ext"...
std::string FreeName(const std::string& name);
// Writes bytes atomically (a temporary file of its own in the same folder, flushed, then
// renamed over the file; the folder is synced after). False on failure, with the reason
// in `error` when given, else logged.
bool WriteAtomic(const std::string& fullPath, const void* data, size_t size, std::string* error = nullptr);
// A regular file's bytes; none when it is missing, not a regular file or too large.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& fullPath, size_t maxBytes = 64u << 20);
// Takes the folder for this process's life (an advisory lock on a file in it) so that no
// two instances share it. False with the reason when another process holds it; a folder
// that cannot hold the lock file is left unlocked (its writes report their own errors).
bool Lock(std::string& error);
// True when some process holds the lock of the folder `dir`.
bool LockedByOther(const std::string& dir);
// Keeps a bad file as NAME.bad, with a warning.
void QuarantineBad(const std::string& fullPath, const std::string& why);
}  // namespace DataFolder

}  // namespace engine
