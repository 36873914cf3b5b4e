// The parameters of one ring-shooter level, all computed from its number.
//
//   ring_shooter::Level l(37);
//   l.numberDotsToCreate;   // 7 dots to shoot
//   l.rotateEaseType;       // Ease::InOutQuart
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace ring_shooter {

class Level {
public:
    static constexpr int maxLevel = 1200;

    int levelNumber = 0;
    int numberDotsToCreate = 0;  // the shot queue; the level is won when all reach the target
    int numberDotsOnCircle = 0;
    float rotateDelay = 6;       // seconds of one turn of the ring
    engine::Ease rotateEaseType = engine::Ease::InCirc;
    engine::LoopType rotateLoopType = engine::LoopType::Incremental;
    bool smoothDecal = false;    // the ring dots pulse toward the centre and back
    float sizeRayonRation = 1;   // kept with the record; the game does not use it

    Level() = default;
    // Builds level `level`. Past the last level it also stores the last level as the
    // highest and the played level.
    explicit Level(int level);

    // The easing band of level n (levels 601..1200 repeat those of 1..600).
    static engine::Ease EaseForLevel(int n);
};

}  // namespace ring_shooter
