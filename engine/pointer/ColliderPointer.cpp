/*
 * Turns mouse input into enter, over, exit, down, drag and up calls on the components of the
 * object under the pointer. Frame, registered by Install, picks once per run and compares the
 * result with two remembered references: the object hovered last time and the object that took the
 * press. Hover calls go out before button calls within a run. Reset drops both references, so the
 * next run starts with nothing hovered or pressed.
 */
#include "engine/pointer/ColliderPointer.h"

#include <cmath>

#include "engine/core/Systems.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
struct State {
    Ref<Object> hovered;
    Ref<Object> pressed;
};
State& S() {
    static State s;
    return s;
}

template <class F>
void Send(const Ref<Object>& target, const char* what, F&& call) {
    Object* o = target.Get();
    if (!o || !o->ActiveInHierarchy()) return;
    // A handler may destroy objects or change the component list, so the loop walks a copy made of
    // references and checks each again just before its call.
    std::vector<Ref<Component>> comps;
    for (auto& c : o->Components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (auto* l = dynamic_cast<ColliderPointerListener*>(c)) Guarded(c, what, [&] { call(*l); });
    }
}

void Frame() {
    auto& s = S();
    Vec2 pos = Input::MousePosition();
    Ref<Object> hit = ColliderPointer::Pick(pos);
    if (!(hit == s.hovered)) {
        Send(s.hovered, "EngineMouseExit", [](ColliderPointerListener& l) { l.EngineMouseExit(); });
        // Stored between the two calls; when the pointer moves to empty space, hit is null and the
        // enter call does nothing.
        s.hovered = hit;
        Send(hit, "EngineMouseEnter", [](ColliderPointerListener& l) { l.EngineMouseEnter(); });
    } else if (hit) {
        Send(hit, "EngineMouseOver", [](ColliderPointerListener& l) { l.EngineMouseOver(); });
    }
    if (Input::GetMouseButtonDown(0)) {
        // A press on empty space stores null, so the later drag and up branches are skipped
        // although the button is held.
        s.pressed = hit;
        Send(hit, "EngineMouseDown", [](ColliderPointerListener& l) { l.EngineMouseDown(); });
    } else if (Input::GetMouseButton(0) && s.pressed) {
        Send(s.pressed, "EngineMouseDrag", [](ColliderPointerListener& l) { l.EngineMouseDrag(); });
    }
    if (Input::GetMouseButtonUp(0) && s.pressed) {
        Ref<Object> was = s.pressed;
        // Cleared before the handlers run, with the target kept in was. After a press on A and a
        // release over B, A gets the up but not the up-as-button.
        s.pressed.Reset();
        Send(was, "EngineMouseUp", [](ColliderPointerListener& l) { l.EngineMouseUp(); });
        if (was == hit) Send(was, "EngineMouseUpAsButton", [](ColliderPointerListener& l) { l.EngineMouseUpAsButton(); });
    }
}

std::optional<Vec2> ColliderScreenPoint(const Object& o) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return std::nullopt;
    Vec3 centre;
    if (auto c3 = o.GetComponent<Collider3D>()) {
        centre = c3->WorldBounds().center;
    } else if (auto c2 = o.GetComponent<Collider2D>()) {
        Vec2 c = c2->Bounds().Center();
        centre = {c.x, c.y, o.transform().Position().z};
    } else {
        return std::nullopt;
    }
    Vec3 p = cam->WorldToScreenPoint(centre);
    // A negative z is a view depth behind the camera, where no screen point can be clicked.
    if (p.z < 0) return std::nullopt;
    return Vec2(p.x, p.y);
}
}  // namespace

namespace ColliderPointer {

Ref<Object> Pick(const Vec2& screen) {
    Ref<Camera> cam = Camera::Main();
    if (!cam) return {};
    Ray ray = cam->ScreenPointToRay(screen);
    Ref<Object> best;
    // Infinity lets any plane crossing win when the 3D ray hits nothing.
    float bestDistance = INFINITY;
    if (auto hit = Physics3D::Raycast(ray.origin, ray.direction, cam->farClipPlane)) {
        best = Ref<Object>(&hit.object());
        bestDistance = hit.distance;
    }
    // A ray almost parallel to z = 0 would divide by nearly zero. Otherwise, an origin z of -10
    // and a direction z of 1 give t = 10, which loses to a 3D hit at 8; on a tie the 3D hit stays.
    if (std::fabs(ray.direction.z) > 1e-6f) {
        float t = -ray.origin.z / ray.direction.z;
        if (t >= 0 && t < bestDistance) {
            Vec3 p = ray.GetPoint(t);
            if (auto c = Physics2D::OverlapPoint({p.x, p.y})) best = Ref<Object>(&c->object());
        }
    }
    return best;
}

void Reset() { S() = State{}; }

void Install() {
    static bool done = false;
    if (done) return;
    done = true;
    Systems::Add(Stage::PointerEvents, 50, "collider pointer events", Frame);
    Automation::AddScreenPointProvider(20, ColliderScreenPoint);
}

}  // namespace ColliderPointer
}  // namespace engine
