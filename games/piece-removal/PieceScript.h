// One coloured piece of a block. A piece stays frozen (kinematic) while every one of
// its short downward feeler rays rests on another piece; once its rays are on (it has
// entered the support zone) and one of them touches nothing, it falls. A piece falling
// at 20 units a second or faster leaves play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Kestrune {

class PieceScript : public engine::Component {
public:
    static constexpr float kRayLength = 0.05f;
    static constexpr float kLeaveSpeed = 20.0f;

    engine::Ref<engine::Body2D> myBody;
    bool isKinematic = true;
    bool isRayOn = false;
    engine::Vec3 defaultPos{0};
    engine::Quat defaultRot{1, 0, 0, 0};
    engine::Ref<engine::SpriteRenderer> pieceSprite;
    std::string pieceName;
    std::vector<engine::Ref<engine::Object>> rayPos;
    int pieceLayer = 1 << 8;
    std::vector<bool> rayHitting;

    static void Describe(engine::TypeBuilder<PieceScript>& t);

    void EngineCreate() override;
    void EngineUpdate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    // The support test: one cast per ray point, then the kinematic flag from the results.
    void DetectThePiece();
    void ResetPosition();
    // Back to a frozen piece at rest with its rays off (a block taken from the pool).
    void Reuse(const engine::Color& color);
    void SetColor(const engine::Color& color);
    engine::Color GetColor() const;

private:
    bool IsOwn(const engine::Collider2D& c) const;
};

}  // namespace Kestrune
