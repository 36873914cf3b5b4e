/*
 * Gathers stateless helpers that mostly pass straight through to the engine or to the shared
 * records, so changing a record here affects the other game that uses it.
 */
#include "games/flip-runner/Util.h"

#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "shared/SharedRecords.h"

namespace Torvanel::Ombrastel {

using namespace engine;

const std::string Util::bestScore = shared::SharedRecords::bestScore;
const std::string Util::lastScore = shared::SharedRecords::lastScore;

double Util::GetRandomNumber(double minimum, double maximum) {
    return minimum + (maximum - minimum) * GlobalRng().NextDouble();
}

float Util::GetRandomNumber(float minimum, float maximum) {
    // The casts select the double overload; without them this function would call itself without
    // end.
    return float(GetRandomNumber(double(minimum), double(maximum)));
}

void Util::SetLastScore(int score) { shared::SharedRecords::SetLastScore(score); }
int Util::GetBestScore() { return shared::SharedRecords::GetBestScore(); }
int Util::GetLastScore() { return shared::SharedRecords::GetLastScore(); }

void Util::ReloadLevel() {
    CleanMemory();
    Scenes::LoadAsync(Scenes::ActiveName());
    CleanMemory();
}

void Util::CleanMemory() { Time::SetTargetFrameRate(60); }

void Util::SetAlpha(Text& text, float alpha) { text.SetAlpha(alpha); }

void Util::SetScaleX(RectTransform& rect, float scale) {
    // Only x changes; y and z are read back and kept.
    Vec3 s = rect.transform().LocalScale();
    rect.transform().SetLocalScale({scale, s.y, s.z});
}

// orthographicSize is half the visible height: size 5 with aspect 1.5 gives a height of 10 and a
// width of 15.
float Util::GetOrthoMainCamWidth() {
    auto cam = Camera::Main();
    return cam ? 2 * cam->orthographicSize * cam->Aspect() : 0.0f;
}

float Util::GetOrthoMainCamHeight() {
    auto cam = Camera::Main();
    return cam ? 2 * cam->orthographicSize : 0.0f;
}

}  // namespace Torvanel::Ombrastel
