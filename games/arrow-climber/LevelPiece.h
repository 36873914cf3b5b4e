// A laid-out level piece (one pooled template for every piece record), and the two
// small rotators of its decoration: the spike and a plain spinner.
#pragma once

#include <memory>
#include <vector>

#include "games/arrow-climber/CircleController.h"
#include "games/arrow-climber/LevelData.h"
#include "games/arrow-climber/TriggerDetector.h"

namespace Brenwold {

class SpikeController : public engine::Component {
public:
    engine::Ref<engine::Object> spikeSprite;
    engine::Ref<engine::Object> spikeShadowSprite;
    float rotationTime = 2;  // seconds per turn
    bool isClockWise = true;

    static void Describe(engine::TypeBuilder<SpikeController>& t);
    void EngineUpdate() override;
    // Keeps the shadow 0.04 right of and below the spike in world units, at any scale.
    void FixShadowPosition();
};

class Rotate : public engine::Component {
public:
    float rotationTime = 2;
    bool isClockWise = true;

    static void Describe(engine::TypeBuilder<Rotate>& t);
    void EngineUpdate() override;
};

class LevelPieceController : public engine::Component {
public:
    engine::Ref<TriggerDetector> topBorder;
    engine::Ref<engine::Object> bottomBorder;
    std::shared_ptr<LevelPieceModel> levelPieceModel;
    std::vector<engine::Ref<CircleController>> circles;
    std::vector<engine::Ref<SpikeController>> spikes;

    static void Describe(engine::TypeBuilder<LevelPieceController>& t);
    void EngineCreate() override;

    int levelPieceIndex() const { return levelPieceModel ? levelPieceModel->levelPieceIndex : -1; }
    void levelPieceIndex(int index) {
        if (levelPieceModel) levelPieceModel->levelPieceIndex = index;
    }
    void Reset();
    // Its rings (faded ones too), its spikes and itself back to their pools.
    void RecyclePiece();

private:
    void OnTopBorder(engine::Ref<engine::Collider2D> other);
};

// Degrees to turn in this frame for a spinner of `rotationTime` seconds per turn.
float SpinStep(float rotationTime, bool clockwise);

}  // namespace Brenwold
