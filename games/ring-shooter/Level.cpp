/*
 * Derives a level's settings by arithmetic on its number and reads the saved progress back through
 * a clamp. The constructor fills the record and picks the curve through EaseForLevel; only a
 * number above maxLevel makes it write preferences.
 */
#include "games/ring-shooter/Level.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "games/ring-shooter/ConstantJx.h"

namespace ring_shooter {

using engine::Ease;

namespace {

// Remainders as taken for level numbers from 1 upward (never negative).
int Mod(int n, int m) { return ((n % m) + m) % m; }

struct Band {
    int below;
    Ease ease;
};
// The curve of the first band whose bound the shifted level number stays below.
constexpr Band kBands[] = {
    {30, Ease::Linear},       {50, Ease::InCirc},      {70, Ease::InQuad},       {90, Ease::OutCirc},
    {110, Ease::InOutQuart},  {130, Ease::InQuint},    {150, Ease::OutSine},     {170, Ease::InOutExpo},
    {190, Ease::InCirc},      {210, Ease::OutBounce},  {230, Ease::InOutQuint},  {250, Ease::InExpo},
    {270, Ease::OutQuart},    {290, Ease::InOutQuad},  {310, Ease::InSine},      {330, Ease::OutExpo},
    {350, Ease::InOutCubic},  {370, Ease::InBounce},   {390, Ease::OutQuint},    {410, Ease::InOutSine},
    {430, Ease::InQuart},     {450, Ease::OutQuad},    {470, Ease::InOutCirc},   {490, Ease::InCubic},
    {510, Ease::OutCubic},    {530, Ease::InOutBounce},
};

}  // namespace

// Bounds are exclusive: level 29 is Linear and 30 is InCirc. Level 640 folds to 40, also InCirc,
// and folded numbers from 530 to 600 match no band and take the final return.
Ease Level::EaseForLevel(int n) {
    int b = n > maxLevel / 2 ? n - maxLevel / 2 : n;
    for (const Band& band : kBands)
        if (b < band.below) return band.ease;
    return Ease::InCirc;
}

Level::Level(int level) {
    const int n = level;
    levelNumber = n;
    const int r5 = Mod(n, 5), r10 = Mod(n, 10);

    switch (n) {
        case 1: numberDotsToCreate = 6, numberDotsOnCircle = 0; break;
        case 2: numberDotsToCreate = 6, numberDotsOnCircle = 2; break;
        case 3: numberDotsToCreate = 6, numberDotsOnCircle = 3; break;
        case 4: numberDotsToCreate = 6, numberDotsOnCircle = 5; break;
        // From level 5 on the two counts add up to 11: level 37 has r5 = 2, so 7 dots to shoot and
        // 4 on the ring.
        default: numberDotsToCreate = r5 + 5, numberDotsOnCircle = 6 - r5; break;
    }
    sizeRayonRation = float(9 - r10) / -10.0f + 1.0f;
    // Odd levels turn in 11 to 15 seconds, even ones in 10 to 14; level 37 takes 13.
    rotateDelay = Mod(n, 2) == 1 ? float(15 - r5) : float(10 + r5);
    rotateLoopType = n > maxLevel / 2 ? engine::LoopType::Yoyo : engine::LoopType::Incremental;
    smoothDecal = Mod(n, 2) == 0 && n >= 6;
    rotateEaseType = EaseForLevel(n);

    if (n > maxLevel) {
        engine::Prefs::SetInt(ConstantJx::LEVEL_UNLOCKED, maxLevel);
        engine::Prefs::SetInt(ConstantJx::LAST_LEVEL_PLAYED, maxLevel);
    }
}

int ConstantJx::ClampLevel(int level) { return std::clamp(level, 1, Level::maxLevel); }
// A played level not yet stored reads as 1; the clamp changes the result, not the stored value.
int ConstantJx::LevelPlayed() { return ClampLevel(engine::Prefs::GetInt(LAST_LEVEL_PLAYED, 1)); }
int ConstantJx::LevelUnlocked() { return ClampLevel(engine::Prefs::GetInt(LEVEL_UNLOCKED, 1)); }

}  // namespace ring_shooter
