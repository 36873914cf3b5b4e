// Canvases: the roots of UI trees. A canvas draws its subtree in one of three modes:
// over the screen (overlay), in front of a camera (camera), or placed in the world.
//
// An overlay canvas covers the screen: its rectangle is the screen's size divided by
// the scale factor (1 unless a CanvasScaler says otherwise), and its world space is the
// screen in pixels from the lower-left corner, so a UI element's world position is a
// screen point. Canvases draw after the world by sort order; a nested canvas that
// overrides sorting draws (and takes hits) by its own sort order.
//
//   "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 2}},
//                  {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
//                                                      "referenceResolution": [1080, 1920]}}]
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    Ref<Camera> worldCamera;       // the camera of a camera or world canvas (none: the main camera)
    float planeDistance = 100;     // camera mode: distance of the canvas plane from the camera

    static void Describe(TypeBuilder<Canvas>& t);

    bool IsRootCanvas() const;
    // The root canvas of this one's tree.
    Ref<Canvas> RootCanvas() const;
    // The canvas whose sort order this one draws by: itself when it is a root or overrides.
    const Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    CanvasRenderMode EffectiveRenderMode() const;
    // Canvas units per screen pixel, from the root canvas's scaler.
    float ScaleFactor() const;
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The camera that draws this canvas (none for overlay canvases).
    Ref<Camera> DrawingCamera() const;
    // Sets a root canvas's rectangle and pose from the screen (overlay and camera modes).
    void Drive();

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Ref<Canvas>>& All();

    void EngineEnable() override;
    void EngineDisable() override;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class CanvasMatchMode { MatchWidthOrHeight, Expand, Shrink };

// How many screen pixels one canvas unit is.
class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    CanvasMatchMode screenMatchMode = CanvasMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height
    float referencePixelsPerUnit = 100;

    static void Describe(TypeBuilder<CanvasScaler>& t);
    float ComputeScale(int screenWidth, int screenHeight) const;
};

// A group setting for a subtree: alpha multiplied down the hierarchy, whether its
// selectables are interactable, and whether its graphics catch pointer hits at all.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(TypeBuilder<CanvasGroup>& t);
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    // The product of the enabled groups' alphas from `o` up.
    static float AlphaOf(const Object& o);
    // False when an enabled group from `o` up is not interactable.
    static bool InteractableAt(const Object& o);
    // False when an enabled group from `o` up lets hits through.
    static bool BlocksRaycastsAt(const Object& o);
};

}  // namespace engine
