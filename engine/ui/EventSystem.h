// The UI event system: hit testing, pointer-event dispatch, the selection, the
// pointer-over-UI test and the global switch for UI input.
//
// Hits: among the enabled graphics that are raycast targets, under canvas groups that
// block raycasts and inside their masks, the topmost one takes the pointer: overlay
// canvases above camera and world canvases, then the higher sort order, then the
// later one in drawing order (later siblings draw on top).
//
// A scene may carry an EventSystem component: while none of them is enabled (and at
// least one exists), no UI element reacts to the pointer. Raw input is never consumed:
// game code reading touches, the mouse or keys sees every press, and uses
// IsPointerOverUI to ignore presses that begin over the interface.
//
//   if (Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverUI(-1)) Jump();
//   eventSystem->SetEnabled(false);   // every UI element ignores the pointer
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
public:
    // Drag threshold in screen pixels.
    float dragThreshold = 10;

    static void Describe(TypeBuilder<EventSystem>& t);

    // The first enabled event system of the scene, or none.
    static Ref<EventSystem> Current();
    // False while the scene has event systems and none is enabled.
    static bool InputEnabled();

    // True when the pointer (-1 the mouse, 0 the first touch) is over a UI element that
    // takes hits. A touch id with no touch down this frame is never over anything.
    static bool IsPointerOverUI(int pointerId = -1);
    static Ref<Object> Selected();
    static void SetSelected(Ref<Object> o);

    // The topmost graphic's object at a screen point (pixels, lower-left origin).
    static Ref<Object> Raycast(const Vec2& screen);
    // Every graphic hit at the point, topmost first.
    static std::vector<Ref<Graphic>> RaycastAll(const Vec2& screen);

    // Graphics in drawing order, canvas by canvas (used by hit tests and the drawing).
    struct DrawEntry {
        Graphic* graphic;
        const class Canvas* canvas;  // the canvas whose sort order it draws by
        int layer;                   // 0 camera and world canvases, 1 overlay
        int sortingOrder;
        int index;                   // drawing order within the frame
    };
    static std::vector<DrawEntry> DrawOrder();

    void EngineCreate() override;
    void EngineDestroy() override;
};

namespace UI {
// Frame step 4: sends this frame's pointer events (the UI module installs it).
void ProcessPointerEvents();
// Clears the pointer state (between tests and runs).
void ResetPointerState();
}  // namespace UI

}  // namespace engine
