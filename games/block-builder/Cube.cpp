/*
 * Gives a block its placement particle from the skin that is active at the moment of the call, and
 * schedules the particle's removal.
 */
#include "games/block-builder/Cube.h"

#include "games/block-builder/CubesManager.h"

namespace Pardavel {

using namespace engine;

void Cube::Describe(TypeBuilder<Cube>& t) {
    t.Field("particle", &Cube::particle);
    t.Method("StartParticle", &Cube::StartParticle);
}

void Cube::StartParticle(float destroyAfter) {
    if (particle || !CubesManager::Instance) return;
    CubeType skin = CubesManager::Instance->ActiveCubeType();
    if (!skin.particleEffect) return;
    // `skin` is a local copy that shares ownership of the template, which keeps this reference
    // valid until the method returns.
    const Template& effect = *skin.particleEffect;
    particle = Instantiate(effect, transform().Position(), effect.Root().transform().LocalRotation());
    if (!particle) return;
    if (!skin.worldSpaceParticle) particle->SetParent(Ref<Object>(&object()), true);
    Destroy(particle, destroyAfter);
}

}  // namespace Pardavel
