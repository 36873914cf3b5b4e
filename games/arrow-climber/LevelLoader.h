// The endless level: a short stack of pooled level pieces laid out around the view. A
// piece is added above when the view's top reaches the top piece, the bottom piece goes
// back to its pool once it is far below the view, and pieces recycled below come back
// (last in, first out, at their old heights) while the arrow falls.
//
// The loader's object sits at the world origin, inactive until the first press of play:
// its start lays out the first run, and every later run lays out afresh.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "games/arrow-climber/GameManager.h"
#include "games/arrow-climber/LevelData.h"
#include "games/arrow-climber/LevelPiece.h"

namespace Brenwold {

class LevelLoader : public Singleton<LevelLoader> {
public:
    static inline const char* kLevelAsset = "level";
    static constexpr int kMinimumPieces = 3;
    // Above the top border of the piece below, the origin of the next one.
    static constexpr float kPieceGap = 2;

    std::vector<std::shared_ptr<LevelPieceModel>> levelPieceModels;
    std::vector<engine::Ref<LevelPieceController>> loadedLevelPieces;  // bottom first
    std::vector<std::pair<int, float>> recycledLevelPieces;           // (piece index, height)
    bool isInitialized = false;
    engine::Ref<TriggerDetector> topPieceBottom;
    engine::Ref<TriggerDetector> bottomPieceTop;
    engine::AssetRef<engine::Template> levelPieceTemplate;
    engine::AssetRef<engine::Template> circle1Template;
    engine::AssetRef<engine::Template> circle2Template;
    engine::AssetRef<engine::Template> circle3Template;
    engine::AssetRef<engine::Template> circle4Template;
    engine::AssetRef<engine::Template> spikeTemplate;

    static void Describe(engine::TypeBuilder<LevelLoader>& t);
    void EngineStart() override;

    // Reads the text asset "level"; false (logged, naming the asset and the key) when it
    // is missing or is not a level of at least three pieces.
    bool LoadLevelJSON();
    // Reads a level text into levelPieceModels; false with `error` as above.
    bool LoadLevelText(const std::string& text, std::string& error);

    void InitializeLevel();
    void LoadLevelPieces(const std::vector<int>& levelPieceIndices, bool loadRecycledPieces);
    void LoadNextLevelPiece();
    void LoadPreviousLevelPiece();
    int GetLastLevelPieceIndex() const;
    void RecycleBottomLevelPiece(engine::Ref<LevelPieceController> levelPiece);
    void ClearLevel();
    void RandomizeLevel();

private:
    // The piece, the four rings and the spike, in that order.
    std::vector<engine::Ref<engine::Object>> Templates() const;
    engine::Ref<engine::Object> TemplateOf(CircleModel::CircleType type) const;
    void OnGameStateChanged(GameManager::State state);
    void OnTopPieceBottom(engine::Ref<engine::Collider2D> other);
    void OnBottomPieceTop(engine::Ref<engine::Collider2D> other);
};

// The root of a template asset as the pools know it (none for a missing template).
engine::Ref<engine::Object> TemplateRoot(const engine::AssetRef<engine::Template>& tpl);

}  // namespace Brenwold
