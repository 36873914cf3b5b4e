#include "games/block-stacker/Utils.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"

namespace Torvanel::Sablonne {

using namespace engine;

int Utils::bestScore() { return Prefs::GetInt(BEST_SCORE, 0); }

void Utils::SetBestScore(int value) {
    Prefs::SetInt(BEST_SCORE, value);
    Prefs::Save();
}

int Utils::lastScore() { return Prefs::GetInt(LAST_SCORE, 0); }

void Utils::SetLastScore(int value) {
    Prefs::SetInt(LAST_SCORE, value);
    Prefs::Save();
}

float Utils::RandomRange(float min, float max) { return min + (max - min) * RandomValue(); }

float Utils::RandomValue() {
    // A double just below 1 can round up to 1.0f; keep the draw inside [0, 1).
    float v = float(GlobalRng().NextDouble());
    return v < 1.0f ? v : 0.99999994f;
}

float Utils::GetRGB(float v1, float v2, float h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (6 * h < 1) return v1 + (v2 - v1) * 6 * h;
    if (2 * h < 1) return v2;
    if (3 * h < 2) return v1 + (v2 - v1) * (2.0f / 3.0f - h) * 6;
    return v1;
}

bool Utils::IsEqual(const Color& c, const Color& d) { return c.r == d.r && c.g == d.g && c.b == d.b && c.a == d.a; }

void Utils::ReloadLevel() {
    CleanMemory();
    Scenes::Load(Scenes::ActiveName());
    CleanMemory();
}

void Utils::CleanMemory() {
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
    Time::SetFixedDeltaTime(1 / 60.0f);
    // A scene started directly is created before the first frame, whose duration is 0:
    // three times that would clamp every later frame and freeze the game. Three physics
    // steps is the least a frame may take.
    Time::SetMaximumDeltaTime(3 * std::max(Time::UnscaledDeltaTime(), Time::FixedDeltaTime()));
}

}  // namespace Torvanel::Sablonne
