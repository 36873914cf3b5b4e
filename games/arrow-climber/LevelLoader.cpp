/*
 * Lays level pieces one above the other and swaps them as the climb goes on. Three lists carry the
 * state: levelPieceModels holds the records in shuffled order, loadedLevelPieces the placed pieces
 * from bottom to top, recycledLevelPieces a stack of index and height for those taken away.
 * EngineStart creates the pools, reads the level and lays the first pieces before it subscribes to
 * events. From then on one trigger object brings the next piece, the other brings a recycled one
 * back, and a new run starts over with InitializeLevel.
 */
#include "games/arrow-climber/LevelLoader.h"

#include <algorithm>

#include "engine/physics2d/Body2D.h"
#include "games/arrow-climber/ArrowController.h"
#include "shared/Extensions.h"
#include "shared/ObjectPool.h"

namespace Brenwold {

using namespace engine;
namespace pool = shared::ObjectPoolExtensions;

Ref<Object> TemplateRoot(const AssetRef<Template>& tpl) { return tpl && tpl->root ? Ref<Object>(tpl->root) : Ref<Object>(); }

void LevelLoader::Describe(TypeBuilder<LevelLoader>& t) {
    t.Field("isInitialized", &LevelLoader::isInitialized);
    t.Field("topPieceBottom", &LevelLoader::topPieceBottom);
    t.Field("bottomPieceTop", &LevelLoader::bottomPieceTop);
    t.Field("levelPieceTemplate", &LevelLoader::levelPieceTemplate);
    t.Field("circle1Template", &LevelLoader::circle1Template);
    t.Field("circle2Template", &LevelLoader::circle2Template);
    t.Field("circle3Template", &LevelLoader::circle3Template);
    t.Field("circle4Template", &LevelLoader::circle4Template);
    t.Field("spikeTemplate", &LevelLoader::spikeTemplate);
    t.Method("InitializeLevel", &LevelLoader::InitializeLevel);
    t.Method("LoadNextLevelPiece", &LevelLoader::LoadNextLevelPiece);
    t.Method("LoadPreviousLevelPiece", &LevelLoader::LoadPreviousLevelPiece);
    t.Method("ClearLevel", &LevelLoader::ClearLevel);
    t.Method("RandomizeLevel", &LevelLoader::RandomizeLevel);
}

std::vector<Ref<Object>> LevelLoader::Templates() const {
    std::vector<Ref<Object>> out;
    for (const auto* tpl : {&levelPieceTemplate, &circle1Template, &circle2Template, &circle3Template,
                            &circle4Template, &spikeTemplate})
        out.push_back(TemplateRoot(*tpl));
    return out;
}

void LevelLoader::EngineStart() {
    for (const Ref<Object>& tpl : Templates())
        if (!tpl) {
            Log::Error("LevelLoader: a piece, ring or spike template is not set");
            Scenes::Load("MainMenu");
            return;
        }
    pool::CreatePool(TemplateRoot(levelPieceTemplate), 7);
    for (const auto* tpl : {&circle1Template, &circle2Template, &circle3Template, &circle4Template})
        pool::CreatePool(TemplateRoot(*tpl), 10);
    pool::CreatePool(TemplateRoot(spikeTemplate), 20);
    if (!LoadLevelJSON()) {
        // Nothing to climb: back to the hub rather than a run without a level.
        Scenes::Load("MainMenu");
        return;
    }
    InitializeLevel();
    // Subscribed last: the early returns above leave no handler on a loader that has no level.
    if (auto gm = GameManager::Instance()) gm->gameStateChangeEvent.Add(this, &LevelLoader::OnGameStateChanged);
    if (topPieceBottom) topPieceBottom->TriggerEnterEvent.Add(this, &LevelLoader::OnTopPieceBottom);
    if (bottomPieceTop) bottomPieceTop->TriggerEnterEvent.Add(this, &LevelLoader::OnBottomPieceTop);
}

bool LevelLoader::LoadLevelJSON() {
    auto asset = Assets::Load<TextAsset>(kLevelAsset);
    std::string error;
    if (!asset) error = "the asset is missing";
    else LoadLevelText(asset->text, error);
    // An empty message counts as success, so a failing path in LoadLevelText has to set one.
    if (error.empty()) return true;
    Log::Error(std::string("LevelLoader: level asset \"") + kLevelAsset + "\": " + error);
    return false;
}

bool LevelLoader::LoadLevelText(const std::string& text, std::string& error) {
    std::vector<std::shared_ptr<LevelPieceModel>> models;
    if (!LevelJson::Read(text, models, error)) return false;
    if (int(models.size()) < kMinimumPieces) {
        error = "LevelPieces: " + std::to_string(models.size()) + " pieces, at least " +
                std::to_string(kMinimumPieces) + " are needed";
        return false;
    }
    // Replaced after both checks have passed, so a bad text leaves the records in use as they
    // were.
    levelPieceModels = std::move(models);
    return true;
}

void LevelLoader::OnGameStateChanged(GameManager::State state) {
    if (state == GameManager::State::Playing) InitializeLevel();
    else if (state == GameManager::State::Failed) Invoke(this, "ClearLevel", 1.5f);
}

void LevelLoader::OnTopPieceBottom(Ref<Collider2D> other) {
    if (other && other->object().CompareTag("WorldTopTrigger")) LoadNextLevelPiece();
}

void LevelLoader::OnBottomPieceTop(Ref<Collider2D> other) {
    if (!other || !other->object().CompareTag("WorldBottomTrigger")) return;
    auto arrow = ArrowController::Instance();
    if (!arrow || arrow->circle || !arrow->rb) return;
    // A piece comes back just for a free, falling arrow; one that rises or holds a ring changes
    // nothing.
    if (arrow->rb->Velocity().y < 0) LoadPreviousLevelPiece();
}

void LevelLoader::InitializeLevel() {
    // Stays false during the layout, which tells LoadLevelPieces to put bottomPieceTop at the top
    // border of the first piece.
    isInitialized = false;
    // A fresh layout: whatever the last run left is put away, and nothing of it is
    // remembered (neither its recycled pieces nor which records it had laid out).
    for (auto& piece : loadedLevelPieces)
        if (piece) piece->RecyclePiece();
    loadedLevelPieces.clear();
    recycledLevelPieces.clear();
    // A flag left set would make GetLastLevelPieceIndex start the next run from the old place.
    for (auto& m : levelPieceModels) m->isEnabled = false;
    shared::Extensions::Shuffle(levelPieceModels);
    LoadLevelPieces({0, 1, 2}, false);
    isInitialized = true;
}

Ref<Object> LevelLoader::TemplateOf(CircleModel::CircleType type) const {
    switch (type) {
        case CircleModel::CircleType::CIRCLE_1: return TemplateRoot(circle1Template);
        case CircleModel::CircleType::CIRCLE_2: return TemplateRoot(circle2Template);
        case CircleModel::CircleType::CIRCLE_3: return TemplateRoot(circle3Template);
        case CircleModel::CircleType::CIRCLE_4: return TemplateRoot(circle4Template);
    }
    return {};
}

// Places the records at these positions of levelPieceModels, which are not their levelPieceIndex
// values; a position outside the list is skipped. New pieces go on top; with loadRecycledPieces
// and a remembered height, a piece goes back underneath.
void LevelLoader::LoadLevelPieces(const std::vector<int>& levelPieceIndices, bool loadRecycledPieces) {
    const Quat identity(1, 0, 0, 0);
    const Ref<Object> self(&object());
    for (size_t i = 0; i < levelPieceIndices.size(); ++i) {
        const int p = levelPieceIndices[i];
        if (p < 0 || size_t(p) >= levelPieceModels.size()) continue;
        std::shared_ptr<LevelPieceModel> m = levelPieceModels[size_t(p)];
        m->isEnabled = true;

        Ref<Object> o = pool::Spawn(TemplateRoot(levelPieceTemplate), self, Vec3(0), identity);
        auto piece = o ? o->GetComponent<LevelPieceController>() : Ref<LevelPieceController>();
        if (!piece || !piece->topBorder || !piece->bottomBorder) {
            Log::Error("LevelLoader: the level piece template needs a LevelPieceController with both borders");
            return;
        }
        piece->Reset();
        piece->levelPieceModel = m;
        piece->topBorder->transform().SetLocalPosition({0, m->topBorderY, 0});
        piece->bottomBorder->transform().SetLocalPosition({0, m->bottomBorderY, 0});
        auto topOf = [](const Ref<LevelPieceController>& lp) { return lp->topBorder->transform().Position(); };

        // The first piece of a fresh layout gets no shift, so its top border is already in place;
        // a returning piece is shifted below and the trigger set again.
        if (i == 0 && (loadRecycledPieces || !isInitialized) && bottomPieceTop)
            bottomPieceTop->transform().SetPosition(topOf(piece));
        if (loadRecycledPieces && !recycledLevelPieces.empty()) {
            // The height is where the piece stood when it was recycled. The entry is popped here,
            // not in LoadPreviousLevelPiece, so that it goes exactly when it is used.
            const float h = recycledLevelPieces.back().second;
            recycledLevelPieces.pop_back();
            piece->transform().SetPosition(piece->transform().Position() + Vec3(0, h, 0));
            loadedLevelPieces.insert(loadedLevelPieces.begin(), piece);
            if (bottomPieceTop) bottomPieceTop->transform().SetPosition(topOf(piece));
        } else {
            // The origin goes kPieceGap above the last top border. With borders of 12 and -2 on
            // both pieces and the lower one at height 0, the upper origin is at 12 + kPieceGap and
            // its bottom border at 10 + kPieceGap.
            const float up = loadedLevelPieces.empty() ? 0.0f : topOf(loadedLevelPieces.back()).y + kPieceGap;
            piece->transform().SetPosition(piece->transform().Position() + Vec3(0, up, 0));
            // Of a batch, the last piece takes the trigger, so meeting its bottom border calls for
            // the piece after it.
            if (i + 1 == levelPieceIndices.size() && topPieceBottom)
                topPieceBottom->transform().SetPosition(piece->bottomBorder->transform().Position());
            loadedLevelPieces.push_back(piece);
        }

        for (const CircleModel& c : m->circles) {
            Ref<Object> ro = pool::Spawn(TemplateOf(c.circleType), Ref<Object>(&piece->object()),
                                         Vec3(c.position.x, c.position.y, 0), identity);
            if (auto ring = ro ? ro->GetComponent<CircleController>() : Ref<CircleController>()) {
                ring->Reset();
                piece->circles.push_back(ring);
            }
        }
        for (const SpikeModel& s : m->spikes) {
            Ref<Object> so = pool::Spawn(TemplateRoot(spikeTemplate), Ref<Object>(&piece->object()),
                                         Vec3(s.position.x, s.position.y, 0), identity);
            if (auto spike = so ? so->GetComponent<SpikeController>() : Ref<SpikeController>()) {
                spike->transform().SetLocalScale({s.scale, s.scale, 1});
                // Needs the scale set just before, since the shadow's place depends on it.
                spike->FixShadowPosition();
                piece->spikes.push_back(spike);
            }
        }
    }
}

// Searches from the end for a record laid out at present. The result 0 means either the first
// record or none.
int LevelLoader::GetLastLevelPieceIndex() const {
    for (int i = int(levelPieceModels.size()) - 1; i >= 0; --i)
        if (levelPieceModels[size_t(i)]->isEnabled) return i;
    return 0;
}

void LevelLoader::LoadNextLevelPiece() {
    if (levelPieceModels.empty()) return;
    int k = GetLastLevelPieceIndex();
    // At the end of the list the records are reshuffled and the climb goes on from place 0: of ten
    // records, 4 as the last leads to 5, and 9 to a shuffle and 0.
    if (k == int(levelPieceModels.size()) - 1) {
        shared::Extensions::Shuffle(levelPieceModels);
        k = 0;
    } else {
        ++k;
    }
    LoadLevelPieces({k}, false);
}

void LevelLoader::LoadPreviousLevelPiece() {
    if (recycledLevelPieces.empty()) return;
    // Looked up by index, since a shuffle may have moved the record after it was recycled.
    const int key = recycledLevelPieces.back().first;
    for (size_t i = 0; i < levelPieceModels.size(); ++i)
        if (levelPieceModels[i]->levelPieceIndex == key) {
            LoadLevelPieces({int(i)}, true);
            return;
        }
}

void LevelLoader::RecycleBottomLevelPiece(Ref<LevelPieceController> levelPiece) {
    if (!levelPiece) return;
    // The piece the killer touched leaves the list, wherever it stands in it.
    auto it = std::find(loadedLevelPieces.begin(), loadedLevelPieces.end(), levelPiece);
    // A second call for a piece already taken out ends here and cannot put it on the stack twice.
    if (it == loadedLevelPieces.end()) return;
    const int index = levelPiece->levelPieceIndex();
    for (auto& m : levelPieceModels)
        if (m->levelPieceIndex == index) {
            m->isEnabled = false;
            break;
        }
    // Index and height are noted before the piece is given up; LoadLevelPieces uses the height to
    // put it back.
    recycledLevelPieces.emplace_back(index, levelPiece->transform().Position().y);
    loadedLevelPieces.erase(it);
    levelPiece->RecyclePiece();
    if (!loadedLevelPieces.empty() && bottomPieceTop && loadedLevelPieces.front()->topBorder)
        bottomPieceTop->transform().SetPosition(loadedLevelPieces.front()->topBorder->transform().Position());
}

void LevelLoader::ClearLevel() {
    // Clears the scene alone: the lists and flags keep their content until InitializeLevel resets
    // them.
    for (const Ref<Object>& tpl : Templates()) pool::RecycleAll(tpl);
}

// The vector holds pointers, so a new order leaves the records themselves as they are.
void LevelLoader::RandomizeLevel() { shared::Extensions::Shuffle(levelPieceModels); }

}  // namespace Brenwold
