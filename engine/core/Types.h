// The type registry: every component type's name, factory, scene-data fields and
// callable methods, declared once next to the type (its static Describe) and used by
// the scene loader, the validator, cloning, the state dump, handler lists, delayed
// calls by name, named messages and routines started by name.
//
// Types are registered per owning subsystem (0 = engine, then the hub, shared code,
// framework and each game), so two games may both have a "GameManager": a scene
// resolves type names in its own subsystem first, then in the common ones.
//
//   void RegisterMyGame(engine::TypeRegistry& reg) {
//       reg.Add<GameManager>("Torvanel.Plimsor.GameManager");
//   }
//   Types().Register(kGame);   // kGame: the subsystem's GameInfo (engine/core/GameInfo.h)
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameInfo.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

using json = nlohmann::json;
class Object;

// Owners below this number are visible from every scene.
constexpr int kCommonOwnerLimit = 4;
constexpr int kOwnerEngine = 0;

// The argument of a method called by name (handler lists, delayed calls, messages).
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Ref<Component>>;
enum class ArgKind { None, Bool, Int, Float, String, Object, Component };
const char* ArgKindName(ArgKind k);

// Hook bits, detected at registration from what a type overrides.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookPhysicsStep = 1u << 2,
    kHookStart = 1u << 3,
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;       // set for plain methods
    std::function<Routine(Component&, const Arg&)> routine;  // set for routine methods
};

// Where a value is being loaded, for error messages and reference resolution.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Ref<Object> ResolveObject(const std::string& path) = 0;
    virtual Ref<Component> ResolveComponent(const std::string& path, const std::string& typeName) = 0;
    virtual const struct TypeInfo* ResolveType(const std::string& typeName) = 0;
    // Records an error naming the file, object, component and field.
    void Error(const std::string& message);
    std::string file, objectPath, component, field;
    int owner = 0;  // the subsystem whose types and resource folder are used
    std::vector<std::string>* errors = nullptr;
};

// Paths of objects in a dump.
class DumpContext {
public:
    virtual ~DumpContext() = default;
    virtual std::string PathOf(const Object* o) const = 0;
};

// During a clone: source thing -> its copy.
struct RemapContext {
    std::unordered_map<const Tracked*, Tracked*> map;
    template <class T>
    Ref<T> Remap(const Ref<T>& r) const {
        T* p = r.Get();
        if (!p) return r;
        auto it = map.find(p);
        return it == map.end() ? r : Ref<T>(static_cast<T*>(it->second));
    }
};

// How one field type loads, dumps and copies. Specialise for new field types:
//   static void Load(T& v, const json& j, LoadContext& ctx);
//   static void DumpInto(const T& v, const DumpContext& ctx, json& out);  // or:
//   static json Dump(const T& v, const DumpContext& ctx);
//   static void Copy(T& dst, const T& src, const RemapContext& remap);
//   static bool IsMissing(const T& v);  // optional, for fields that may be Required()
// A codec with DumpInto (deriving from DumpReturns<T> for the returning form too) can be
// used in units that do not include the JSON library; one with only Dump needs the
// library wherever a field of its type is described.
template <class T, class Enable = void>
struct FieldCodec;

// Dump(v, ctx), returning the value, for a codec that writes it with DumpInto.
template <class T>
struct DumpReturns {
    template <class J = json>
    static J Dump(const T& v, const DumpContext& ctx) {
        J out;
        FieldCodec<T>::DumpInto(v, ctx, out);
        return out;
    }
};

namespace detail {
// Writes a value into `out` with its codec, in whichever form the codec has.
template <class T>
void DumpValueInto(const T& v, const DumpContext& ctx, json& out) {
    if constexpr (requires(const T& x, const DumpContext& c, json& o) { FieldCodec<T>::DumpInto(x, c, o); })
        FieldCodec<T>::DumpInto(v, ctx, out);
    else
        out = FieldCodec<T>::Dump(v, ctx);
}
// Enum fields stored by name (index = value); false, with the error, on a bad value.
bool LoadEnum(const json& j, const std::vector<std::string>& names, LoadContext& ctx, int& value);
void DumpEnum(int value, const std::vector<std::string>& names, json& out);
}  // namespace detail

// A field's value in a dump: `dump.into(component, paths, out)` writes it in place;
// `dump(component, paths)` returns it (in units that include the JSON library).
struct FieldDumper {
    std::function<void(const Component&, const DumpContext&, json&)> into;
    json operator()(const Component& c, const DumpContext& ctx) const;
};

struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(Component&, const json&, LoadContext&)> load;
    FieldDumper dump;
    std::function<void(Component&, const Component&, const RemapContext&)> copy;
    std::function<bool(const Component&)> missing;  // for required references
};

struct TypeInfo {
    std::string name;  // with its namespace in dots: "Torvanel.UI.ButtonLike"
    int owner = 0;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;
    std::vector<FieldInfo> fields;  // this type's own fields
    std::map<std::string, MethodInfo> methods;
    uint32_t hooks = 0;

    const MethodInfo* FindMethod(const std::string& method) const;
    const FieldInfo* FindField(const std::string& field) const;
    bool IsA(const TypeInfo* other) const;
    // Fields of the base types first, then this type's.
    std::vector<const FieldInfo*> AllFields() const;
};

namespace detail {
template <class P>
struct ArgTraits;
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <> struct ArgTraits<Ref<Object>> { static constexpr ArgKind kind = ArgKind::Object; };
template <class C>
struct ArgTraits<Ref<C>> { static constexpr ArgKind kind = ArgKind::Component; };

bool ArgToBool(const Arg& a);
int ArgToInt(const Arg& a);
float ArgToFloat(const Arg& a);
std::string ArgToString(const Arg& a);
Ref<Object> ArgToObject(const Arg& a);
Ref<Component> ArgToComponent(const Arg& a);

template <class... P>
struct FirstArg {
    using type = void;
};
template <class P>
struct FirstArg<P> {
    using type = std::decay_t<P>;
};

template <class P>
P ConvertArg(const Arg& a) {
    if constexpr (std::is_same_v<P, bool>) return ArgToBool(a);
    else if constexpr (std::is_same_v<P, int>) return ArgToInt(a);
    else if constexpr (std::is_same_v<P, float>) return ArgToFloat(a);
    else if constexpr (std::is_same_v<P, std::string>) return ArgToString(a);
    else if constexpr (std::is_same_v<P, Ref<Object>>) return ArgToObject(a);
    else return RefCast<typename P::element_type>(ArgToComponent(a));
}
}  // namespace detail

template <class T>
class Ref;

// Enum names for an enum field (index = value).
struct EnumNames {
    std::vector<std::string> names;
    EnumNames(std::initializer_list<const char*> n) {
        for (auto* s : n) names.emplace_back(s);
    }
};

// Builds one type's description.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    class FieldRef {
    public:
        explicit FieldRef(FieldInfo& f) : f_(f) {}
        // A reference field that must be set; a missing one disables the component at load.
        FieldRef& Required() {
            f_.required = true;
            return *this;
        }

    private:
        FieldInfo& f_;
    };

    template <class V, class C>
    FieldRef Field(const std::string& name, V C::*memberOfC) {
        static_assert(std::is_base_of_v<C, T>);
        V T::*member = memberOfC;
        FieldInfo f;
        f.name = name;
        f.load = [member](Component& c, const json& j, LoadContext& ctx) {
            FieldCodec<V>::Load(static_cast<T&>(c).*member, j, ctx);
        };
        f.dump.into = [member](const Component& c, const DumpContext& ctx, json& out) {
            detail::DumpValueInto(static_cast<const T&>(c).*member, ctx, out);
        };
        f.copy = [member](Component& dst, const Component& src, const RemapContext& remap) {
            FieldCodec<V>::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
        };
        f.missing = [member](const Component& c) {
            if constexpr (requires(const V& v) { FieldCodec<V>::IsMissing(v); }) {
                return FieldCodec<V>::IsMissing(static_cast<const T&>(c).*member);
            } else {
                return false;
            }
        };
        info_.fields.push_back(std::move(f));
        return FieldRef(info_.fields.back());
    }

    // An enum field stored by name.
    template <class E, class C>
    FieldRef Field(const std::string& name, E C::*memberOfC, EnumNames names) {
        static_assert(std::is_enum_v<E> && std::is_base_of_v<C, T>);
        E T::*member = memberOfC;
        auto shared = std::make_shared<std::vector<std::string>>(std::move(names.names));
        FieldInfo f;
        f.name = name;
        f.load = [member, shared](Component& c, const json& j, LoadContext& ctx) {
            int v = 0;
            if (detail::LoadEnum(j, *shared, ctx, v)) static_cast<T&>(c).*member = E(v);
        };
        f.dump.into = [member, shared](const Component& c, const DumpContext&, json& out) {
            detail::DumpEnum(int(static_cast<const T&>(c).*member), *shared, out);
        };
        f.copy = [member](Component& dst, const Component& src, const RemapContext&) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        f.missing = [](const Component&) { return false; };
        info_.fields.push_back(std::move(f));
        return FieldRef(info_.fields.back());
    }

    // A method callable by name: void() or void(P) with P one of the argument kinds,
    // or a routine method returning Routine.
    template <class R, class C, class... P>
    TypeBuilder& Method(const std::string& name, R (C::*m)(P...)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(P) <= 1, "methods called by name take at most one argument");
        MethodInfo mi;
        mi.name = name;
        using PT = typename detail::FirstArg<P...>::type;
        if constexpr (sizeof...(P) == 1) mi.arg = detail::ArgTraits<PT>::kind;
        auto invoke = [m](Component& c, const Arg& a) -> R {
            C& self = static_cast<C&>(static_cast<T&>(c));
            if constexpr (sizeof...(P) == 1) {
                return (self.*m)(detail::ConvertArg<PT>(a));
            } else {
                (void)a;
                return (self.*m)();
            }
        };
        if constexpr (std::is_same_v<R, Routine>) mi.routine = invoke;
        else mi.call = [invoke](Component& c, const Arg& a) { (void)invoke(c, a); };
        info_.methods[name] = std::move(mi);
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
template <class T>
uint32_t DetectHooks() {
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::EngineUpdate), decltype(&Component::EngineUpdate)>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::EngineLateUpdate), decltype(&Component::EngineLateUpdate)>)
        h |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::EnginePhysicsStep), decltype(&Component::EnginePhysicsStep)>)
        h |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::EngineStart), decltype(&Component::EngineStart)>) h |= kHookStart;
    return h;
}
// Per C++ type: its registered description (null until registered).
template <class T>
const TypeInfo*& TypeSlot() {
    static const TypeInfo* info = nullptr;
    return info;
}
}  // namespace detail

