/*
 * Lays out a level from top to bottom once at start, then watches how far the player block has
 * sunk. StartSpawn moves the spawnPos object down as it places blocks and records in endY where
 * the base ended up; StarLineSpawn needs that depth, so it must run second. EngineUpdate compares
 * the player with the lines in starList and reports the passed ones to LevelGuiManager, whose win
 * and loss flags it also reads.
 */
#include "games/piece-removal/LevelCreator.h"

#include <cmath>

#include "engine/physics2d/Physics2D.h"
#include "games/piece-removal/BlockScript.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/LevelGuiManager.h"

namespace Kestrune {

using namespace engine;

void LevelCreator::Describe(TypeBuilder<LevelCreator>& t) {
    t.Field("spawnPos", &LevelCreator::spawnPos);
    t.Field("itemHolder", &LevelCreator::itemHolder);
    t.Field("ondrelPlayer", &LevelCreator::ondrelPlayer);
    t.Field("baseTemplate", &LevelCreator::baseTemplate);
    t.Field("starLine", &LevelCreator::starLine);
    t.Field("blocks", &LevelCreator::blocks);
    t.Field("newColors", &LevelCreator::newColors);
    t.Field("starList", &LevelCreator::starList);
    t.Field("playerObj", &LevelCreator::playerObj);
}

void LevelCreator::EngineCreate() {
    if (!instance) instance = Ref<LevelCreator>(this);
}

void LevelCreator::EngineStart() {
    auto gm = GameManager::instance;
    int won = gm ? gm->StarsOf(gm->currentLevel) : 0;
    // The top is read before StartSpawn, which moves spawnPos; read afterwards it would give the
    // bottom, and the depth would come out near zero.
    startY = spawnPos ? spawnPos->transform().Position().y : 0;
    StartSpawn();
    StarLineSpawn();
    // Stars already won are not counted again.
    for (int k = 0; k < won && size_t(k) < starList.size(); ++k)
        if (starList[size_t(k)])
            if (auto box = starList[size_t(k)]->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

void LevelCreator::StartSpawn() {
    if (!spawnPos) return;
    const Quat identity{1, 0, 0, 0};
    Vec3 s = spawnPos->transform().Position();
    if (ondrelPlayer) playerObj = Instantiate(*ondrelPlayer, Vec3(s.x, s.y + kPlayerLift, 0), identity, itemHolder);
    // The loop runs one step past the last block to place the base: 4 blocks from y = 0 land at 0,
    // -3.1, -6.2 and -9.3, and the base at -12.4. An empty entry still moves the position down and
    // so leaves a gap.
    for (size_t i = 0; i <= blocks.size(); ++i) {
        Vec3 p = spawnPos->transform().Position();
        if (i < blocks.size()) {
            if (blocks[i]) {
                Ref<Object> b = Instantiate(*blocks[i], Vec3(p.x, p.y, 0), identity, itemHolder);
                if (auto bs = b ? b->GetComponent<BlockScript>() : Ref<BlockScript>()) bs->Colorize(newColors);
            }
            spawnPos->transform().SetPosition(Vec3(p.x, p.y - kBlockStep, 0));
        } else {
            Ref<Object> base = baseTemplate ? Instantiate(*baseTemplate, Vec3(p.x, p.y, 0), identity, itemHolder)
                                            : Ref<Object>();
            endY = base ? base->transform().Position().y : p.y;
        }
    }
}

void LevelCreator::StarLineSpawn() {
    if (!starLine) return;
    // With the top at 0 and the base at -12.4, d is about 4.13 and the lines go to about -4.13,
    // -8.27 and -12.4.
    float d = std::fabs(endY - startY) / 3.0f;
    float y = 0;
    for (int k = 1; k <= 3; ++k) {
        y -= d;
        Ref<Object> line = Instantiate(*starLine, Vec3(0, y, 0), Quat{1, 0, 0, 0}, itemHolder);
        starList.push_back(line);
    }
}

void LevelCreator::EngineUpdate() {
    auto gui = LevelGuiManager::instance;
    if (gui && gui->levelFailed) return;
    if (!playerObj) return;
    float playerY = playerObj->transform().Position().y;
    for (size_t k = 0; k < starList.size(); ++k) {
        // A line exactly at the player's height does not count as passed yet.
        if (!starList[k] || starList[k]->transform().Position().y <= playerY) continue;
        starList[k]->SetActive(false);
        if (gui) gui->LightStar(int(k));
    }
    // With the top at y = 0 the third line is level with the base, so a win lights its star
    // directly instead of waiting for the player to drop below it.
    if (gui && gui->levelComplete) {
        if (starList.size() >= 3 && starList[2]) starList[2]->SetActive(false);
        gui->LightStar(2);
    }
}

}  // namespace Kestrune
