/*
 * Fills the endless scene at its start and later brings pooled blocks back into it. StartSpawn
 * instantiates templates: the first spawn position takes the player's block, and each later one a
 * random block. SpawnBlock instead takes a block from ObjectPooling, then places, recolours and
 * reactivates it.
 */
#include "games/piece-removal/BlockSpawner.h"

#include "games/piece-removal/BlockScript.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/ObjectPooling.h"

namespace Kestrune {

using namespace engine;

void BlockSpawner::Describe(TypeBuilder<BlockSpawner>& t) {
    t.Field("newColors", &BlockSpawner::newColors);
    t.Field("ondrelPlayer", &BlockSpawner::ondrelPlayer);
    t.Field("blocks", &BlockSpawner::blocks);
    t.Field("spawnPos", &BlockSpawner::spawnPos);
    t.Field("startingItems", &BlockSpawner::startingItems);
    t.Method("StartSpawn", &BlockSpawner::StartSpawn);
    t.Method("SpawnBlock", &BlockSpawner::SpawnBlock);
}

void BlockSpawner::EngineCreate() {
    // The first spawner keeps the slot while it lives.
    if (!instance) instance = Ref<BlockSpawner>(this);
}

void BlockSpawner::StartSpawn() {
    const Quat identity{1, 0, 0, 0};
    if (!ondrelPlayer.empty() && !spawnPos.empty() && spawnPos[0]) {
        auto gm = GameManager::instance;
        // Clamping keeps the index inside the list: with 5 templates, skin 7 becomes 4 and -1
        // becomes 0.
        int skin = gm ? Clamp(gm->selectedSkin, 0, int(ondrelPlayer.size()) - 1) : 0;
        if (ondrelPlayer[size_t(skin)])
            Instantiate(*ondrelPlayer[size_t(skin)], spawnPos[0]->transform().Position(), identity);
    }
    if (blocks.empty()) return;
    for (size_t i = 1; i < spawnPos.size(); ++i) {
        if (!spawnPos[i]) continue;
        const auto& tmpl = blocks[size_t(RandomInt(0, int(blocks.size())))];
        if (!tmpl) continue;
        Ref<Object> b = Instantiate(*tmpl, spawnPos[i]->transform().Position(), identity);
        if (auto bs = b ? b->GetComponent<BlockScript>() : Ref<BlockScript>()) bs->Colorize(newColors);
    }
}

void BlockSpawner::SpawnBlock() {
    auto pool = ObjectPooling::instance;
    if (!pool) return;
    Ref<Object> b = pool->GetSpawnedBlock();
    if (!b) return;
    b->transform().SetPositionAndRotation(transform().Position() + Vec3(0, 3, 0), Quat{1, 0, 0, 0});
    if (auto bs = b->GetComponent<BlockScript>())
        for (auto& p : bs->pieces) {
            if (!p) continue;
            p->Reuse(PickColor(newColors));
            // Pieces leave play one by one, so each must be switched on again. This comes before
            // the block is activated, because BlockScript's update switches off a block with no
            // active piece.
            p->object().SetActive(true);
        }
    b->SetActive(true);
}

}  // namespace Kestrune
