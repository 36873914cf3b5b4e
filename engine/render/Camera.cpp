/*
 * Tracks enabled cameras and converts points between world, viewport and screen space. Enabling
 * and disabling maintain one shared registry, from which AllCameras makes a list ordered by depth
 * and Main picks the tagged camera. Conversions meet in viewport space, where 0 to 1 spans the
 * camera's part of the screen and z carries the view depth. Rays join two such points, and the
 * rectangle helpers at the end intersect those rays with a plane.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> r;
    return r;
}

// Lists the sibling indices from the root down, so comparing keys gives depth-first scene order: a
// parent {2} comes before its child {2, 0}, which comes before the next root {3}.
std::vector<int> SceneOrderKey(const Object& o) {
    std::vector<int> key;
    const Object* cur = &o;
    while (cur->ParentPtr()) {
        key.push_back(cur->SiblingIndex());
        cur = cur->ParentPtr();
    }
    auto roots = World::Get().AllRootsInOrder();
    // A root that is not found gets the index roots.size() and so sorts after those that are.
    int ri = int(std::find(roots.begin(), roots.end(), cur) - roots.begin());
    key.push_back(ri);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

bool ComesBeforeInScene(const Object& a, const Object& b) { return SceneOrderKey(a) < SceneOrderKey(b); }

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("clearFlags", &Camera::clearFlags, {"SolidColor", "Depth", "Nothing"});
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("rect", &Camera::rect);
}

void Camera::EngineEnable() {
    auto& r = Registry();
    Ref<Camera> self(this);
    // The search keeps a camera that is enabled twice from being listed twice.
    if (std::find(r.begin(), r.end(), self) == r.end()) r.push_back(self);
}

void Camera::EngineDisable() {
    auto& r = Registry();
    Ref<Camera> self(this);
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Ref<Camera>& c) { return !c || c == self; }), r.end());
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<Camera>& c) { return !c; }), r.end());
    std::vector<Ref<Camera>> out;
    for (auto& c : r)
        if (c->IsActiveAndEnabled() && !c->BeingDestroyed()) out.push_back(c);
    // Cameras of equal depth on the same object compare as equal, and the stable sort keeps them
    // in registry order.
    std::stable_sort(out.begin(), out.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return ComesBeforeInScene(a->object(), b->object());
    });
    return out;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> best;
    for (auto& c : Registry()) {
        Camera* p = c.Get();
        if (!p || !p->IsActiveAndEnabled() || !p->object().CompareTag("MainCamera")) continue;
        // Depth plays no part here: among tagged cameras, the first in scene order wins, whatever
        // order they were enabled in.
        if (!best || ComesBeforeInScene(p->object(), best->object())) best = c;
    }
    return best;
}

Rect Camera::PixelRect() const {
    float W = float(Screen::Width()), H = float(Screen::Height());
    Rect r = rect;
    // The edges are clamped, not the size: x = -0.25 with width 1 spans 0 to 0.75, which is 600
    // pixels on an 800-pixel screen.
    float x0 = Clamp01(r.x), y0 = Clamp01(r.y), x1 = Clamp01(r.x + r.width), y1 = Clamp01(r.y + r.height);
    return {x0 * W, y0 * H, std::max(0.0f, x1 - x0) * W, std::max(0.0f, y1 - y0) * H};
}

float Camera::Aspect() const {
    Rect p = PixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // Scale never affects the view.
    Mat4 camToWorld = TRS(t.Position(), t.Rotation(), Vec3(1));
    return glm::inverse(camToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps far beyond near, as the projection divides by their difference.
    float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    // The tangent of half the angle breaks down towards 180 degrees, and a perspective near plane
    // must be above zero.
    return glm::perspectiveLH_NO(glm::radians(Clamp(fieldOfView, 1e-3f, 179.0f)), Aspect(), std::max(n, 1e-4f), f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 view = ViewMatrix() * Vec4(world, 1);
    Vec4 clip = ProjectionMatrix() * view;
    float w = orthographic ? 1.0f : clip.w;
    if (std::abs(w) < 1e-12f) w = 1e-12f;
    Vec3 ndc = Vec3(clip) / w;
    // z is the view depth, not the projected one, so ViewportToWorldPoint can reverse the
    // conversion; it is negative behind the camera.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, view.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    Rect p = PixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    Rect p = PixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    Vec3 local;
    if (orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, v.z};
    } else {
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The visible half-height grows with depth: at 90 degrees t is 1, so with aspect 1 and
        // depth 10 the viewport corner (1, 1) lies at local (10, 10, 10).
        local = {nx * t * Aspect() * v.z, ny * t * v.z, v.z};
    }
    const Transform& tr = transform();
    // Scale is left out, matching ViewMatrix; otherwise the round trip would not return to the
    // same point.
    return tr.Position() + tr.Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vec2& v) const {
    // The ray starts on the near plane, so hit distances count from there and not from the
    // camera's position.
    Vec3 a = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    Vec3 b = ViewportToWorldPoint({v.x, v.y, farClipPlane});
    return {a, SafeNormalize(b - a)};
}

Ray Camera::ScreenPointToRay(const Vec2& s) const {
    Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

bool Camera::Sees(const Bounds& b) const {
    // Gribb-Hartmann planes of the clip matrix; a box is out when it lies wholly
    // outside one plane.
    Mat4 m = glm::transpose(ViewProjection());
    Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const Vec4& p : planes) {
        Vec3 n(p);
        // r is the reach of the box along the plane's normal. The planes are not normalised, which
        // is fine because only the sign of d + r counts. A box near a corner can pass all six
        // tests while out of view, so true means possibly visible.
        float r = b.extents.x * std::abs(n.x) + b.extents.y * std::abs(n.y) + b.extents.z * std::abs(n.z);
        float d = glm::dot(n, b.center) + p.w;
        if (d + r < 0) return false;
    }
    return true;
}

void Camera::EngineDumpState(json& f) const {
    f["orthographicSize"] = JsonFloat(orthographicSize);
    f["fieldOfView"] = JsonFloat(fieldOfView);
    f["position"] = JsonVec(transform().Position());
    f["clearColor"] = JsonColor(backgroundColor);
    f["enabled"] = Enabled();
    f["isMain"] = Camera::Main().Get() == this;
}

// Works on the rectangle's endless plane, so points beyond its edges succeed too. world is written
// only on success.
bool ScreenPointToWorldPointInRectangle(const Transform& rect, const Vec2& screen, const Camera* camera, Vec3& world) {
    Ray ray;
    // Without a camera, screen pixels are taken as world x and y, with a ray along +z from far in
    // front.
    if (camera) ray = camera->ScreenPointToRay(screen);
    else ray = {{screen.x, screen.y, -1e6f}, {0, 0, 1}};
    Vec3 n = rect.Forward();
    float denom = glm::dot(n, ray.direction);
    // A ray parallel to the plane has no single crossing point, and t would divide by zero.
    if (std::abs(denom) < 1e-8f) return false;
    float t = glm::dot(rect.Position() - ray.origin, n) / denom;
    world = ray.GetPoint(t);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const Transform& rect, const Vec2& screen, const Camera* camera, Vec2& local) {
    Vec3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, w)) return false;
    Vec3 l = rect.InverseTransformPoint(w);
    local = {l.x, l.y};
    return true;
}

}  // namespace engine
