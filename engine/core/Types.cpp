/*
 * Holds the runtime side of component descriptions: filing them by owner and name, finding them
 * again, and answering questions about a type by walking its chain of bases. Registration runs
 * inside an owner scope, whose current owner is stamped on a description before Insert stores it.
 * Scene loading then resolves names through Find and reports bad values through LoadContext, which
 * prefixes the place being loaded. The Arg converters serve calls by name, turning the variant
 * into the parameter's type, with a zero or empty result where no conversion exists.
 */
#include "engine/core/Types.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

const char* ArgKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
        case ArgKind::Component: return "component";
    }
    return "none";
}

json FieldDumper::operator()(const Component& c, const DumpContext& ctx) const {
    json out;
    into(c, ctx, out);
    return out;
}

// An integer passes as it stands, inside or outside the name list, which matches how DumpEnum
// writes a value that has no name. On failure `value` is untouched, so the field keeps what it
// had.
bool detail::LoadEnum(const json& j, const std::vector<std::string>& names, LoadContext& ctx, int& value) {
    if (j.is_number_integer()) {
        value = j.get<int>();
        return true;
    }
    if (j.is_string()) {
        auto s = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                value = int(i);
                return true;
            }
    }
    ctx.Error("unknown enum value " + j.dump());
    return false;
}

void detail::DumpEnum(int value, const std::vector<std::string>& names, json& out) {
    if (value >= 0 && size_t(value) < names.size()) out = names[size_t(value)];
    else out = value;
}

// Builds a line such as "a.json: Root/Door Lock.key: message", leaving out the parts after the
// file that are empty. With a null `errors` the line still goes to the log.
void LoadContext::Error(const std::string& message) {
    std::string where = file;
    if (!objectPath.empty()) where += ": " + objectPath;
    if (!component.empty()) where += " " + component;
    if (!field.empty()) where += "." + field;
    std::string line = where + ": " + message;
    if (errors) errors->push_back(line);
    Log::Error(line);
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(method);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// The chain is gathered from this type up to its root, then read backwards to put base fields in
// front. The pointers refer into the `fields` vectors, so adding a field later can invalidate
// them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

TypeRegistry::OwnerScope TypeRegistry::Owner(int owner, const std::string& folder) {
    OwnerScope s{this, currentOwner_};
    currentOwner_ = owner;
    // An empty folder keeps the one already recorded for this owner.
    if (!folder.empty()) folders_[owner] = folder;
    return s;
}

void TypeRegistry::Register(const GameInfo& game) {
    for (const GameInfo* g : games_) {
        if (g == &game) return;
        if (g->owner == game.owner || std::string(g->folder) == game.folder)
            throw std::logic_error(std::string("subsystem ") + game.folder + " (" + std::to_string(game.owner) +
                                   ") clashes with " + g->folder + " (" + std::to_string(g->owner) + ")");
    }
    // Listed before its types are added, so a nested Register of the same descriptor returns
    // early.
    games_.push_back(&game);
    auto scope = Owner(game.owner, game.folder);
    if (game.registerTypes) game.registerTypes(*this);
}

int TypeRegistry::OwnerOfFolder(const std::string& folder) const {
    for (auto& [o, f] : folders_)
        if (f == folder) return o;
    return -1;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    auto key = std::make_pair(info->owner, info->name);
    if (byName_.count(key)) throw std::logic_error("component type registered twice: " + info->name);
    // Taken before the move. The description stays at this heap address when `types_` grows, so
    // the name map and the type slots can keep the pointer.
    const TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[key] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name, int owner) const {
    auto it = byName_.find({owner, name});
    if (it != byName_.end()) return it->second;
    // Owner 7 tries 7, 0, 1, 2, 3 and owner 2 tries 2, 0, 1, 3, so the lowest common owner wins a
    // shared name.
    for (int common = 0; common < kCommonOwnerLimit; ++common) {
        if (common == owner) continue;
        it = byName_.find({common, name});
        if (it != byName_.end()) return it->second;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindAny(const std::string& name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

const std::string& TypeRegistry::OwnerFolder(int owner) const {
    static const std::string none;
    auto it = folders_.find(owner);
    return it == folders_.end() ? none : it->second;
}

std::vector<int> TypeRegistry::Owners() const {
    std::vector<int> out;
    for (auto& [o, f] : folders_) out.push_back(o);
    return out;
}

TypeRegistry& Types() {
    static TypeRegistry r;
    return r;
}

namespace detail {
bool ArgToBool(const Arg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    return false;
}
// Floats lose their fraction towards zero (-2.9 gives -2). Text is read up to the first character
// that is not part of the number, so "12px" gives 12, and text that does not parse or overflows
// gives 0.
int ArgToInt(const Arg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return int(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
        try {
            return std::stoi(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}
float ArgToFloat(const Arg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return float(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    return 0.0f;
}
std::string ArgToString(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}
// A component stands in for the object it sits on; one already gone gives an empty reference.
Ref<Object> ArgToObject(const Arg& a) {
    if (auto* o = std::get_if<Ref<Object>>(&a)) return *o;
    if (auto* c = std::get_if<Ref<Component>>(&a))
        if (Component* p = c->Get()) return Ref<Object>(&p->object());
    return {};
}
Ref<Component> ArgToComponent(const Arg& a) {
    if (auto* c = std::get_if<Ref<Component>>(&a)) return *c;
    return {};
}
}  // namespace detail

}  // namespace engine
