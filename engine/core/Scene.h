// Scenes: an ordered list of scene descriptions loaded by name or build index. The list
// is data/scenes/index.json: scene files ("hub/StartScene", without ".json") and folders
// ("stair-hop/") whose own index.json lists that subsystem's scenes in order. Every load is deferred to the end of the current frame; a later
// request in the same frame replaces an earlier one. Objects kept across scenes and
// static fields are untouched by a load.
//
//   Scenes::Load("MainMenu");
//   Scenes::Load(Scenes::ActiveIndex());   // reload
//
// Scene file (JSON):
//   {"name": "MainMenu",
//    "render": {"fog": {...}, "ambient": {...}},
//    "objects": [{"name": "Canvas", "tag": "Untagged", "layer": 5, "active": true,
//                 "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//                 "components": [{"type": "Canvas", "enabled": true, "fields": {...}}],
//                 "children": [...]},
//                {"template": "Coin", "name": "Coin (2)", "position": [1, 0, 0],
//                 "set": {"Sprite:SpriteRenderer": {"color": "#ffcc00"}}}]}
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

namespace Scenes {

void Load(const std::string& name);
void Load(int buildIndex);
inline void LoadAsync(const std::string& name) { Load(name); }
inline void LoadAsync(int buildIndex) { Load(buildIndex); }

const std::string& ActiveName();
int ActiveIndex();
int ActiveOwner();
int Count();
std::string NameAt(int buildIndex);  // "" when out of range
int IndexOf(const std::string& name);  // -1 when unknown

// ---- engine side ----
// Reads data/scenes/index.json; false with a message when it cannot.
bool ReadIndex(std::string& error);
bool HasPending();
// Frame step 14: performs the pending switch, if any. False on a failed load.
bool ProcessPending(std::string& error);
// Loads a scene at once (the first scene at start-up).
bool LoadNow(const std::string& name, std::string& error);
// Called after each switch (the preference flush, the report's scene event...).
void AddSwitchListener(std::function<void(const std::string& name)> fn);

}  // namespace Scenes

// Scene and template files, shared with the validator.
namespace SceneFiles {

struct BuildResult {
    std::vector<Object*> roots;  // detached, in file order
    std::vector<std::string> errors;
    int owner = 0;
    std::shared_ptr<const nlohmann::json> render;  // the file's "render" settings, if any
    bool ok = true;  // false on a parse failure (the errors say why)
};

// The subsystem whose folder holds a file under data/scenes/<folder>/ or
// data/templates/<folder>/ (registered with its GameInfo); -1 for any other file. A
// scene or template takes its subsystem from its folder; a file outside the subsystem
// folders (test data) may name it with "owner".
int OwnerOfFile(const std::string& file);
// Parses a scene or template file and builds its objects detached (no hooks run).
BuildResult BuildFile(const std::string& file, bool asTemplate, int ownerForTemplates = -1);
// Builds from already parsed JSON.
BuildResult Build(const nlohmann::json& doc, const std::string& file, bool asTemplate, int defaultOwner);
// The path of a scene file by name, from the index.
std::optional<std::string> SceneFile(const std::string& name);
// Every scene name in the index and every template file under data/templates.
std::vector<std::string> AllSceneNames();
std::vector<std::string> AllTemplateFiles();

}  // namespace SceneFiles

// The path of an object for reports and references: names from the root joined by "/",
// "#2", "#3" for repeated names among siblings.
std::string PathOf(const Object* o);

}  // namespace engine
