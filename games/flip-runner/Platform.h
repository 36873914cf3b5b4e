// One platform of the row: a ceiling, a floor and a middle block, each under a parent
// that the platform moves. A platform waits closed, opens to its own heights when the
// runner comes within 20 units, closes again once the runner is a unit past it, and is
// switched off (and placed again at the front by the manager) once the runner has left
// it far behind.
//
// The blocks under the parents are scene data (data/templates/flip-runner/Platform.json):
// their inner faces lie 25 units inside their parents, so closed blocks meet at y = 0.
#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "engine/render/MeshRenderer.h"
#include "games/flip-runner/PlatformPositions.h"

namespace Torvanel::Ombrastel {

class GameManager;
class Player;

class Platform : public engine::Component {
public:
    int num = 0;  // placement index - 15, which is also its world x
    engine::Ref<engine::MeshRenderer> platformTopRenderer;
    engine::Ref<engine::MeshRenderer> platformCenterRenderer;
    engine::Ref<engine::MeshRenderer> platformBottomRenderer;
    engine::Ref<engine::Object> platformTopParent;
    engine::Ref<engine::Object> platformCenterParent;
    engine::Ref<engine::Object> platformBottomParent;
    PlatformPositions platformPosition;
    engine::Ref<GameManager> gameManager;
    engine::Ref<Player> player;

    static void Describe(engine::TypeBuilder<Platform>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDumpState(engine::json& fields) const override;

    // |runner's x - platform's x| (infinite without a runner).
    float distance() const;
    // The default heights and the closed pose.
    void ResetPos();
    void Init(int num, engine::Color c, const PlatformPositions& heights);
    // Numbers, names, places and colours the platform; before the run it plays the intro,
    // during the run it starts its routines at once (and says so).
    bool InitWithoutRoutine(int num, engine::Color c, const PlatformPositions& heights);
    // The opening and recycling routines (restarted when they already run).
    void StartRoutine();

    void AnimOpen();
    void AnimClose();
    // Every block leaves after `delay`; then `isFinished(num)` and the platform goes off.
    void AnimOut(float delay, std::function<void(int)> isFinished);

    engine::Routine _Start();
    engine::Routine _DespawnCheck();

private:
    float RunnerX() const;
    float Y(const engine::Ref<engine::Object>& parent) const;
    void SetY(const engine::Ref<engine::Object>& parent, float y);
};

}  // namespace Torvanel::Ombrastel
