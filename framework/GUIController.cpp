/*
 * Keeps the list of live GUI objects and the dictionary from scene objects to buttons, and carries
 * input to the buttons. A screen point becomes a ray, the ray a scene object, and the object is
 * looked up in the dictionary to find the button whose event runs. The list serves the passes over
 * all objects: camera changes, language changes and the layout check. Callbacks may create or
 * destroy GUI objects, so the code that runs them works on copies or holds its own shared pointer.
 */
#include "framework/GUIController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Automation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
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
    // Only the references are dropped; Destroy is not called on the objects, so returning their
    // quads to the pools is a separate step of a restart.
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
    // The dictionary takes its copy before the pointer is moved into the list below. A button
    // without a scene object still joins the list and follows the camera, but no event can find
    // it.
    if (sceneObject) objectsDictionary.Set(sceneObject, button);
    objects.push_back(std::move(button));
}

void GUIController::Remove(const GUIObject* object) {
    // Compares addresses, so a method can pass its own this. At most one entry goes, the others
    // keep their creation order, and an unknown object changes nothing.
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == object; });
    if (it != objects.end()) objects.erase(it);
}

void GUIController::Remove(Ref<Object> sceneObject, const GUIObject* object) {
    // A null scene object ends the call before either registry is touched.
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

// A substring test, case-sensitive: "GUIButtonAlpha" and "MyGUIButton2" pass, "guibutton" does
// not.
bool GUIController::IsButtonName(const std::string& name) { return name.find("GUIButton") != std::string::npos; }

RaycastHit3D GUIController::RaycastButton(Vec2 screenPosition, float distance) {
    auto cam = Camera::Main();
    if (!cam) return {};
    Ray ray = cam->ScreenPointToRay(screenPosition);
    RaycastHit3D hit = Physics3D::Raycast(ray.origin, ray.direction, distance);
    // Only the hit returned by the ray cast is examined. A collider with another name in front of
    // a button therefore blocks it, and the ray is not continued behind it.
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
    // The name is copied before the event, so the log line can still be written if the callback
    // destroys the object.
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
    // Set before the dispatch, so the press counts as held even when no button is found or its
    // callback fails.
    isButtonDown = true;
    Dispatch(sceneObject, [](GUIButton& b) { b.ButtonDown(); });
}

void GUIController::OnOver(Ref<Object> sceneObject) {
    if (!isButtonDown) return;
    Dispatch(sceneObject, [](GUIButton& b) { b.ButtonDownOver(); });
}

void GUIController::OnButtonUp() {
    // Cleared before the callbacks run, so a hover event sent from one of them is ignored.
    isButtonDown = false;
    // The buttons of this moment; one removed by an earlier release callback is skipped.
    std::vector<std::pair<Ref<Object>, std::shared_ptr<GUIButton>>> buttons(objectsDictionary.begin(),
                                                                            objectsDictionary.end());
    for (auto& [object, button] : buttons) {
        // The pointer is compared as well as the key: if a callback has put a new button under the
        // same object, the old one is skipped, and the new one gets no release because it is not
        // in the copy.
        auto* still = objectsDictionary.Find(object);
        if (still && *still == button) button->ButtonUp();
    }
}

std::pair<Ref<Object>, Ref<TextMesh>> GUIController::CreateText() {
    Ref<Object> o = GamePullController::CreateText();
    // If the pool gives no object, both halves of the pair are null.
    return {o, o ? o->GetComponent<TextMesh>() : Ref<TextMesh>()};
}

float GUIController::width() { return float(Screen::Width()); }

// The layout check's GUI pictures and buttons: the box of each shown quad on the screen
// through the main camera, in the drawing order of distance (nearer on top). Texts are
// the 3D texts the renderer reports.
void GUIController::AddLayoutItems(std::vector<engine::Automation::LayoutItem>& out) {
    using Item = engine::Automation::LayoutItem;
    Ref<Camera> cam = Camera::Main();
    if (!cam) return;
    const Vec3 eye = cam->transform().Position(), forward = cam->transform().Forward();
    for (const auto& o : objects) {
        if (!o || dynamic_cast<const framework::GUIText*>(o.get())) continue;
        const Ref<Object>& so = o->_sceneObject;
        if (!so || !so->ActiveInHierarchy()) continue;
        auto r = so->GetComponent<Renderer>();
        if (!r || !r->IsShown()) continue;
        const auto& material = r->CurrentMaterial();
        // A material without "_Color" counts as opaque.
        const float alpha = material && material->HasProperty("_Color") ? o->color().a : 1.0f;
        const bool button = dynamic_cast<const framework::GUIButton*>(o.get()) != nullptr;
        // Buttons stay in the check at lower opacity than pictures: at alpha 0.3 a button is
        // listed and a picture is not, while at 0.04 both are left out.
        if (alpha < 0.05f || (!button && alpha < 0.5f)) continue;
        // The quad's own corners (its box in the world grows with the camera's turn).
        Bounds local = r->LocalBounds();
        const Mat4& m = so->transform().LocalToWorld();
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        // The three low bits of i choose the signs of x, y and z. For i = 5, binary 101, the
        // corner is +x, -y, +z, so 0 to 7 covers each corner once.
        for (int i = 0; i < 8; ++i) {
            Vec3 c = local.center + Vec3((i & 1) ? local.extents.x : -local.extents.x,
                                         (i & 2) ? local.extents.y : -local.extents.y,
                                         (i & 4) ? local.extents.z : -local.extents.z);
            Vec3 p = cam->WorldToScreenPoint(Vec3(m * Vec4(c, 1)));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        Bounds b = r->WorldBounds();
        // The distance along the view direction is negated so that a larger value means nearer: a
        // quad 4 m ahead gets -4 and lies above one at 10 m with -10.
        out.push_back({button ? Item::Button : Item::Cover, so.Get(), engine::Rect{x0, y0, x1 - x0, y1 - y0},
                       -double(glm::dot(b.center - eye, forward)), {}, nullptr});
    }
}

}  // namespace Ostrevane
