/*
 * Stores the last and best scores in the preferences, restarts the scene and offers small random
 * and UI helpers.
 */
#include "games/counter-orbit/Util.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::Kernwick {

using namespace engine;

double Util::GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * GlobalRng().NextDouble();
}

float Util::GetRandomNumber(float minimum, float maximum) {
    // The casts pick the double version; without them this would call itself for ever.
    return float(GetRandomNumber(double(minimum), double(maximum)));
}

void Util::SetLastScore(int score) {
    Prefs::SetInt(LAST_SCORE, score);
    Prefs::Save();
    // SetBestScore does not save by itself, hence the second Save.
    SetBestScore(score);
    Prefs::Save();
}

void Util::SetBestScore(int score) {
    // A missing record reads as 0, so a first score of 0 stores no best.
    if (GetBestScore() < score) Prefs::SetInt(BEST_SCORE, score);
}

int Util::GetBestScore() { return Prefs::GetInt(BEST_SCORE, 0); }
int Util::GetLastScore() { return Prefs::GetInt(LAST_SCORE, 0); }

void Util::ReloadLevel() {
    CleanMemory();
    Scenes::LoadAsync(Scenes::ActiveIndex());
    CleanMemory();
}

void Util::CleanMemory() {
    Tweens::KillAll();
    Time::SetTargetFrameRate(60);
}

void Util::SetAlpha(Text& text, float alpha) { text.SetAlpha(alpha); }

void Util::SetScaleX(RectTransform& rect, float scale) {
    Vec3 s = rect.transform().LocalScale();
    rect.transform().SetLocalScale({scale, s.y, s.z});
}

}  // namespace Torvanel::Kernwick
