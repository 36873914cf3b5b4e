// The wall jump's static helpers: its one random generator (the engine's global one,
// seeded by --seed, so headless runs repeat), random colours and ranges, the HSL
// conversions, camera sizes, visibility, shuffling and the scene reload.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "games/wall-jump/KqColor.h"

namespace engine {
class Camera;
}

namespace Torvanel::Pelligrin {

class Utils {
public:
    Utils() = delete;

    // Every random draw of the game comes from here.
    static engine::Rng& Random() { return engine::GlobalRng(); }

    // A muted colour: hue in [0, 1), saturation in [0.3, 0.4), lightness in [0.45, 0.6).
    static engine::Color GetRandomColor();
    static float RandomValue();                    // [0, 1)
    static float RandomRange(float min, float max);  // min + (max - min) x [0, 1)
    static int RandomRange(int min, int max);        // a whole number in [min, max)

    // All four components exactly equal.
    static bool IsEqual(const engine::Color& c, const engine::Color& d);
    // False for an inactive object, else whether its position is inside the camera's view.
    static bool IsVisibleFrom(const engine::Object& object, const engine::Camera& camera);
    // Strictly inside the camera's visible rectangle (an orthographic camera).
    static bool IsVisibleFrom(const engine::Vec3& position, const engine::Camera& camera);
    // Visible width and height in world units; 0 without a camera.
    static float GetWidth(const engine::Camera* camera);
    static float GetHeight(const engine::Camera* camera);

    static engine::Color ToColor(const KqColor& c);
    // One channel of the HSL conversion at hue t.
    static float GetRGB(float v1, float v2, float t);
    static KqColor FromColor(const engine::Color& c);

    static void ReloadScene();
    static std::string GetSceneName();

    // For n from the count down to 2: k drawn in [0, n), elements k and n - 1 swapped.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = int(list.size());
        while (n > 1) {
            int k = RandomRange(0, n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    // a + b held in [INT_MIN, INT_MAX] (a stored or shown count never wraps).
    static int AddSaturated(int a, int b);
};

}  // namespace Torvanel::Pelligrin
