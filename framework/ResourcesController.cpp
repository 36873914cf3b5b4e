/*
 * Keeps one controller, created on first use, and resolves typed loads against the engine's store:
 * first for the current owner, then for the framework.
 */
#include "framework/ResourcesController.h"

#include "framework/FrameworkTypes.h"

namespace Ostrevane {

using namespace engine;

std::shared_ptr<ResourcesController> ResourcesController::Create() {
    if (!instance) instance = std::shared_ptr<ResourcesController>(new ResourcesController());
    return instance;
}

void ResourcesController::EnsureInstance() { Create(); }

void ResourcesController::Destroy() {
    if (!instance) return;
    instance->resources.clear();
    instance.reset();
}

std::shared_ptr<Asset> ResourcesController::LoadUntyped(std::type_index type, const std::string& path) {
    // The running scene's folder (and the common one) first, then the framework's.
    if (auto a = Assets::LoadUntyped(type, path, Assets::CurrentOwner())) return a;
    // A second lookup is pointless when the framework is already the owner, and an unsafe path
    // must not be tried again.
    if (Assets::CurrentOwner() == framework::kOwner || !Assets::IsSafePath(path)) return nullptr;
    return Assets::LoadUntyped(type, path, framework::kOwner);
}

}  // namespace Ostrevane
