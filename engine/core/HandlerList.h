// Scene-bound handler lists: persistent entries authored in scene data (target object,
// component type, method, argument) followed by listeners added at run time.
//
// Scene data:  "onClick": [{"target": "Canvas/Menu", "type": "MenuController",
//                           "method": "OnPlay"}, {"target": "Music", "type": "AudioSource",
//                           "method": "SetMute", "arg": true}]
//   list.AddListener(this, [this] { Close(); });
//   list.Invoke();   // persistent entries in order, then run-time listeners
//
// An entry marked "dynamic": true receives the argument passed to Invoke (a slider's
// value, for example) instead of a fixed one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class HandlerList {
public:
    struct Entry {
        Ref<Object> target;
        std::string typeName;
        const TypeInfo* type = nullptr;
        std::string method;
        Arg arg;
        bool dynamic = false;
    };

    std::vector<Entry> entries;  // persistent, from scene data

    void AddListener(Tracked* owner, std::function<void(const Arg&)> fn);
    void AddListener(Tracked* owner, std::function<void()> fn);
    // Removes the run-time listeners added by `owner`.
    void RemoveListeners(Tracked* owner);
    // Removes every run-time listener; the persistent entries stay.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(const Arg& dynamicArg = {});
    // True when a persistent entry calls `method` of a component of type `typeName`
    // (or of a type derived from it).
    bool Calls(const std::string& typeName, const std::string& method) const;

private:
    struct Listener {
        Ref<Tracked> owner;
        bool tracked = false;
        std::function<void(const Arg&)> fn;
    };
    std::vector<Listener> listeners_;
};

template <>
struct FieldCodec<HandlerList> : DumpReturns<HandlerList> {
    static void Load(HandlerList& v, const json& j, LoadContext& ctx);
    static void DumpInto(const HandlerList& v, const DumpContext& ctx, json& out);
    static void Copy(HandlerList& dst, const HandlerList& src, const RemapContext& remap);
};

}  // namespace engine
