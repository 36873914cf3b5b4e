// GUIController: the registry of every live GUI object (in creation order) and of every
// button under its scene object, and the last step of the click dispatch. It re-lays out
// the pixel-anchored objects when the camera moves or zooms, relabels the texts when the
// language changes, and turns "this scene object was clicked, pressed, hovered or
// released" into the button's event, logging instead of failing.
//
// The input chain: SlideController reports pointer events in screen pixels to the game's
// static handlers (GameController.h); those find the button under the pointer
// (RaycastButton) and call OnClick / OnButtonDown / OnOver (scene object) or OnButtonUp.
//
// The game creates a new controller when it is created (Create), which drops every
// registration of the previous game.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Automation.h"
#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/TextMesh.h"
#include "framework/IUpdatable.h"
#include "framework/InsertionMap.h"

namespace framework {
class GUIObject;
class GUIButton;
}  // namespace framework

namespace Ostrevane {

class GUIController : public framework::IUpdatable {
public:
    static inline float layer = 29;  // height of the world-space GUI plane
    static constexpr int version = 2;
    static inline std::shared_ptr<GUIController> instance;
    static inline float GUIBackgroundWidth = 1080;  // reference width of scaled pixel values
    static inline std::vector<std::shared_ptr<framework::GUIObject>> objects;
    static inline framework::InsertionMap<engine::Ref<engine::Object>, std::shared_ptr<framework::GUIButton>>
        objectsDictionary;
    static inline bool isButtonDown = false;

    // A new controller: the instance, empty registrations, no press held.
    static std::shared_ptr<GUIController> Create();
    void Update(float deltaTime) override { (void)deltaTime; }

    static void Add(std::shared_ptr<framework::GUIObject> object);
    // A button under its scene object (a second button under the same object replaces
    // the first in the map), then in the object list.
    static void Add(engine::Ref<engine::Object> sceneObject, std::shared_ptr<framework::GUIButton> button);
    static void Remove(const framework::GUIObject* object);
    static void Remove(engine::Ref<engine::Object> sceneObject, const framework::GUIObject* object);

    // Every object re-placed from its anchored sides and re-sized from its pixel size.
    static void OnCameraUpdate();
    // Every text relabelled, in creation order.
    static void OnLanguageChange();

    // Casts a ray from the main camera through the screen point (pixels, lower-left
    // origin), up to 200 m, and clicks the button it hits, if any.
    static void OnClick(engine::Vec2 screenPosition);
    // Dispatch to the button registered under the scene object; a failure (an
    // unregistered object, a failing callback) is logged as "<name> Error <what>".
    static void OnClick(engine::Ref<engine::Object> sceneObject);
    static void OnButtonDown(engine::Ref<engine::Object> sceneObject);
    // Only while a press is held: the button's hover callback.
    static void OnOver(engine::Ref<engine::Object> sceneObject);
    // Clears the press and releases every registered button (those of this moment).
    static void OnButtonUp();

    // A text object from the pool, unregistered: its object and its 3D text.
    static std::pair<engine::Ref<engine::Object>, engine::Ref<engine::TextMesh>> CreateText();
    static float width();  // the screen width in pixels

    // The nearest collider under a screen point through the main camera, within
    // `distance` metres, when its object's name contains "GUIButton"; no hit otherwise.
    static engine::RaycastHit3D RaycastButton(engine::Vec2 screenPosition, float distance);
    // True when the name marks a click target.
    static bool IsButtonName(const std::string& name);
    // The layout check's items (engine/core/Automation.h): the shown pictures and buttons.
    static void AddLayoutItems(std::vector<engine::Automation::LayoutItem>& out);
};

}  // namespace Ostrevane
