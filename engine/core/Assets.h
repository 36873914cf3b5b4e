// The resource store: assets loaded by typed path ("Sprites/Coin", "Player/Player1"),
// "/" separators and no extension, cached for the whole run so that shared assets stay
// shared (changing a material asset recolours every user).
//
// Files live under the data folder: templates in data/templates/, everything else in
// data/resources/. A subsystem's own folder (data/resources/<its folder>/...) is searched
// before the common one, so games cannot collide on short names.
//
//   auto text = Assets::Load<TextAsset>("level");
//   auto coin = Assets::Load<Template>("Coin");
//   Ref<Object> c = Instantiate(*coin, parent);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // resource path it was loaded by
    std::string name;  // the last path segment
    std::string file;  // the file it came from
};

template <class T>
using AssetRef = std::shared_ptr<T>;

class TextAsset : public Asset {
public:
    std::string text;  // UTF-8
    std::u32string CodePoints() const;
};

// A stored object tree; it never takes part in the scene and is only cloned.
class Template : public Asset {
public:
    ~Template() override;
    Object& Root() const { return *root; }
    Object* root = nullptr;
    int owner = 0;
};

namespace Assets {

void SetDataDir(const std::string& dir);
const std::string& DataDir();
// Rejects "..", a leading "/", backslashes and empty paths.
bool IsSafePath(std::string_view path);
// Reads a whole data file (the one way the store and the scene loader read files): only
// a regular file is read; a missing one, a folder, a fifo or a read error is false with
// "FILE: cannot be read" in `error`.
bool ReadFile(const std::string& file, std::string& out, std::string& error);

// Owner whose folder is searched first when none is given (the active scene's owner).
void SetCurrentOwner(int owner);
int CurrentOwner();

struct LoaderInfo {
    std::string area;                 // "resources" or "templates"
    std::vector<std::string> extensions;  // with the dot, in order of preference
    std::function<std::shared_ptr<Asset>(const std::string& file, const std::string& path, int owner)> load;
};
void RegisterLoader(std::type_index type, LoaderInfo info);

// The file for `path` in `area` with one of `extensions`, owner folder first.
std::optional<std::string> Locate(std::string_view area, const std::string& path,
                                  const std::vector<std::string>& extensions, int owner);

std::shared_ptr<Asset> LoadUntyped(std::type_index type, const std::string& path, int owner);
template <class T>
std::shared_ptr<T> Load(const std::string& path, int owner = -1) {
    return std::dynamic_pointer_cast<T>(LoadUntyped(typeid(T), path, owner < 0 ? CurrentOwner() : owner));
}
// Resource paths of every asset file in a folder of the resources area, sorted by name.
std::vector<std::string> ListFolder(const std::string& folder, int owner = -1);
// Every asset of a folder loaded as T, sorted by name; entries of another type are null.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder, int owner = -1) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& p : ListFolder(folder, owner)) out.push_back(Load<T>(p, owner));
    return out;
}
void ClearCache();

// ---- the validator ----
// A check of the content of an asset that code loads by name (the shape of a table in a
// text file), keyed by the file's path under data/resources without its extension
// ("framework/Languages"): an empty answer is clean, anything else says what is wrong.
using ContentCheck = std::function<std::string(const Asset&)>;
void AddContentCheck(const std::string& file, ContentCheck check);
// Loads every file under data/resources through each loader of its extension and runs its
// content check: one line for each file that fails (loaders log their own errors too).
std::vector<std::string> CheckEveryResource(size_t* filesChecked = nullptr);

}  // namespace Assets

// Scene data refers to assets by resource path.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> : DumpReturns<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::shared_ptr<T>& v, const DumpContext&, json& out) {
        if (v) detail::WriteString(out, v->path);
        else detail::WriteNull(out);
    }
    static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, const RemapContext&) { d = s; }
    static bool IsMissing(const std::shared_ptr<T>& v) { return !v; }
};

// The owner a load context resolves assets for.
int LoadContextOwner(const LoadContext& ctx);

template <class T>
void FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>>::Load(std::shared_ptr<T>& v,
                                                                                         const json& j,
                                                                                         LoadContext& ctx) {
    std::string p;
    bool isNull = false;
    if (!detail::ReadReference(j, ctx, "expected an asset path", p, isNull)) return;
    if (isNull) {
        v.reset();
        return;
    }
    v = Assets::Load<T>(p, LoadContextOwner(ctx));
    if (!v) ctx.Error("asset " + p + " not found");
}

}  // namespace engine
