/*
 * Stores the last and best score in the preferences, draws random floats from one shared source
 * and reloads the active scene.
 */
#include "games/dot-tail/UtilTrellow.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"

namespace dot_tail {

using namespace engine;

double UtilTrellow::GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * random().NextDouble();
}

float UtilTrellow::GetRandomNumber(float minimum, float maximum) {
    return float(GetRandomNumber(double(minimum), double(maximum)));
}

// Both draws happen before the choice, so a call uses three random numbers whichever range wins.
float UtilTrellow::GetRandomNumber(float min1, float min2, float max1, float max2) {
    const float first = GetRandomNumber(min1, min2);
    const float second = GetRandomNumber(max1, max2);
    return random().NextDouble() * 100 < 50 ? first : second;
}

void UtilTrellow::SetLastScore(int score) {
    Prefs::SetInt(LAST_SCORE, score);
    // The best score is only written here; the save below covers both values.
    SetBestScore(score);
    Prefs::Save();
}

void UtilTrellow::SetBestScore(int score) {
    if (GetBestScore() < score) Prefs::SetInt(BEST_SCORE, score);
}

int UtilTrellow::GetBestScore() { return Prefs::GetInt(BEST_SCORE, 0); }
int UtilTrellow::GetLastScore() { return Prefs::GetInt(LAST_SCORE, 0); }

// Each addition saturates: 4 dots give 8, then 12.
int UtilTrellow::ScoreOf(int dots) { return SaturatingAdd(SaturatingAdd(dots, dots), dots); }

void UtilTrellow::ReloadLevel() { Scenes::Load(Scenes::ActiveName()); }

}  // namespace dot_tail
