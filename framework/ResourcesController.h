// ResourcesController: the door through which the framework and its game load single
// resources by path ("Textures/Interface/Background2", "Audio/ClickOstrev", "GUIObject")
// from the engine's resource store. Paths use "/" and no extension; unsafe paths ("..",
// absolute, backslashes) are refused by the store. A caller names the type it expects
// and gets none for anything else.
//
// Lookup order: the running scene's own folder, then the framework's folder
// (data/resources/framework, data/templates/framework), then the common one. So the game
// finds its own textures and templates first and the framework's GUI templates, fonts
// and tables as well.
//
//   auto tex = ResourcesController::Load<engine::Texture>("Textures/Interface/White");
//   auto tpl = ResourcesController::Load<engine::Template>("GUIObject");
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Assets.h"

namespace Ostrevane {

class ResourcesController {
public:
    // The first construction becomes the instance; later ones change nothing.
    static std::shared_ptr<ResourcesController> Create();
    static inline std::shared_ptr<ResourcesController> instance;
    // Stays empty: the engine's store caches repeated loads.
    std::map<std::string, std::shared_ptr<engine::Asset>> resources;

    // The resource at path taken as T, or none. The flag changes nothing.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, bool flag = false) {
        (void)flag;
        EnsureInstance();
        return LoadOnce<T>(path);
    }
    template <class T>
    static std::shared_ptr<T> LoadIgnore(const std::string& path) {
        return Load<T>(path);
    }
    // The same, without making sure the instance exists.
    template <class T>
    static std::shared_ptr<T> LoadOnce(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadUntyped(typeid(T), path));
    }
    // Empties the map and forgets the instance.
    static void Destroy();

private:
    static void EnsureInstance();
    static std::shared_ptr<engine::Asset> LoadUntyped(std::type_index type, const std::string& path);
};

}  // namespace Ostrevane
