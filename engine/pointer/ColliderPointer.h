// Pointer events on colliders: the primary pointer (mouse button 0, touch 0) picked
// through the main camera against 3D colliders (a ray) and 2D colliders (the point where
// the ray meets the plane z = 0); only the nearest hit receives events.
//
//   class Tile : public engine::Component, public engine::ColliderPointerListener {
//       void EngineMouseDown() override { ... }   // pressed on this collider
//       void EngineMouseDrag() override { ... }   // every frame while held after that down
//       void EngineMouseUp() override { ... }     // released, wherever the pointer is
//   };
//
// Events go to the enabled components of the collider's object that implement the
// interface, in frame step 4 after the UI's pointer events. Triggers are picked too. Raw
// input is not consumed: a press on a button over a collider reaches both.
#pragma once

#include "engine/core/Core.h"

namespace engine {

class ColliderPointerListener {
public:
    virtual ~ColliderPointerListener() = default;
    virtual void EngineMouseDown() {}
    virtual void EngineMouseDrag() {}
    virtual void EngineMouseUp() {}
    // Released over the collider that got the down.
    virtual void EngineMouseUpAsButton() {}
    virtual void EngineMouseEnter() {}
    virtual void EngineMouseOver() {}
    virtual void EngineMouseExit() {}
};

namespace ColliderPointer {
// Joins the frame loop and gives the driver's `click` the screen centre of colliders.
void Install();
// The object of the nearest collider under a screen point (pixels, lower-left origin).
Ref<Object> Pick(const Vec2& screen);
void Reset();
}  // namespace ColliderPointer

}  // namespace engine
