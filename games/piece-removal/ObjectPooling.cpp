/*
 * Creates clones ahead of time and hands them out again once they are switched off. The lower-case
 * fields hold the templates and the capitalised lists hold the clones, so spawnedBlock and
 * SpawnedBlock are different things. EngineStart fills both lists, and the two Get methods search
 * them and add a clone only when no free one is found.
 */
#include "games/piece-removal/ObjectPooling.h"

namespace Kestrune {

using namespace engine;

void ObjectPooling::Describe(TypeBuilder<ObjectPooling>& t) {
    t.Field("explosionEffect", &ObjectPooling::explosionEffect);
    t.Field("spawnedBlock", &ObjectPooling::spawnedBlock);
    t.Field("count", &ObjectPooling::count);
    t.Field("SpawnedBlock", &ObjectPooling::SpawnedBlock);
    t.Field("ExplosionEffect", &ObjectPooling::ExplosionEffect);
}

void ObjectPooling::EngineCreate() {
    if (!instance) instance = Ref<ObjectPooling>(this);
}

Ref<Object> ObjectPooling::MakeInactive(const Template& t) {
    Ref<Object> o = Instantiate(t, Ref<Object>(&object()));
    if (o) o->SetActive(false);
    return o;
}

void ObjectPooling::EngineStart() {
    if (count <= 0) return;
    // Rounds are the outer loop, so count 2 with templates A and B gives A, B, A, B and not A, A,
    // B, B.
    for (int round = 0; round < count; ++round)
        for (const auto& t : spawnedBlock)
            if (t)
                if (Ref<Object> o = MakeInactive(*t)) SpawnedBlock.push_back(o);
    if (explosionEffect)
        for (int i = 0; i < count; ++i)
            if (Ref<Object> o = MakeInactive(*explosionEffect)) ExplosionEffect.push_back(o);
}

Ref<Object> ObjectPooling::GetSpawnedBlock() {
    // The first free clone in list order is returned still inactive. The caller must activate it
    // before asking again, or the same object comes back.
    for (const auto& o : SpawnedBlock)
        if (o && !o->ActiveInHierarchy()) return o;
    if (spawnedBlock.empty() || !spawnedBlock.back()) return {};
    Ref<Object> o = MakeInactive(*spawnedBlock.back());
    if (o) SpawnedBlock.push_back(o);
    return o;
}

Ref<Object> ObjectPooling::GetExplosionEffect() {
    for (const auto& o : ExplosionEffect)
        if (o && !o->ActiveInHierarchy()) return o;
    if (!explosionEffect) return {};
    Ref<Object> o = MakeInactive(*explosionEffect);
    if (o) ExplosionEffect.push_back(o);
    return o;
}

}  // namespace Kestrune