class TypeRegistry {
public:
    // Sets the owner (and its resource folder) for the registrations that follow, until
    // the returned scope ends: keep it (`auto scope = reg.Owner(...)`).
    struct [[nodiscard]] OwnerScope {
        TypeRegistry* reg;
        int previous;
        ~OwnerScope() { reg->currentOwner_ = previous; }
    };
    [[nodiscard]] OwnerScope Owner(int owner, const std::string& folder = {});
    // Registers a subsystem from its descriptor: its types under its owner and folder.
    // A second call for the same descriptor does nothing; another descriptor with the
    // same owner or folder is a programming error (throws).
    void Register(const GameInfo& game);
    // The registered descriptors, in registration order.
    const std::vector<const GameInfo*>& Games() const { return games_; }

    template <class T, class Base = Component>
    const TypeInfo& Add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->owner = currentOwner_;
        if constexpr (!std::is_same_v<Base, Component>) {
            info->base = detail::TypeSlot<Base>();
            if (!info->base) throw std::logic_error("base type of " + name + " is not registered");
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->factory = [] { return std::unique_ptr<Component>(new T()); };
        }
        info->hooks = detail::DetectHooks<T>();
        TypeBuilder<T> builder(*info);
        // A Describe inherited from the base takes the base's builder and is not called here;
        // the base's fields come from its own registration.
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(builder);
        const TypeInfo& ref = Insert(std::move(info));
        detail::TypeSlot<T>() = &ref;
        return ref;
    }

    // Resolution: the owner's own types first, then the common owners.
    const TypeInfo* Find(const std::string& name, int owner) const;
    // Any owner (the first registered), for tools.
    const TypeInfo* FindAny(const std::string& name) const;
    std::vector<const TypeInfo*> All() const;
    const std::string& OwnerFolder(int owner) const;
    std::vector<int> Owners() const;
    // The owner whose resource folder this is; -1 when none.
    int OwnerOfFolder(const std::string& folder) const;

private:
    const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    int currentOwner_ = 0;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::pair<int, std::string>, const TypeInfo*> byName_;
    std::map<int, std::string> folders_;
    std::vector<const GameInfo*> games_;
};

TypeRegistry& Types();

// The registered description of C++ type T; throws when T was never registered.
template <class T>
const TypeInfo& TypeOf() {
    const TypeInfo* t = detail::TypeSlot<T>();
    if (!t) throw std::logic_error(std::string("component type not registered: ") + typeid(T).name());
    return *t;
}

}  // namespace engine
