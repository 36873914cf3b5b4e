#include "framework/GUIController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "framework/CameraController.h"
#include "framework/GUIButton.h"
#include "framework/GUIText.h"
#include "framework/GamePullController.h"

namespace Ostrevane {

using namespace engine;
using framework::GUIButton;
using framework::GUIObject;

std::shared_ptr<GUIController> GUIController::Create() {
    instance = std::shared_ptr<GUIController>(new GUIController());
    objects.clear();
    objectsDictionary.Clear();
    isButtonDown = false;
    return instance;
}

void GUIController::Add(std::shared_ptr<GUIObject> object) {
    if (object) objects.push_back(std::move(object));
}

void GUIController::Add(Ref<Object> sceneObject, std::shared_ptr<GUIButton> button) {
    if (!button) return;
    if (sceneObject) objectsDictionary.Set(sceneObject, button);
    objects.push_back(std::move(button));
}

void GUIController::Remove(const GUIObject* object) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
    if (it != objects.end()) objects.erase(it);
}

void GUIController::Remove(Ref<Object> sceneObject, const GUIObject* object) {
    if (!sceneObject) return;
    Remove(object);
    objectsDictionary.Remove(sceneObject);
}

void GUIController::OnCameraUpdate() {
    auto list = objects;  // a snapshot keeps every wrapper alive through the pass
    for (auto& o : list) {
        o->SetPosition();
        o->SetSize();
    }
}

void GUIController::OnLanguageChange() {
    auto list = objects;
    for (auto& o : list)
        if (auto* t = dynamic_cast<framework::GUIText*>(o.get())) t->OnLanguageChange();
}

bool GUIController::IsButtonName(const std::string& name) { return name.find("GUIButton") != std::string::npos; }

RaycastHit3D GUIController::RaycastButton(Vec2 screenPosition, float distance) {
    auto cam = Camera::Main();
    if (!cam) return {};
    Ray ray = cam->ScreenPointToRay(screenPosition);
    RaycastHit3D hit = Physics3D::Raycast(ray.origin, ray.direction, distance);
    if (!hit || !IsButtonName(hit.object().Name())) return {};
    return hit;
}

void GUIController::OnClick(Vec2 screenPosition) {
    if (auto hit = RaycastButton(screenPosition, 200)) OnClick(Ref<Object>(&hit.object()));
}

namespace {
// Runs a button event of the object; any failure is logged as "<name> Error <what>".
template <class F>
void Dispatch(const Ref<Object>& sceneObject, F&& f) {
    std::string name = sceneObject ? sceneObject->Name() : std::string("null");
    try {
        auto* b = GUIController::objectsDictionary.Find(sceneObject);
        if (!b || !*b) throw std::runtime_error("no button is registered for this object");
        std::shared_ptr<GUIButton> button = *b;  // the event may unregister it
        f(*button);
    } catch (const std::exception& e) {
        Log::Error(name + " Error " + e.what());
    } catch (...) {
        Log::Error(name + " Error unknown failure");
    }
}
}  // namespace

void GUIController::OnClick(Ref<Object> sceneObject) {
    Dispatch(sceneObject, [](GUIButton& b) { b.Click(); });
}

void GUIController::OnButtonDown(Ref<Object> sceneObject) {
    isButtonDown = true;
    Dispatch(sceneObject, [](GUIButton& b) { b.ButtonDown(); });
}

void GUIController::OnOver(Ref<Object> sceneObject) {
    if (!isButtonDown) return;
    Dispatch(sceneObject, [](GUIButton& b) { b.ButtonDownOver(); });
}

void GUIController::OnButtonUp() {
    isButtonDown = false;
    // The buttons of this moment; one removed by an earlier release callback is skipped.
    std::vector<std::pair<Ref<Object>, std::shared_ptr<GUIButton>>> buttons(objectsDictionary.begin(),
                                                                            objectsDictionary.end());
    for (auto& [object, button] : buttons) {
        auto* still = objectsDictionary.Find(object);
        if (still && *still == button) button->ButtonUp();
    }
}

std::pair<Ref<Object>, Ref<TextMesh>> GUIController::CreateText() {
    Ref<Object> o = GamePullController::CreateText();
    return {o, o ? o->GetComponent<TextMesh>() : Ref<TextMesh>()};
}

float GUIController::width() { return float(Screen::Width()); }

}  // namespace Ostrevane
