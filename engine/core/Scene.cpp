/*
 * Builds object trees from JSON scene and template files and switches the running scene. A parsed
 * document goes to Build, whose Builder first creates the objects and components and then, in
 * Finish, loads fields, applies overrides and checks required references. A template is a detached
 * tree that is cloned where a file names it. The scene manager keeps an index of known scenes and
 * one pending request: Load notes the name, and ProcessPending calls LoadNow, which builds the new
 * scene in full before it destroys the old one. ReadIndex has to run first, because names are
 * looked up in that index.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace engine {

using json = nlohmann::json;

// ---------------------------------------------------------------- paths

static const std::vector<Object*>& SiblingsOf(const Object* o, std::vector<Object*>& rootsStore) {
    // Roots have no parent to list them, so they are fetched from the world into rootsStore, which
    // the caller owns because the result is returned by reference.
    if (o->ParentPtr()) return o->ParentPtr()->Children();
    rootsStore = World::Get().AllRootsInOrder();
    return rootsStore;
}

// Gives the object's name, with its position among same-named siblings added from the second on:
// in Crate, Lamp, Crate the last one becomes Crate#2 and the first stays Crate.
// FileContext::FindIn reads the same form back for roots.
static std::string StepName(const Object* o, const std::vector<Object*>& siblings) {
    int nth = 0;
    for (Object* s : siblings) {
        if (s->Name() == o->Name()) ++nth;
        if (s == o) break;
    }
    return nth >= 2 ? o->Name() + "#" + std::to_string(nth) : o->Name();
}

// Walks from the object up to its root and joins the steps in reverse, giving for example
// Room/Crate#2/Lid. A null object gives an empty path. A template's root is not compared with the
// world's roots, so it appears by its plain name.
std::string PathOf(const Object* o) {
    if (!o) return {};
    std::vector<std::string> steps;
    std::vector<Object*> roots;
    for (const Object* cur = o; cur; cur = cur->ParentPtr()) {
        if (!cur->ParentPtr() && cur->IsTemplateObject()) {
            steps.push_back(cur->Name());
        } else {
            steps.push_back(StepName(cur, SiblingsOf(cur, roots)));
        }
    }
    std::string out;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!out.empty()) out += "/";
        out += *it;
    }
    return out;
}

// ---------------------------------------------------------------- building

namespace SceneFiles {
namespace {

// Field values waiting for Finish. The fields pointer leads into the parsed document, so that
// document has to outlive the Builder's work; Build takes it by reference and finishes before it
// returns.
struct Pending {
    Component* component;
    const json* fields;
    std::string objectPath;
};

// A "set" block whose values go to components in the subtree of the instance, after all pending
// fields. Its pointer leads into the parsed document as well.
struct Override {
    Object* instance;
    const json* set;
    std::string objectPath;
};

class FileContext : public LoadContext {
public:
    std::vector<Object*>* roots = nullptr;

    // Finds an object by path in this file's own tree, not in the world, because the roots are
    // still detached while fields load. For Crate#2/Lid it takes the second root named Crate and
    // lets that root find Lid. A path without a slash means the root itself; an unknown root gives
    // null.
    Object* FindIn(const std::string& path) {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        // Sibling occurrence among this file's roots ("Name#2").
        int nth = 1;
        std::string name = first;
        auto hash = first.rfind('#');
        // Only a # followed by digits to the end is a position: Crate#2 splits, while Crate# and
        // Crate#b are taken as whole names.
        if (hash != std::string::npos && hash + 1 < first.size() &&
            std::all_of(first.begin() + long(hash) + 1, first.end(), ::isdigit)) {
            nth = std::stoi(first.substr(hash + 1));
            name = first.substr(0, hash);
        }
        Object* root = nullptr;
        int seen = 0;
        for (Object* r : *roots)
            if (r->Name() == name && ++seen == nth) {
                root = r;
                break;
            }
        if (!root) return nullptr;
        if (slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1)).Get();
    }
    Ref<Object> ResolveObject(const std::string& path) override { return Ref<Object>(FindIn(path)); }
    Ref<Component> ResolveComponent(const std::string& path, const std::string& typeName) override {
        Object* o = FindIn(path);
        if (!o) return {};
        const TypeInfo* t = ResolveType(typeName);
        return t ? o->GetComponentOfType(t) : Ref<Component>();
    }
    // The lookup includes the file's owner, so the owner has to be set in the context before any
    // component is built.
    const TypeInfo* ResolveType(const std::string& typeName) override { return Types().Find(typeName, owner); }
};

// Objects nest at most this deep in a scene or template (templates included count with
// their own depth); deeper files are refused rather than built by deep recursion.
constexpr int kMaxDepth = 1000;

// The number of levels of an object tree (1 for a lone object), without recursion.
int TreeDepth(const Object& root) {
    int deepest = 0;
    std::vector<std::pair<const Object*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [o, d] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, d);
        for (const Object* c : o->Children()) stack.push_back({c, d + 1});
    }
    return deepest;
}

// Works in two phases. BuildObject creates the tree and queues field values and overrides; Finish
// fills them in once the objects exist, so a reference may point to an object further down the
// file. Errors go to the context and do not stop the build by themselves; the fatal flag marks
// those that make the whole file unusable.
struct Builder {
    FileContext ctx;
    bool asTemplate = false;
    std::vector<Pending> pending;
    std::vector<Override> overrides;
    bool fatal = false;

    void ReadTransform(Object* o, const json& j) {
        float f[4];
        if (j.contains("position")) {
            if (ReadVec(j["position"], f, 3)) o->transform().SetLocalPosition({f[0], f[1], f[2]});
            else ctx.Error("position must be [x, y, z]");
        }
        // A quaternion wins over Euler angles when both are given; a malformed one is reported and
        // the rotation key is still not tried.
        if (j.contains("quaternion")) {
            if (ReadVec(j["quaternion"], f, 4)) o->transform().SetLocalRotation(MakeQuat(f[0], f[1], f[2], f[3]));
            else ctx.Error("quaternion must be [x, y, z, w]");
        } else if (j.contains("rotation")) {
            if (ReadVec(j["rotation"], f, 3)) o->transform().SetLocalEulerAngles({f[0], f[1], f[2]});
            else ctx.Error("rotation must be Euler angles [x, y, z]");
        }
        if (j.contains("scale")) {
            // A single number scales all axes alike: 2 gives (2, 2, 2).
            if (ReadVec(j["scale"], f, 3)) o->transform().SetLocalScale({f[0], f[1], f[2]});
            else if (j["scale"].is_number()) o->transform().SetLocalScale(Vec3(j["scale"].get<float>()));
            else ctx.Error("scale must be [x, y, z]");
        }
    }

    // These keys are optional, and a value of the wrong type is skipped without an error. Only an
    // active value of false acts here; BuildObject handles true for template clones.
    void ReadHeader(Object* o, const json& j) {
        if (j.contains("tag") && j["tag"].is_string()) o->SetTag(j["tag"].get<std::string>());
        if (j.contains("layer") && j["layer"].is_number_integer()) o->SetLayer(j["layer"].get<int>());
        if (j.contains("static") && j["static"].is_boolean()) o->SetStatic(j["static"].get<bool>());
        if (j.contains("active") && j["active"].is_boolean() && !j["active"].get<bool>()) o->SetActive(false);
    }

    // `depth` is the level of this object (1 for a root).
    Object* BuildObject(const json& j, Object* parent, const std::string& parentPath, int depth = 1) {
        if (!j.is_object()) {
            ctx.objectPath = parentPath;
            ctx.Error("an object must be a JSON object");
            return nullptr;
        }
        // Checked before anything is created at this level; the fatal flag then makes the child
        // loops of the callers break on the way back up.
        if (depth > kMaxDepth) {
            ctx.objectPath.clear();  // the path itself would be a thousand names long
            ctx.Error("objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
            fatal = true;
            return nullptr;
        }
        Object* o = nullptr;
        std::string name = j.value("name", std::string());
        if (j.contains("template")) {
            std::string tpath = j["template"].is_string() ? j["template"].get<std::string>() : std::string();
            ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
            auto t = Assets::Load<Template>(tpath, ctx.owner);
            if (!t) {
                ctx.Error("template " + tpath + " not found or cannot be loaded");
                fatal = true;
                return nullptr;
            }
            // The clone's root sits on this object's level, hence the minus 1: at level 3, a
            // template 4 levels deep reaches level 6.
            if (depth - 1 + TreeDepth(t->Root()) > kMaxDepth) {
                ctx.Error("objects nest deeper than " + std::to_string(kMaxDepth) + " levels (with template " + tpath +
                          ")");
                fatal = true;
                return nullptr;
            }
            RemapContext remap;
            o = World::Get().CloneDetached(t->Root(), remap, asTemplate);
            if (!name.empty()) o->SetName(name);
            // Unlike ReadHeader this also applies true, so an instance can switch on a template
            // whose root is inactive.
            if (j.contains("active") && j["active"].is_boolean()) o->SetActive(j["active"].get<bool>());
        } else {
            o = World::Get().NewDetachedObject(name.empty() ? "Object" : name, asTemplate);
        }
        std::string path = parentPath.empty() ? o->Name() : parentPath + "/" + o->Name();
        ctx.objectPath = path;
        ReadHeader(o, j);
        ReadTransform(o, j);
        if (parent) World::Get().Attach(o, parent);
        if (j.contains("components")) {
            if (!j["components"].is_array()) ctx.Error("components must be a list");
            else
                for (const auto& cj : j["components"]) BuildComponent(o, cj, path);
        }
        // Only queued here, because the values may refer to objects that are built later.
        if (j.contains("set")) overrides.push_back({o, &j["set"], path});
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                ctx.Error("children must be a list");
            } else {
                for (const auto& cj : j["children"]) {
                    // A child that fails returns null and is left out. After a fatal error the
                    // remaining children are skipped, but this object is still returned, so that
                    // the caller can destroy the partial tree.
                    BuildObject(cj, o, path, depth + 1);
                    if (fatal) break;
                }
            }
        }
        static const char* kKeys[] = {"name", "tag", "layer", "active", "static", "position", "rotation",
                                      "quaternion", "scale", "components", "children", "template", "set", "comment"};
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; })) {
                ctx.objectPath = path;
                ctx.Error("unknown object key \"" + it.key() + "\"");
            }
        return o;
    }

    // Adds one component now and leaves its fields for Finish. A missing or unknown type is fatal
    // to the file, whereas an unknown key is only reported.
    void BuildComponent(Object* o, const json& cj, const std::string& path) {
        ctx.objectPath = path;
        ctx.component.clear();
        ctx.field.clear();
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx.Error("a component needs a \"type\"");
            fatal = true;
            return;
        }
        std::string typeName = cj["type"].get<std::string>();
        ctx.component = typeName;
        const TypeInfo* t = ctx.ResolveType(typeName);
        if (!t) {
            ctx.Error("unknown component type " + typeName);
            ctx.component.clear();
            fatal = true;
            return;
        }
        Ref<Component> c = World::Get().AddComponent(*o, *t);
        if (!c) {
            ctx.component.clear();
            return;
        }
        if (cj.contains("enabled") && cj["enabled"].is_boolean() && !cj["enabled"].get<bool>()) c->SetEnabled(false);
        if (cj.contains("fields")) pending.push_back({c.Get(), &cj["fields"], path});
        for (auto it = cj.begin(); it != cj.end(); ++it)
            if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields" && it.key() != "comment")
                ctx.Error("unknown component key \"" + it.key() + "\" (fields go under \"fields\")");
        ctx.component.clear();
    }

    // Loads each field separately: an unknown name or a loader that throws is reported with the
    // field's name, and the remaining fields are still loaded. Finish uses it both for a
    // component's own fields and for overrides.
    void LoadFields(Component* c, const json& fields, const std::string& path) {
        ctx.objectPath = path;
        ctx.component = c->TypeName();
        if (!fields.is_object()) {
            ctx.field.clear();
            ctx.Error("fields must be an object");
            return;
        }
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            ctx.field = it.key();
            const FieldInfo* f = c->Type().FindField(it.key());
            if (!f) {
                ctx.Error("unknown field");
                continue;
            }
            try {
                f->load(*c, it.value(), ctx);
            } catch (const std::exception& e) {
                ctx.Error(e.what());
            }
        }
        ctx.field.clear();
    }

    void CheckRequired(Component* c, const std::string& path) {
        for (const FieldInfo* f : c->Type().AllFields()) {
            if (!f->required || !f->missing(*c)) continue;
            ctx.objectPath = path;
            ctx.component = c->TypeName();
            ctx.field = f->name;
            ctx.Error("required reference is missing; the component is disabled");
            c->SetEnabled(false);
        }
        ctx.component.clear();
        ctx.field.clear();
    }

    // The order matters: the components' own fields come first, overrides then replace earlier
    // values, and required references are checked last, because an earlier check would report one
    // that an override still supplies.
    void Finish() {
        for (auto& p : pending) LoadFields(p.component, *p.fields, p.objectPath);
        for (auto& ov : overrides) {
            ctx.objectPath = ov.objectPath;
            if (!ov.set->is_object()) {
                ctx.Error("\"set\" must map \"PATH:Type\" to fields");
                continue;
            }
            for (auto it = ov.set->begin(); it != ov.set->end(); ++it) {
                std::string key = it.key();
                // The last colon splits the key: Arm/Hand:Grip means component type Grip on the
                // object Arm/Hand below the instance, and Grip alone means one on the instance
                // itself.
                auto colon = key.rfind(':');
                std::string rel = colon == std::string::npos ? std::string() : key.substr(0, colon);
                std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
                Object* target = rel.empty() ? ov.instance : ov.instance->Find(rel).Get();
                const TypeInfo* t = ctx.ResolveType(type);
                Ref<Component> c = (target && t) ? target->GetComponentOfType(t) : Ref<Component>();
                if (!c) {
                    ctx.Error("override target " + key + " not found");
                    continue;
                }
                LoadFields(c.Get(), it.value(), ov.objectPath + (rel.empty() ? "" : "/" + rel));
            }
        }
        for (auto& p : pending) CheckRequired(p.component, p.objectPath);
        // Components cloned from a template are not in the pending list, so the subtree of each
        // instance with a "set" block is searched for them.
        for (auto& ov : overrides) {
            ov.instance->VisitSubtree(true, [&](const Object& o) {
                for (auto& c : o.Components()) CheckRequired(c.get(), PathOfBuilt(&o));
                return true;
            });
        }
    }

    // Uses plain names without #2 marks: a scene being built is not attached to the world yet, so
    // PathOf would count its root among the wrong siblings.
    static std::string PathOfBuilt(const Object* o) {
        std::string out;
        for (const Object* cur = o; cur; cur = cur->ParentPtr()) out = out.empty() ? cur->Name() : cur->Name() + "/" + out;
        return out;
    }
};

}  // namespace

// Works on the text of the path alone: under the data folder, scenes/stair-hop/one.json asks for
// the owner of stair-hop. A path outside scenes and templates, or a file directly in one of them,
// gives -1.
int OwnerOfFile(const std::string& file) {
    fs::path rel = fs::path(file).lexically_normal().lexically_relative(fs::path(Assets::DataDir()).lexically_normal());
    auto it = rel.begin();
    if (it == rel.end() || (*it != "scenes" && *it != "templates")) return -1;
    if (++it == rel.end()) return -1;
    fs::path folder = *it;
    if (++it == rel.end()) return -1;  // a file directly under scenes/ or templates/
    return Types().OwnerOfFolder(folder.string());
}

// A file's subsystem: its folder's, when the folder belongs to one; else the file's own
// "owner"; else the fallback.
static int ResolveOwner(const json& doc, const std::string& file, int fallback) {
    int folderOwner = OwnerOfFile(file);
    if (folderOwner >= 0) return folderOwner;
    auto it = doc.find("owner");
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

BuildResult Build(const json& doc, const std::string& file, bool asTemplate, int defaultOwner) {
    BuildResult r;
    Builder b;
    b.asTemplate = asTemplate;
    b.ctx.file = file;
    b.ctx.errors = &r.errors;
    b.ctx.roots = &r.roots;
    if (!doc.is_object()) {
        b.ctx.Error("the file must hold a JSON object");
        r.ok = false;
        return r;
    }
    r.owner = ResolveOwner(doc, file, defaultOwner);
    b.ctx.owner = r.owner;
    if (auto it = doc.find("owner"); it != doc.end()) {
        // The folder names the subsystem; a file may still say it, but must agree.
        if (!it->is_number_integer())
            b.ctx.Error("\"owner\" must be a whole number");
        else if (it->get<int>() != r.owner)
            b.ctx.Error("\"owner\" " + std::to_string(it->get<int>()) + " disagrees with its folder, which belongs to subsystem " +
                        std::to_string(r.owner));
    }
    // Copied, since the result can outlive the document, as it does in BuildFile.
    if (doc.contains("render")) r.render = std::make_shared<const json>(doc["render"]);
    if (asTemplate) {
        const json& root = doc.contains("root") ? doc["root"] : doc;
        if (doc.contains("root")) {
            if (Object* o = b.BuildObject(root, nullptr, "")) r.roots.push_back(o);
        } else {
            b.ctx.Error("a template needs a \"root\" object");
            r.ok = false;
            return r;
        }
    } else {
        if (!doc.contains("objects") || !doc["objects"].is_array()) {
            b.ctx.Error("a scene needs an \"objects\" list");
            r.ok = false;
            return r;
        }
        for (const auto& oj : doc["objects"])
            if (Object* o = b.BuildObject(oj, nullptr, "")) r.roots.push_back(o);
    }
    b.Finish();
    // Errors that are not fatal leave ok as it was. When it is false, the roots may still hold
    // built objects, which the caller has to destroy, as LoadTemplate and LoadNow do.
    if (b.fatal) r.ok = false;
    return r;
}

BuildResult BuildFile(const std::string& file, bool asTemplate, int ownerForTemplates) {
    std::string text, error;
    if (!Assets::ReadFile(file, text, error)) {
        BuildResult r;
        r.ok = false;
        r.errors.push_back(error);
        Log::Error(r.errors.back());
        return r;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        BuildResult r;
        r.ok = false;
        r.errors.push_back(file + ": not valid JSON");
        Log::Error(r.errors.back());
        return r;
    }
    return Build(doc, file, asTemplate, asTemplate ? std::max(0, ownerForTemplates) : 0);
}

}  // namespace SceneFiles

// ---------------------------------------------------------------- templates as assets

static std::shared_ptr<Asset> LoadTemplate(const std::string& file, const std::string& path, int owner) {
    // Guard against a template that (directly or not) contains itself.
    static std::vector<std::string> loading;
    // If a.json uses b.json and b.json uses a.json, the nested request for a.json finds it in the
    // loading list and returns null; BuildObject then fails b, and so a fails as well.
    if (std::find(loading.begin(), loading.end(), file) != loading.end()) {
        Log::Error(file + ": template contains itself");
        return nullptr;
    }
    if (loading.size() >= size_t(SceneFiles::kMaxDepth)) {
        Log::Error(file + ": templates include each other more than " + std::to_string(SceneFiles::kMaxDepth) +
                   " deep");
        return nullptr;
    }
    loading.push_back(file);
    auto r = SceneFiles::BuildFile(file, true, owner);
    loading.pop_back();
    // A template that failed to build (a loop, an unknown type) is refused as a whole.
    if (!r.ok) {
        for (Object* o : r.roots) World::Get().DestroyNow(*o);
        return nullptr;
    }
    if (r.roots.empty()) return nullptr;
    auto t = std::make_shared<Template>();
    t->root = r.roots.front();
    t->owner = r.owner;
    t->root->VisitSubtree(true, [&](const Object& o) {
        const_cast<Object&>(o).SetTemplateOrigin(path);
        return true;
    });
    return t;
}

// BuildObject asks Assets for templates by this type, so the loader has to be registered before
// the first file with a "template" key is built.
void RegisterTemplateLoader() {
    Assets::RegisterLoader(typeid(Template), {"templates", {".json"}, LoadTemplate});
}

// ---------------------------------------------------------------- the scene manager

namespace Scenes {
namespace {
struct State {
    // Runs parallel to the names list, and the position is the build index: file stair-hop/one has
    // the name one.
    std::vector<std::string> files;  // relative to data/scenes, without ".json"
    std::vector<std::string> names;
    std::string active;
    int activeIndex = -1;
    int activeOwner = -1;
    // Holds one request; a later Load replaces an earlier one that has not been processed.
    std::optional<std::string> pending;
    std::vector<std::function<void(const std::string&)>> listeners;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// Only notes the name, so the calling code runs on in the old scene; whether the scene exists is
// checked in ProcessPending. The overload taking a build index checks its number at once.
void Load(const std::string& name) { S().pending = name; }
void Load(int buildIndex) {
    auto& s = S();
    if (buildIndex < 0 || size_t(buildIndex) >= s.names.size()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    s.pending = s.names[size_t(buildIndex)];
}

const std::string& ActiveName() { return S().active; }
int ActiveIndex() { return S().activeIndex; }
int ActiveOwner() { return S().activeOwner; }
int Count() { return int(S().names.size()); }
std::string NameAt(int i) { return i >= 0 && size_t(i) < S().names.size() ? S().names[size_t(i)] : std::string(); }
int IndexOf(const std::string& name) {
    auto& n = S().names;
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : int(it - n.begin());
}

// Reads one index file: scene files relative to data/scenes, and folders ("stair-hop/")
// whose own index.json lists their scenes in order (a folder that does not exist yet is
// skipped, so the top index can name every subsystem from the start).
static bool ReadIndexFile(const std::string& folder, std::string& error, int depth) {
    auto& s = S();
    std::string file = Assets::DataDir() + "/scenes/" + (folder.empty() ? "" : folder + "/") + "index.json";
    std::string text;
    if (!Assets::ReadFile(file, text, error)) {
        if (!folder.empty()) {
            error.clear();
            return true;
        }
        return false;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = file + ": must be a JSON list of scene files and folders";
        return false;
    }
    for (const auto& e : doc) {
        std::string rel = e.is_string() ? e.get<std::string>() : std::string();
        bool isFolder = !rel.empty() && rel.back() == '/';
        if (isFolder) rel.pop_back();
        if (!Assets::IsSafePath(rel)) {
            error = file + ": bad entry " + e.dump();
            return false;
        }
        if (!folder.empty()) rel = folder + "/" + rel;
        if (isFolder) {
            // The top index is depth 0, so folders may be nested five deep; an index at depth 5
            // that names another folder fails.
            if (depth > 4 || !ReadIndexFile(rel, error, depth + 1)) return false;
            continue;
        }
        auto slash = rel.rfind('/');
        std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
        // Scenes are looked up by bare name, so names must be unique over all folders: a/one and
        // b/one clash.
        if (std::find(s.names.begin(), s.names.end(), name) != s.names.end()) {
            error = file + ": scene " + name + " is listed twice";
            return false;
        }
        s.files.push_back(rel);
        s.names.push_back(name);
    }
    return true;
}

bool ReadIndex(std::string& error) {
    auto& s = S();
    // Emptied first, since entries left from an earlier read would count as listed twice.
    s.files.clear();
    s.names.clear();
    return ReadIndexFile("", error, 0);
}

bool HasPending() { return S().pending.has_value(); }

void AddSwitchListener(std::function<void(const std::string&)> fn) { S().listeners.push_back(std::move(fn)); }

// Switches scenes at once. The new scene is built detached while the old one still lives, so an
// unknown name, an unreadable file or a failed build returns false with the error set and the old
// scene still in place; only after that does the old one go.
bool LoadNow(const std::string& name, std::string& error) {
    auto& s = S();
    int index = IndexOf(name);
    if (index < 0) {
        error = "unknown scene \"" + name + "\"";
        return false;
    }
    std::string file = Assets::DataDir() + "/scenes/" + s.files[size_t(index)] + ".json";
    std::string text;
    if (!Assets::ReadFile(file, text, error)) return false;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": not a valid scene file";
        return false;
    }
    int owner = SceneFiles::ResolveOwner(doc, file, 0);
    int previousOwner = s.activeOwner;
    Assets::SetCurrentOwner(owner);
    auto built = SceneFiles::Build(doc, file, false, 0);
    if (!built.ok) {
        for (Object* r : built.roots) World::Get().DestroyNow(*r);
        Assets::SetCurrentOwner(previousOwner < 0 ? 0 : previousOwner);
        error = file + ": " + (built.errors.empty() ? std::string("cannot be loaded") : built.errors.front());
        return false;
    }
    // 1. the old scene goes, survivors stay
    World::Get().DestroyScene(false);
    // 2. a new owning subsystem starts from the engine-wide defaults
    if (owner != previousOwner) ResetEngineWideSettings();
    // 3. render settings
    auto& set = Settings();
    // Back to defaults for each scene, so one without a render block does not inherit the fog and
    // ambient light of the last.
    set.fog = FogSettings{};
    set.ambient = AmbientSettings{};
    if (built.render && built.render->is_object()) {
        const json& render = *built.render;
        if (render.contains("fog")) {
            const json& f = render["fog"];
            // A fog block without an enabled key turns fog on; start and end keep the defaults
            // when left out.
            set.fog.enabled = f.value("enabled", true);
            if (f.contains("color")) ReadColor(f["color"], set.fog.color);
            set.fog.start = f.value("start", set.fog.start);
            set.fog.end = f.value("end", set.fog.end);
        }
        if (render.contains("ambient")) {
            const json& a = render["ambient"];
            if (a.contains("color")) ReadColor(a["color"], set.ambient.color);
            set.ambient.intensity = a.value("intensity", set.ambient.intensity);
        }
    }
    // Updated before the objects are attached, so their creation and enable hooks already see the
    // new scene as active.
    s.active = name;
    s.activeIndex = index;
    s.activeOwner = owner;
    TimeControl::MarkSceneLoaded();
    // 4-5. objects join the world in file order, each with its creation and enable hooks
    for (Object* r : built.roots) World::Get().Attach(r, nullptr);
    // 6. survivors hear of it; start hooks follow at the next start pass
    World::Get().SendSceneLoaded();
    for (auto& l : s.listeners) l(name);
    return true;
}

// Returns true when nothing was pending or the name is unknown, and false only when LoadNow itself
// failed.
bool ProcessPending(std::string& error) {
    auto& s = S();
    if (!s.pending) return true;
    std::string name = *s.pending;
    // Cleared before loading, so a request made by a hook of the new scene is kept for the next
    // call.
    s.pending.reset();
    // A request for a scene that is not in the index is a fault of the caller, not of the
    // running scene: it is logged and the scene goes on.
    if (IndexOf(name) < 0) {
        Log::Error("no scene named \"" + Printable(name) + "\" in the index; the request is ignored");
        return true;
    }
    if (!LoadNow(name, error)) {
        Log::Error("scene switch to \"" + name + "\" failed: " + error);
        return false;
    }
    return true;
}

}  // namespace Scenes

namespace SceneFiles {
std::optional<std::string> SceneFile(const std::string& name) {
    int i = Scenes::IndexOf(name);
    if (i < 0) return std::nullopt;
    return Assets::DataDir() + "/scenes/" + Scenes::S().files[size_t(i)] + ".json";
}
std::vector<std::string> AllSceneNames() { return Scenes::S().names; }
std::vector<std::string> AllTemplateFiles() {
    std::vector<std::string> out;
    fs::path root = fs::path(Assets::DataDir()) / "templates";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().string());
    // Directory order is unspecified; sorting gives the same list for the same files.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace SceneFiles

}  // namespace engine
