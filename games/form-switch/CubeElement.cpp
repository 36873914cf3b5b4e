/*
 * Runs one path cube through its life: hidden and inert at creation, animated in at start,
 * optionally given a door, and finally animated out and destroyed. The collider is on only while a
 * door waits to be passed, and the door's material is found through whichever shape object is
 * active. A door must therefore be activated after creation, which switches all shapes and the
 * collider off.
 */
#include "games/form-switch/CubeElement.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/tween/Tween.h"
#include "games/form-switch/GameManager.h"
#include "games/form-switch/Util.h"

namespace Torvanel::Cantreth {

using namespace engine;

void CubeElement::Describe(TypeBuilder<CubeElement>& t) {
    t.Field("isRightCube", &CubeElement::isRightCube);
    t.Field("SPHERE", &CubeElement::SPHERE).Required();
    t.Field("RECTANGLE", &CubeElement::RECTANGLE).Required();
    t.Field("TRIANGLE", &CubeElement::TRIANGLE).Required();
    t.Field("trace1", &CubeElement::trace1);
    t.Field("trace2", &CubeElement::trace2);
    t.Field("isScale", &CubeElement::isScale);
    t.Field("timeAnimCubePosition", &CubeElement::timeAnimCubePosition);
    t.Field("timeAnimCubeScale", &CubeElement::timeAnimCubeScale);
    t.Field("decalY", &CubeElement::decalY);
    t.Field("shape", &CubeElement::shape, ShapeNames());
    t.Field("gameManager", &CubeElement::gameManager);
    t.Method("activateElement", &CubeElement::activateElement);
    t.Method("DORotateElement", &CubeElement::DORotateElement);
    t.Method("DOShapeSelected", &CubeElement::DOShapeSelected);
    t.Method("DODesactivateShapes", &CubeElement::DODesactivateShapes);
}

void CubeElement::EngineCreate() {
    // Whatever the scene data left switched on, a cube begins without a door.
    DODesactivateShapes();
    gameManager = FindObjectOfType<GameManager>();
    if (auto c = object().GetComponent<Collider3D>()) c->SetEnabled(false);
    for (auto* list : {&trace1, &trace2})
        for (auto& o : *list)
            if (o) o->SetActive(false);
    // It grows in from nothing when it starts; until then it shows nothing.
    if (isScale) transform().SetLocalScale(Vec3(0));
}

void CubeElement::EngineStart() { DOAnimIn(nullptr); }

// TRIANGLE is the fallback and is not tested for being active, so a cube with no door yields the
// triangle's renderer if it has one.
Ref<MeshRenderer> CubeElement::currentRenderer() const {
    Ref<Object> on = SPHERE && SPHERE->ActiveSelf()         ? SPHERE
                     : RECTANGLE && RECTANGLE->ActiveSelf() ? RECTANGLE
                                                            : TRIANGLE;
    if (!on) return {};
    return on->GetComponentInChildren<MeshRenderer>(true);
}

std::shared_ptr<Material> CubeElement::currentMaterial() const {
    auto r = currentRenderer();
    return r ? r->material() : nullptr;
}

void CubeElement::activateElement() {
    const float r = Util::GetRandomNumber(0.0f, 100.0f);
    // A draw of 50 is not below 33 but is below 66, so it picks RECTANGLE.
    Ref<Object> door = r < 33 ? SPHERE : r < 66 ? RECTANGLE : TRIANGLE;
    if (door) door->SetActive(true);
    if (auto c = object().GetComponent<Collider3D>()) c->SetEnabled(true);
    // The colour comes last, because currentMaterial() finds the new door only once its shape is
    // active.
    if (auto m = currentMaterial(); m && gameManager) m->SetColor(gameManager->GetRandomShapeColor());
}

void CubeElement::DORotateElement() {
    for (auto& s : Shapes()) {
        if (!s) continue;
        const Vec3 e = s->transform().LocalEulerAngles();
        // The angle is set, not added, so calling this twice still leaves 90 degrees.
        s->transform().SetLocalEulerAngles({e.x, 90, e.z});
    }
}

void CubeElement::DOShapeSelected() {
    // With the collider off, the passed door no longer acts as a trigger; its shape stays visible
    // in the new colour.
    if (auto c = object().GetComponent<Collider3D>()) c->SetEnabled(false);
    if (auto m = currentMaterial(); m && gameManager) m->SetColor(gameManager->goodShapeColor);
}

void CubeElement::DODesactivateShapes() {
    for (auto& s : Shapes())
        if (s) s->SetActive(false);
}

void CubeElement::ActivateTrace(int num, bool isTrace1) {
    auto& list = isTrace1 ? trace1 : trace2;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (num < 0 || size_t(num) >= list.size() || !list[size_t(num)]) return;
    list[size_t(num)]->SetActive(true);
}

// With isScale on, two tweens run and isCompleted is called once by each, so it must tolerate a
// second call.
void CubeElement::DOAnimIn(std::function<void()> isCompleted) {
    if (isScale) {
        transform().SetLocalScale(Vec3(0));
        auto t = Tweens::Scale(object(), 1.0f, timeAnimCubeScale);
        // The callback is copied here because the move tween below still needs it.
        if (isCompleted) t.OnComplete(isCompleted);
    }
    // From(true) makes decalY an offset for the starting point: a cube placed at y 0 with decalY 2
    // travels from 2 down to 0.
    auto t = Tweens::MoveY(object(), decalY, timeAnimCubePosition).From(true);
    if (isCompleted) t.OnComplete(std::move(isCompleted));
}

void CubeElement::DOAnimOut(std::function<void()> isCompleted) {
    if (isScale) {
        auto t = Tweens::Scale(object(), 0.0f, timeAnimCubeScale);
        if (isCompleted) t.OnComplete(isCompleted);
    }
    // The target is measured from the height at this moment, so 0 with decalY 2 sinks to -2. A
    // call during the drop-in would count from the height reached so far.
    auto t = Tweens::MoveY(object(), transform().Position().y - decalY, timeAnimCubePosition);
    if (isCompleted) t.OnComplete(std::move(isCompleted));
}

void CubeElement::DOAnimOut(float waitTIme) {
    Tweens::DelayedCall(
        object(), waitTIme,
        [self = Ref<CubeElement>(this)] {
            // The cube may have been destroyed during the wait.
            if (!self) return;
            self->DOAnimOut([obj = Ref<Object>(&self->object())] {
                // Both tweens can end here. The first to finish destroys the cube, and the
                // BeingDestroyed test keeps the second from doing it again.
                if (obj && !obj->BeingDestroyed()) Destroy(obj);
            });
        },
        true);
}

}  // namespace Torvanel::Cantreth
