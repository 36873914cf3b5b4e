#include "engine/anim/Anim.h"
#include "engine/core/Systems.h"

namespace engine {

namespace Animators {
void RegisterControllerLoader();
}

namespace Anim {

void Install() {
    // Asset loaders are registered again at every call: App::Init resets nothing, but
    // a test may point the store at another data folder.
    RegisterClipLoader();
    Animators::RegisterControllerLoader();
    static bool done = false;
    if (done) return;
    done = true;
    {
        auto scope = Types().Owner(kOwnerEngine);
        Types().Add<Animator>("Animator");
        Types().Add<Animation>("Animation");
    }
    AnimProperties::AddEngineProperties();
    Systems::Add(Stage::Animation, 0, "animators", [] { Animators::StepAll(); });
    Systems::Add(Stage::Animation, 10, "clip animation", [] { Animations::StepAll(); });
}

}  // namespace Anim
}  // namespace engine
