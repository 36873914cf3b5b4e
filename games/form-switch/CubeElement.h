// One cube of the path. It drops and grows in when it starts, may carry a door (one of
// its three shape objects, with the cube's trigger switched on), and sinks and shrinks
// away a little after the piece has reached it, then goes.
//
//   auto cube = gameManager->InstantiateCube(x, z);
//   cube->activateElement();        // a door of a random shape and colour
//   cube->DOAnimOut(0.15f);         // leaves 0.15 s from now (unscaled)
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "games/form-switch/Shape.h"

namespace Torvanel::Cantreth {

class GameManager;

class CubeElement : public engine::Component {
public:
    // ---- scene data ----
    bool isRightCube = false;  // set by the generator: true on a run along z
    engine::Ref<engine::Object> SPHERE, RECTANGLE, TRIANGLE;  // the door shapes
    std::vector<engine::Ref<engine::Object>> trace1, trace2;  // trace marks, off
    bool isScale = true;
    float timeAnimCubePosition = 0.3f;
    float timeAnimCubeScale = 0.3f;
    float decalY = 2;

    // ---- state ----
    SHAPE shape = SHAPE::SPHERE;  // the door's shape, set by the door object as it comes on
    engine::Ref<GameManager> gameManager;

    static void Describe(engine::TypeBuilder<CubeElement>& t);
    void EngineCreate() override;
    void EngineStart() override;

    // The renderer of the door shape that is on (sphere, else rectangle, else triangle)
    // and its own material.
    engine::Ref<engine::MeshRenderer> currentRenderer() const;
    std::shared_ptr<engine::Material> currentMaterial() const;

    // A door of a random shape (a third each), its trigger on, a colour of the doors'.
    void activateElement();
    // The three door shapes a quarter turn about the vertical, for a run along z.
    void DORotateElement();
    // The door was passed in its shape: trigger off, the good colour.
    void DOShapeSelected();
    void DODesactivateShapes();
    // Element num of trace1 (or trace2) on; an index past the list does nothing.
    void ActivateTrace(int num, bool isTrace1);

    // In: grows from nothing and drops from decalY above its place. Out: shrinks and
    // sinks by decalY. Each tween calls isCompleted (when given) at its end.
    void DOAnimIn(std::function<void()> isCompleted);
    void DOAnimOut(std::function<void()> isCompleted);
    // Out after waitTIme unscaled seconds, then the cube is destroyed.
    void DOAnimOut(float waitTIme);

private:
    std::vector<engine::Ref<engine::Object>> Shapes() const { return {SPHERE, RECTANGLE, TRIANGLE}; }
};

}  // namespace Torvanel::Cantreth
