/*
 * Gives one game its random numbers, its stored last and best scores, a level reload and small UI
 * changes. Both scores live in Prefs, and the one method that writes them keeps the best at or
 * above the last, so readers need no comparison.
 */
#include "games/ring-crossing/UtilVessiko.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::Vessiko {

using namespace engine;

double UtilVessiko::GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * GlobalRng().NextDouble();
}

float UtilVessiko::GetRandomNumber(float minimum, float maximum) {
    return float(GetRandomNumber(double(minimum), double(maximum)));
}

void UtilVessiko::SetLastScore(int score) {
    Prefs::SetInt(LAST_SCORE, score);
    // With a stored best of 12, a score of 9 leaves it alone and 15 replaces it.
    if (Prefs::GetInt(BEST_SCORE, 0) < score) Prefs::SetInt(BEST_SCORE, score);
    Prefs::Save();
}

int UtilVessiko::GetBestScore() { return Prefs::GetInt(BEST_SCORE, 0); }
int UtilVessiko::GetLastScore() { return Prefs::GetInt(LAST_SCORE, 0); }

void UtilVessiko::ReloadLevel() {
    CleanMemory();
    Scenes::LoadAsync(Scenes::ActiveName());
    CleanMemory();
}

void UtilVessiko::CleanMemory() {
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
}

void UtilVessiko::SetAlpha(Text& text, float alpha) { text.SetAlpha(alpha); }

void UtilVessiko::SetScaleX(RectTransform& rect, float scale) {
    Vec3 s = rect.transform().LocalScale();
    rect.transform().SetLocalScale({scale, s.y, s.z});
}

}  // namespace Torvanel::Vessiko
