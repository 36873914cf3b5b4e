/*
 * Steps through a shared list of textures at a fixed rate and puts the current one on the object's
 * material. Load sets the frames and the rate, Play sets the number of steps, and Update counts
 * them down, calling OnEnd on the last. SetTexture checks index, object, renderer and material, so
 * a player without frames or object is harmless to step.
 */
#include "framework/ObjectAnimation.h"

#include "engine/render/Renderer.h"
#include "framework/AnimationBox.h"
#include "framework/AnimationController.h"

namespace Ostrevane {

using namespace engine;

std::shared_ptr<ObjectAnimation> ObjectAnimation::Create(const std::string& name, Ref<Object> object, float frameRate,
                                                         bool ignorePause) {
    auto a = Create(object, ignorePause);
    a->Load(name, frameRate);
    return a;
}

std::shared_ptr<ObjectAnimation> ObjectAnimation::Create(Ref<Object> object, bool ignorePause) {
    (void)ignorePause;
    std::shared_ptr<ObjectAnimation> a(new ObjectAnimation());
    AnimationController::Add(a);
    a->sceneObject = object;
    return a;
}

void ObjectAnimation::Load(const std::string& name, float frameRate) {
    if (auto seq = AnimationBox::GetAnimation(name)) textures = seq->textures;
    else Log::Warning("No animation '" + name + "'");
    // Six frames at -0.3 give 6 / 0.3 = 20 FPS.
    FPS = frameRate >= 0 ? frameRate : float(textures->size()) / -frameRate;
}

void ObjectAnimation::SetTexture(int index) {
    if (index == -1) index = currentTexture;
    if (index < 0 || size_t(index) >= textures->size()) return;
    if (!sceneObject) return;
    auto r = sceneObject->GetComponent<Renderer>();
    if (!r) return;
    if (const auto& m = r->material()) m->mainTexture = (*textures)[size_t(index)];
}

void ObjectAnimation::Play(int n, Actions::VoidVoid onEnd) {
    OnEnd = std::move(onEnd);
    if (n == -1) n = int(textures->size());
    currentTexture = 0;
    deltaTime = 0;
    slidesCount = n;
    SetTexture(0);
}

void ObjectAnimation::Stop() {
    currentTexture = 0;
    deltaTime = 0;
    slidesCount = 0;
    SetTexture(0);
}

void ObjectAnimation::Update(float dt) {
    if (slidesCount == 0) return;
    deltaTime += dt;
    // A rate of 0 (a sequence without frames spread over a duration) never steps.
    if (FPS <= 0 || deltaTime < 1.0f / FPS) return;
    // The surplus time is dropped, so one call advances at most one frame, however long dt is.
    deltaTime = 0;
    if (slidesCount > 0) {
        --slidesCount;
        if (slidesCount == 0 && OnEnd) {
            // Copied, because the callback may call Play, which replaces OnEnd.
            auto end = OnEnd;
            end();
        }
    }
    const int n = int(textures->size());
    currentTexture = (n > 0 ? currentTexture % n : 0) + 1;
    // At the end of a three-frame pass the index is 3, which SetTexture ignores, so the last frame
    // stays visible.
    SetTexture(-1);
}

void ObjectAnimation::Destroy() { AnimationController::Remove(shared_from_this()); }

}  // namespace Ostrevane
