/*
 * Converts the entries of both lists between scene JSON and structs, and copies one entry into
 * another. Both Load methods leave the walk over the keys to ReadEntry and supply only a callback
 * that picks the field. A new field therefore needs four changes: the key list, the callback,
 * DumpInto and Copy. Missing one means the key is reported as unknown, or the value is lost in a
 * dump or a copy.
 */
#include "games/piece-removal/ListItems.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Loads the known keys of an entry and names the unknown ones.
template <class F>
void ReadEntry(const json& j, LoadContext& ctx, std::initializer_list<const char*> keys, F&& load) {
    // Asking an iterator for its key throws on a JSON array or plain value, so anything but an
    // object is reported here and the entry keeps the values it had.
    if (!j.is_object()) {
        ctx.Error("expected an entry object, got " + j.dump());
        return;
    }
    // The walk follows the keys present in the data, so an absent key leaves its field alone, for
    // example unLock at its default of false. An unknown key is reported, and the remaining keys
    // still load.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) ctx.Error("unknown entry key \"" + it.key() + "\"");
        else load(it.key(), it.value());
    }
}
}  // namespace

void FieldCodec<Kestrune::LevelItems>::Load(Kestrune::LevelItems& v, const json& j, LoadContext& ctx) {
    // The last branch takes whatever the tests before it did not match, which is thingToDo as long
    // as list and branches agree. A key added to the list alone would be loaded as a handler list.
    ReadEntry(j, ctx, {"levelName", "levelIndex", "levelNum", "unLock", "starAchieved", "thingToDo"},
              [&](const std::string& k, const json& x) {
                  if (k == "levelName") FieldCodec<std::string>::Load(v.levelName, x, ctx);
                  else if (k == "levelIndex") FieldCodec<int>::Load(v.levelIndex, x, ctx);
                  else if (k == "levelNum") FieldCodec<std::string>::Load(v.levelNum, x, ctx);
                  else if (k == "unLock") FieldCodec<bool>::Load(v.unLock, x, ctx);
                  else if (k == "starAchieved") FieldCodec<int>::Load(v.starAchieved, x, ctx);
                  else FieldCodec<HandlerList>::Load(v.thingToDo, x, ctx);
              });
}

void FieldCodec<Kestrune::LevelItems>::DumpInto(const Kestrune::LevelItems& v, const DumpContext& ctx, json& out) {
    // The json library turns a list of pairs that each begin with a string into an object, so this
    // gives keys and values, not nested arrays. The names must match those Load accepts.
    out = {{"levelName", v.levelName},
            {"levelIndex", v.levelIndex},
            {"levelNum", v.levelNum},
            {"unLock", v.unLock},
            {"starAchieved", v.starAchieved},
            {"thingToDo", FieldCodec<HandlerList>::Dump(v.thingToDo, ctx)}};
}

void FieldCodec<Kestrune::LevelItems>::Copy(Kestrune::LevelItems& d, const Kestrune::LevelItems& s,
                                            const RemapContext& remap) {
    d.levelName = s.levelName;
    d.levelIndex = s.levelIndex;
    d.levelNum = s.levelNum;
    d.unLock = s.unLock;
    d.starAchieved = s.starAchieved;
    // The handler list goes through its own codec because it needs the remap; the plain values
    // above are simply assigned.
    FieldCodec<HandlerList>::Copy(d.thingToDo, s.thingToDo, remap);
}

void FieldCodec<Kestrune::Items>::Load(Kestrune::Items& v, const json& j, LoadContext& ctx) {
    ReadEntry(j, ctx, {"skinSprite", "skinIndex", "skinCost", "unLock", "thingToDo"},
              [&](const std::string& k, const json& x) {
                  if (k == "skinSprite") FieldCodec<std::shared_ptr<Sprite>>::Load(v.skinSprite, x, ctx);
                  else if (k == "skinIndex") FieldCodec<int>::Load(v.skinIndex, x, ctx);
                  else if (k == "skinCost") FieldCodec<int>::Load(v.skinCost, x, ctx);
                  else if (k == "unLock") FieldCodec<bool>::Load(v.unLock, x, ctx);
                  else FieldCodec<HandlerList>::Load(v.thingToDo, x, ctx);
              });
}

void FieldCodec<Kestrune::Items>::DumpInto(const Kestrune::Items& v, const DumpContext& ctx, json& out) {
    // A sprite is written as its path and a missing one as null, so the key is present either way.
    out = {{"skinSprite", v.skinSprite ? json(v.skinSprite->path) : json(nullptr)},
            {"skinIndex", v.skinIndex},
            {"skinCost", v.skinCost},
            {"unLock", v.unLock},
            {"thingToDo", FieldCodec<HandlerList>::Dump(v.thingToDo, ctx)}};
}

void FieldCodec<Kestrune::Items>::Copy(Kestrune::Items& d, const Kestrune::Items& s, const RemapContext& remap) {
    // Only the pointer is copied, so both entries share one Sprite.
    d.skinSprite = s.skinSprite;
    d.skinIndex = s.skinIndex;
    d.skinCost = s.skinCost;
    d.unLock = s.unLock;
    FieldCodec<HandlerList>::Copy(d.thingToDo, s.thingToDo, remap);
}

}  // namespace engine
