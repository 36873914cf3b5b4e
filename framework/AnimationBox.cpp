/*
 * Fills a static list of texture sequences from resource folders and finds them by name.
 * GetAnimation searches only what is already loaded, so LoadAnimations has to run first.
 */
#include "framework/AnimationBox.h"

#include "engine/core/Assets.h"
#include "framework/FrameworkTypes.h"

namespace Ostrevane {

using namespace engine;

void AnimationBox::Load(const std::string& name) {
    auto list = std::make_shared<TextureList>(name);
    const std::string folder = "Animations/" + name;
    // The running scene's folder first; the framework's when it has none.
    int owner = Assets::CurrentOwner();
    auto paths = Assets::ListFolder(folder, owner);
    if (paths.empty() && owner != framework::kOwner) {
        owner = framework::kOwner;
        paths = Assets::ListFolder(folder, owner);
    }
    // Loads with the owner whose folder gave the paths, which may be the fallback one.
    for (const auto& p : paths) list->textures->push_back(Assets::Load<Texture>(p, owner));
    animations_.push_back(list);
}

std::shared_ptr<TextureList> AnimationBox::GetAnimation(const std::string& name) {
    // A name loaded twice is listed twice, and the later copy is never reached.
    for (auto& a : animations_)
        if (a->name == name) return a;
    return nullptr;
}

void AnimationBox::LoadAnimations() {
    if (isLoaded) return;
    for (const auto& n : names) Load(n);
    isLoaded = true;
}

}  // namespace Ostrevane
