// The preference store and the persistent data folder.
//
// Keys are case-sensitive strings holding one 32-bit int, float or string each. Writes
// are visible at once to every reader and persist without an explicit save: the store
// is written atomically (temporary file, flush, rename) to prefs.json in the data
// folder at the end of every frame in which a value changed, on Save(), at every scene
// load and at quit. A get of a missing key, or of a key of another type, returns the
// default.
//
//   int points = Prefs::GetInt("GamePoint", 0);
//   Prefs::SetInt("GamePoint", points + 5);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

namespace Prefs {
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();

// ---- engine side ----
// Reads prefs.json from the data folder (an unreadable file is kept as prefs.json.bad
// and the store starts empty).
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
// Writes bytes atomically; false (with the reason logged) on failure.
bool WriteAtomic(const std::string& fullPath, const void* data, size_t size);
std::optional<std::vector<uint8_t>> ReadAll(const std::string& fullPath, size_t maxBytes = 64u << 20);
// Keeps a bad file as NAME.bad, with a warning.
void QuarantineBad(const std::string& fullPath, const std::string& why);
}  // namespace DataFolder

}  // namespace engine
