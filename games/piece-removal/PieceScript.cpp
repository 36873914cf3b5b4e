#include "games/piece-removal/PieceScript.h"

#include <cmath>

namespace Kestrune {

using namespace engine;

void PieceScript::Describe(TypeBuilder<PieceScript>& t) {
    t.Field("isKinematic", &PieceScript::isKinematic);
    t.Field("isRayOn", &PieceScript::isRayOn);
    t.Field("pieceSprite", &PieceScript::pieceSprite);
    t.Field("rayPos", &PieceScript::rayPos);
    t.Field("pieceLayer", &PieceScript::pieceLayer);
    t.Field("rayHitting", &PieceScript::rayHitting);
    t.Method("DetectThePiece", &PieceScript::DetectThePiece);
    t.Method("ResetPosition", &PieceScript::ResetPosition);
}

void PieceScript::EngineCreate() {
    myBody = object().GetComponent<Body2D>();
    defaultPos = transform().LocalPosition();
    defaultRot = transform().LocalRotation();
    if (!pieceSprite && object().ChildCount() > 0) pieceSprite = object().Child(0)->GetComponent<SpriteRenderer>();
    if (!pieceSprite) pieceSprite = object().GetComponent<SpriteRenderer>();
    pieceName = object().Name();
    // One result per ray point, whatever the scene data says.
    rayHitting.resize(rayPos.size(), true);
}

bool PieceScript::IsOwn(const Collider2D& c) const {
    if (&c.object() == &object()) return true;
    return myBody && c.AttachedBody().Get() == myBody.Get();
}

void PieceScript::DetectThePiece() {
    for (size_t j = 0; j < rayPos.size() && j < rayHitting.size(); ++j) {
        if (!rayPos[j]) continue;
        Vec3 p = rayPos[j]->transform().Position();
        bool hit = false;
        // The piece's own collider never counts as support: stacked copies of one
        // template share a name, so the test is by identity.
        for (const auto& h : Physics2D::RaycastAll({p.x, p.y}, {0, -1}, kRayLength, pieceLayer)) {
            if (!h.collider || IsOwn(*h.collider)) continue;
            hit = true;
            break;
        }
        rayHitting[j] = hit;
    }
    if (rayHitting.empty()) return;
    bool all = true;
    for (bool b : rayHitting)
        if (!b) {
            all = false;
            break;
        }
    isKinematic = all;
}

void PieceScript::EngineUpdate() {
    if (isRayOn) DetectThePiece();
    if (!myBody) return;
    // Switching to kinematic brings the body to rest (the body does it on the switch).
    myBody->SetKinematic(isKinematic);
    if (std::fabs(myBody->Velocity().y) >= kLeaveSpeed) object().SetActive(false);
}

void PieceScript::ResetPosition() { transform().SetLocalPose(defaultPos, defaultRot); }

void PieceScript::Reuse(const Color& color) {
    ResetPosition();
    isRayOn = false;
    isKinematic = true;
    std::fill(rayHitting.begin(), rayHitting.end(), true);
    if (myBody) {
        // A reused piece starts at rest: it may have left play falling fast.
        myBody->SetKinematic(true);
        myBody->SetVelocity({0, 0});
        myBody->SetAngularVelocity(0);
    }
    SetColor(color);
}

void PieceScript::SetColor(const Color& color) {
    if (pieceSprite) pieceSprite->color = color;
}

Color PieceScript::GetColor() const { return pieceSprite ? pieceSprite->color : Color::White(); }

void PieceScript::EngineDumpState(nlohmann::json& out) const {
    DumpFields f(out);
    f["kinematic"] = myBody ? myBody->IsKinematic() : true;
    if (pieceSprite) f["color"] = pieceSprite->color;
}

}  // namespace Kestrune
