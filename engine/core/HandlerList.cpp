/*
 * Calls the handlers of a list and converts its persistent entries from and to JSON. Load checks
 * type, method and target while the scene loads, but an entry keeps the target object, not the
 * component, so Invoke finds component and method afresh on each call. Run-time listeners sit in a
 * separate vector tied to an owner handle; loading, dumping and copying leave them alone.
 */
#include "engine/core/HandlerList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// An empty owner handle could mean "no owner" or "owner gone", so `tracked` records which. A
// listener without an owner stays until RemoveAllListeners; one whose owner has died is skipped
// and swept by Invoke.
void HandlerList::AddListener(Tracked* owner, std::function<void(const Arg&)> fn) {
    Listener l;
    l.tracked = owner != nullptr;
    l.owner = Ref<Tracked>(owner);
    l.fn = std::move(fn);
    listeners_.push_back(std::move(l));
}

void HandlerList::AddListener(Tracked* owner, std::function<void()> fn) {
    AddListener(owner, [f = std::move(fn)](const Arg&) { f(); });
}

void HandlerList::RemoveListeners(Tracked* owner) {
    Ref<Tracked> key(owner);
    // The `tracked` test keeps a null `owner` from matching the ownerless listeners, whose handles
    // are empty too.
    std::erase_if(listeners_, [&](const Listener& l) { return l.tracked && l.owner == key; });
}

void HandlerList::Invoke(const Arg& dynamicArg) {
    // Iterates over a copy, because a handler may change `entries`, which would invalidate the
    // iterators and the argument reference taken below.
    auto persistent = entries;
    for (const auto& e : persistent) {
        Object* target = e.target.Get();
        if (!target) {
            Log::Warning("handler " + e.typeName + "." + e.method + " has no target");
            continue;
        }
        Component* c = e.type ? target->GetComponentOfType(e.type).Get() : nullptr;
        if (!c) {
            Log::Warning("handler target " + target->Name() + " has no " + e.typeName + " for " + e.method);
            continue;
        }
        // Asks the component's actual type, not the type stored in the entry.
        const MethodInfo* m = c->Type().FindMethod(e.method);
        if (!m) {
            Log::Error(c->LogName() + " has no method " + e.method);
            continue;
        }
        const Arg& a = e.dynamic ? dynamicArg : e.arg;
        Guarded(c, e.method.c_str(), [&] {
            if (m->call) m->call(*c, a);
            else if (m->routine) StartRoutine(c, m->routine(*c, a), e.method);
        });
    }
    // Copied only after the persistent entries ran, so a listener added by one of those still runs
    // now, while one added by another listener waits for the next Invoke. The owner is tested just
    // before each call, so a listener that destroys a later one's owner also silences that one.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        if (l.tracked && !l.owner) continue;
        Guarded(std::string("handler listener"), "invoke", [&] { l.fn(dynamicArg); });
    }
    std::erase_if(listeners_, [](const Listener& l) { return l.tracked && !l.owner; });
}

bool HandlerList::Calls(const std::string& typeName, const std::string& method) const {
    for (const auto& e : entries) {
        if (e.method != method) continue;
        // Walks from the entry's type up to its bases: an entry on a derived type answers for its
        // base, not the reverse. The name comparison after the loop covers entries without a
        // resolved type.
        for (const TypeInfo* t = e.type; t; t = t->base)
            if (t->name == typeName) return true;
        if (e.typeName == typeName) return true;
    }
    return false;
}

static Arg ArgFromJson(const json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    // Must come before is_number, which is true for integers as well: 3 becomes an int, 3.0 a
    // float.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    return std::monostate{};
}

void FieldCodec<HandlerList>::Load(HandlerList& v, const json& j, LoadContext& ctx) {
    // Cleared first, so null or a non-array leaves no persistent entries. Further down, an entry
    // with an unknown type, method or target is reported and dropped while the rest still load.
    v.entries.clear();
    if (j.is_null()) return;
    if (!j.is_array()) {
        ctx.Error("a handler list must be an array");
        return;
    }
    for (const auto& e : j) {
        if (!e.is_object() || !e.contains("target") || !e.contains("type") || !e.contains("method")) {
            ctx.Error("a handler needs target, type and method");
            continue;
        }
        HandlerList::Entry entry;
        entry.typeName = e["type"].get<std::string>();
        entry.method = e["method"].get<std::string>();
        entry.type = ctx.ResolveType(entry.typeName);
        if (!entry.type) {
            ctx.Error("handler type " + entry.typeName + " is unknown");
            continue;
        }
        const MethodInfo* m = entry.type->FindMethod(entry.method);
        if (!m) {
            ctx.Error("handler method " + entry.typeName + "." + entry.method + " is unknown");
            continue;
        }
        entry.dynamic = e.value("dynamic", false);
        // When both keys are present, objectArg wins and arg is ignored.
        if (e.contains("objectArg")) {
            entry.arg = ctx.ResolveObject(e["objectArg"].get<std::string>());
        } else if (e.contains("arg")) {
            entry.arg = ArgFromJson(e["arg"]);
        }
        std::string path = e["target"].get<std::string>();
        entry.target = ctx.ResolveObject(path);
        if (!entry.target) {
            ctx.Error("handler target " + path + " not found");
            continue;
        }
        v.entries.push_back(std::move(entry));
    }
}

void FieldCodec<HandlerList>::DumpInto(const HandlerList& v, const DumpContext& ctx, json& out) {
    out = json::array();
    for (const auto& e : v.entries) {
        json je = {{"target", e.target ? json(ctx.PathOf(e.target.Get())) : json(nullptr)},
                   {"type", e.typeName},
                   {"method", e.method}};
        if (!std::holds_alternative<std::monostate>(e.arg)) {
            std::visit(
                [&](const auto& a) {
                    using A = std::decay_t<decltype(a)>;
                    if constexpr (std::is_same_v<A, Ref<Object>>) je["objectArg"] = a ? json(ctx.PathOf(a.Get())) : json(nullptr);
                    else if constexpr (std::is_same_v<A, Ref<Component>>) je["componentArg"] = bool(a);
                    else if constexpr (std::is_same_v<A, float>) je["arg"] = JsonFloat(a);
                    else if constexpr (!std::is_same_v<A, std::monostate>) je["arg"] = a;
                },
                e.arg);
        }
        // Written only when true, since Load takes a missing key as false.
        if (e.dynamic) je["dynamic"] = true;
        out.push_back(std::move(je));
    }
}

void FieldCodec<HandlerList>::Copy(HandlerList& dst, const HandlerList& src, const RemapContext& remap) {
    // The plain copy still aims at the source's objects, so target and object argument are then
    // passed through Remap.
    dst.entries = src.entries;
    for (auto& e : dst.entries) {
        e.target = remap.Remap(e.target);
        if (auto* o = std::get_if<Ref<Object>>(&e.arg)) *o = remap.Remap(*o);
    }
}

}  // namespace engine
