/*
 * Finds, loads and caches assets by resource path, and clones stored object trees into the world.
 * A request passes the path check, is resolved to a real file in the owner's folder or the common
 * one, and only then reaches the cache or the loader registered for its type. Settings, loaders,
 * cache and content checks share one lazily built state object, so a type's loader must be
 * registered before that type is requested. The validator walks the resources folder and calls the
 * same loaders directly, so it neither takes assets from the cache nor puts its own there.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace engine {

// Decodes UTF-8 without failing: malformed input yields U+FFFD in the result. The lead byte's high
// bits give the sequence length and its low bits start the value.
std::u32string TextAsset::CodePoints() const {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned c = s[i];
        char32_t cp;
        size_t len;
        if (c < 0x80) cp = c, len = 1;
        else if ((c >> 5) == 6) cp = c & 0x1F, len = 2;
        else if ((c >> 4) == 14) cp = c & 0x0F, len = 3;
        else if ((c >> 3) == 30) cp = c & 0x07, len = 4;
        else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Tested before the continuation bytes are read, because a lead byte near the end can
        // announce more bytes than remain.
        if (i + len > n) {
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and 3 * 64 + 0x29
            // gives 0xE9.
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The tree belongs to the template and goes with it. The Alive test covers a root that was already
// destroyed some other way.
Template::~Template() {
    if (root && root->Alive()) World::Get().DestroyNow(*root);
}

Ref<Object> Instantiate(const Template& source) { return World::Get().Clone(source.Root(), nullptr, false, nullptr); }
Ref<Object> Instantiate(const Template& source, Ref<Object> parent, bool worldStays) {
    return World::Get().Clone(source.Root(), parent.Get(), worldStays, nullptr);
}
Ref<Object> Instantiate(const Template& source, const Vec3& position, const Quat& rotation, Ref<Object> parent) {
    Pose p{position, rotation};
    // The pose is a local passed by address, so the pointer is good only until Clone returns.
    return World::Get().Clone(source.Root(), parent.Get(), true, &p);
}

// The asset field codec hands this owner to Load, so references inside loaded data search that
// owner's folder first.
int LoadContextOwner(const LoadContext& ctx) { return ctx.owner; }

namespace Assets {

namespace {
struct State {
    std::string dataDir = "data";
    int currentOwner = 0;
    std::map<std::type_index, LoaderInfo> loaders;
    // Keyed by type and located file, not by the requested path: owners that fall back to the same
    // common file share one asset, while the same short name in two owner folders stays two
    // assets.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    std::map<std::string, ContentCheck> checks;
};
State& S() {
    // Constructed first, so that they outlive the cached templates at exit.
    World::Get();
    detail::Slots();
    static State s;
    return s;
}
}  // namespace

void SetDataDir(const std::string& dir) { S().dataDir = dir; }
const std::string& DataDir() { return S().dataDir; }

// Compares whole segments, so "a/../b" is refused while "a..b" passes.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view step = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (step == ".." || step == ".") return false;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    // An embedded null would make a C file API see a shorter path than the one checked here.
    return path.find('\0') == std::string_view::npos;
}

bool ReadFile(const std::string& file, std::string& out, std::string& error) {
    // Set up front so that every early return reports it; success clears it at the end.
    error = file + ": cannot be read";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        std::ostringstream ss;
        ss << in.rdbuf();
        // Tests the input stream, not ss: inserting an empty file's buffer sets failbit on ss, yet
        // an empty file is a valid read.
        if (in.bad()) return false;
        out = ss.str();
    } catch (const std::exception&) {
        return false;
    }
    error.clear();
    return true;
}

void SetCurrentOwner(int owner) { S().currentOwner = owner; }
int CurrentOwner() { return S().currentOwner; }

void RegisterLoader(std::type_index type, LoaderInfo info) { S().loaders[type] = std::move(info); }

// The order is the search priority. An owner without a folder gets the common root alone.
static std::vector<fs::path> SearchRoots(std::string_view area, int owner) {
    std::vector<fs::path> roots;
    fs::path base = fs::path(S().dataDir) / std::string(area);
    const std::string& folder = Types().OwnerFolder(owner);
    if (!folder.empty()) roots.push_back(base / folder);
    roots.push_back(base);
    return roots;
}

std::optional<std::string> Locate(std::string_view area, const std::string& path,
                                  const std::vector<std::string>& extensions, int owner) {
    if (!IsSafePath(path)) return std::nullopt;
    // Folders are the outer loop, so the owner's folder wins over extension preference: its
    // level.json is chosen before a common level.txt.
    for (const auto& root : SearchRoots(area, owner))
        for (const auto& ext : extensions) {
            fs::path p = root / (path + ext);
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    return std::nullopt;
}

std::shared_ptr<Asset> LoadUntyped(std::type_index type, const std::string& path, int owner) {
    auto& s = S();
    auto it = s.loaders.find(type);
    if (it == s.loaders.end()) {
        Log::Error(std::string("no loader for asset type ") + type.name());
        return nullptr;
    }
    if (!IsSafePath(path)) {
        Log::Warning("rejected resource path \"" + Printable(path) + "\"");
        return nullptr;
    }
    auto file = Locate(it->second.area, path, it->second.extensions, owner);
    // A missing file is neither logged nor cached, so a later request looks on disk again.
    if (!file) return nullptr;
    auto key = std::make_pair(type, *file);
    auto c = s.cache.find(key);
    if (c != s.cache.end()) return c->second;
    std::shared_ptr<Asset> a;
    try {
        a = it->second.load(*file, path, owner);
    } catch (const std::exception& e) {
        Log::Error("loading " + *file + ": " + e.what());
        a = nullptr;
    }
    // A loader may hand back an asset that is already known by another path (a file that
    // only points at another, such as a .font naming a font): it keeps its first path.
    if (a && a->path.empty()) {
        a->path = path;
        auto slash = path.rfind('/');
        a->name = slash == std::string::npos ? path : path.substr(slash + 1);
        a->file = *file;
    }
    // A failed load is stored too, as null: later requests return null at once, without running
    // the loader or logging again, until ClearCache.
    s.cache[key] = a;
    return a;
}

// Looks at one folder level only and merges the owner's files with the common ones. The returned
// paths can be given back to Load with the same owner.
std::vector<std::string> ListFolder(const std::string& folder, int owner) {
    if (owner < 0) owner = CurrentOwner();
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    if (!prefix.empty() && !IsSafePath(prefix)) return {};
    std::vector<std::string> exts;
    for (auto& [t, info] : S().loaders)
        if (info.area == "resources")
            for (auto& e : info.extensions) exts.push_back(e);
    // Keys have no extension, so level.txt and level.json, or the same name in both roots, are
    // listed once.
    std::map<std::string, bool> names;  // sorted, unique
    for (const auto& root : SearchRoots("resources", owner)) {
        fs::path dir = prefix.empty() ? root : root / prefix;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string fname = entry.path().filename().string();
            for (const auto& e : exts) {
                // The strict comparison leaves out a file named only ".txt", which would have an
                // empty resource name.
                if (fname.size() > e.size() && fname.compare(fname.size() - e.size(), e.size(), e) == 0) {
                    names[fname.substr(0, fname.size() - e.size())] = true;
                    break;
                }
            }
        }
    }
    std::vector<std::string> out;
    for (auto& [n, _] : names) out.push_back(prefix.empty() ? n : prefix + "/" + n);
    return out;
}

// Drops only the store's own references: assets held elsewhere live on, and the next Load makes a
// separate new instance.
void ClearCache() { S().cache.clear(); }

void AddContentCheck(const std::string& file, ContentCheck check) { S().checks[file] = std::move(check); }

std::vector<std::string> CheckEveryResource(size_t* filesChecked) {
    auto& s = S();
    std::vector<std::string> failures;
    fs::path root = fs::path(s.dataDir) / "resources";
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(root, ec))
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            files.push_back(it->path());
    // Directory iteration order is unspecified; sorting keeps the report in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    size_t checked = 0;
    for (const fs::path& file : files) {
        std::string rel = fs::relative(file, root, ec).generic_string();
        if (fs::is_directory(file, ec)) continue;
        if (!fs::is_regular_file(file, ec)) {
            failures.push_back(file.string() + ": not a regular file");
            continue;
        }
        std::string ext = file.extension().string();
        // For "framework/Languages.txt" this leaves "framework/Languages", the form in which
        // content checks are registered.
        std::string key = rel.substr(0, rel.size() - ext.size());
        // The owner whose folder holds the file, and the resource path inside it.
        int owner = 0;
        // Stays the full key with owner 0 unless the first segment is some owner's folder.
        std::string path = key;
        auto slash = key.find('/');
        if (slash != std::string::npos)
            for (int o : Types().Owners())
                if (Types().OwnerFolder(o) == key.substr(0, slash)) {
                    owner = o;
                    path = key.substr(slash + 1);
                }
        bool known = false;
        for (auto& [type, info] : s.loaders) {
            if (info.area != "resources" ||
                std::find(info.extensions.begin(), info.extensions.end(), ext) == info.extensions.end())
                continue;
            known = true;
            std::shared_ptr<Asset> a;
            std::string why = "cannot be loaded";
            try {
                a = info.load(file.string(), path, owner);
            } catch (const std::exception& e) {
                why = e.what();
            }
            if (!a) {
                failures.push_back(file.string() + ": " + why);
                break;  // once is enough for a file that several loaders read
            }
            // Looked up by the full key, owner folder included, not by the path given to the
            // loader.
            auto check = s.checks.find(key);
            if (check != s.checks.end()) {
                std::string wrong = check->second(*a);
                if (!wrong.empty()) failures.push_back(file.string() + ": " + wrong);
            }
        }
        // Counts files that some loader claims, including those that failed to load.
        if (known) ++checked;
        else Log::Warning(file.string() + ": no loader reads " + (ext.empty() ? "files without an extension" : ext) + " files");
    }
    if (filesChecked) *filesChecked = checked;
    return failures;
}

}  // namespace Assets

// Text assets: .txt, .json and .bytes files under data/resources.
static std::shared_ptr<Asset> LoadText(const std::string& file, const std::string&, int) {
    auto t = std::make_shared<TextAsset>();
    std::string error;
    if (!Assets::ReadFile(file, t->text, error)) {
        Log::Error(error);
        return nullptr;
    }
    // The path, name and file are left empty here; LoadUntyped fills them in when the path is
    // empty.
    return t;
}

void RegisterTextAssetLoader() {
    // Extension order decides ties within a folder: level.txt hides level.json there.
    Assets::RegisterLoader(typeid(TextAsset), {"resources", {".txt", ".json", ".bytes", ".csv"}, LoadText});
}

}  // namespace engine
