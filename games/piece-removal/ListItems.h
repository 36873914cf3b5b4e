// The plain entries of the game's two lists, set in scene data: one per level on the
// level select, one per skin in the shop.
//
//   "levels": [{"levelName": "LevelOndrel1", "levelIndex": 0, "levelNum": "1",
//               "thingToDo": [{"target": "...", "type": "...", "method": "..."}]}]
//   "skins":  [{"skinSprite": "UI/Skins/skin0", "skinIndex": 0, "skinCost": 0}]
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace Kestrune {

struct LevelItems {
    std::string levelName;
    int levelIndex = 0;
    std::string levelNum;
    bool unLock = false;
    int starAchieved = 0;
    engine::HandlerList thingToDo;
};

struct Items {
    std::shared_ptr<engine::Sprite> skinSprite;
    int skinIndex = 0;
    int skinCost = 0;
    bool unLock = false;
    engine::HandlerList thingToDo;
};

}  // namespace Kestrune

namespace engine {

template <>
struct FieldCodec<Kestrune::LevelItems> : DumpReturns<Kestrune::LevelItems> {
    static void Load(Kestrune::LevelItems& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Kestrune::LevelItems& v, const DumpContext& ctx, json& out);
    static void Copy(Kestrune::LevelItems& d, const Kestrune::LevelItems& s, const RemapContext& remap);
};

template <>
struct FieldCodec<Kestrune::Items> : DumpReturns<Kestrune::Items> {
    static void Load(Kestrune::Items& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Kestrune::Items& v, const DumpContext& ctx, json& out);
    static void Copy(Kestrune::Items& d, const Kestrune::Items& s, const RemapContext& remap);
};

}  // namespace engine
