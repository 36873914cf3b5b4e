// Play mechanics through the real scenes: taps, the support test, falling pieces,
// cleared blocks, the loss at the edges, the camera's spawns and the pools.
#include "engine/prefs/SaveFile.h"
#include "engine/render/ParticleSystem.h"
#include "games/piece-removal/BlockScript.h"
#include "games/piece-removal/BlockSpawner.h"
#include "games/piece-removal/DeactivateWithTime.h"
#include "games/piece-removal/FollowOndrel.h"
#include "games/piece-removal/GameDataOndrel.h"
#include "games/piece-removal/InGameGUI.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/ObjectPooling.h"
#include "games/piece-removal/PieceScript.h"
#include "games/piece-removal/PlayerOndrel.h"
#include "games/piece-removal/VideoAds.h"
#include "tests/games/piece-removal/PieceRemovalFixture.h"

namespace pieceremovaltest {
namespace {

using namespace Kestrune;

class Play : public PieceRemovalTest {
protected:
    static Ref<PieceScript> PieceAt(float x, float y) {
        // The mask limits the query to layer 8. The first collider that carries a PieceScript
        // wins, and a point without one gives an empty reference, which callers check before use.
        for (auto& c : Physics2D::OverlapPointAll({x, y}, 1 << 8))
            if (auto p = c->object().GetComponent<PieceScript>()) return p;
        return {};
    }
    static Ref<Object> PlayerBlock() { return FindObjectWithTag("Player"); }
    // Holds the player block still where it is put: no gravity, no speed, or (exactly
    // there) kinematic.
    static void Hold(const Vec2& at, bool kinematic = false) {
        // By default the body stays dynamic, so contacts can still push it and callers choose a
        // spot clear of the stack. The kinematic form is for tests that depend on the exact
        // position.
        auto body = PlayerBlock()->GetComponent<Body2D>();
        if (kinematic) body->SetKinematic(true);
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        PlayerBlock()->transform().SetPosition({at.x, at.y, 0});
    }
    static int ActiveCount(const std::vector<Ref<Object>>& list) {
        int n = 0;
        // Empty references count as inactive, and so does an object whose parent is switched off.
        for (auto& o : list) n += o && o->ActiveInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(Play, EachRemovedPieceScoresFiveAndABestLabelOneFrameBehind) {
    StartScene("GameOndrel");
    auto piece = PieceAt(1.5f, -0.775f);
    ASSERT_TRUE(piece);
    // Read before the tap, to be compared with the burst's colour afterwards.
    Color color = piece->GetColor();
    Vec3 s = Camera::Main()->WorldToScreenPoint({1.5f, -0.775f, 0});
    // The press and the release are queued separately, unlike in TapWorld, so the checks can run
    // after exactly one frame. The piece goes on the press, and the score label follows at once
    // while the best label still shows 0.
    Input::QueuePointerDown({s.x, s.y});
    Frames(1);
    EXPECT_FALSE(piece->object().ActiveSelf());
    EXPECT_EQ(Manager()->currentScore, 5);
    EXPECT_EQ(TextOf("Canvas/Top/Score"), "5");
    EXPECT_EQ(TextOf("Canvas/Top/Best"), "0");
    EXPECT_EQ(Sounds("Pop"), 1);
    Input::QueuePointerUp();
    Frames(1);
    EXPECT_EQ(TextOf("Canvas/Top/Best"), "5");
    // The burst plays where the piece was tapped, in its colour.
    auto pool = ObjectPooling::instance;
    ASSERT_TRUE(pool);
    ASSERT_EQ(ActiveCount(pool->ExplosionEffect), 1);
    for (auto& fx : pool->ExplosionEffect)
        if (fx->ActiveInHierarchy()) {
            EXPECT_NEAR(fx->transform().Position().x, 1.5f, 0.01f);
            EXPECT_EQ(fx->GetComponentInChildren<ParticleSystem>()->startColor, color);
        }
    // A tap on nothing plays nothing and scores nothing.
    TapWorld(0, 3.5f);
    EXPECT_EQ(Manager()->currentScore, 5);
    EXPECT_EQ(Sounds("Pop"), 1);
}

TEST_F(Play, TapsAreIgnoredWhilePausedAndAfterTheLoss) {
    StartScene("GameOndrel");
    auto piece = PieceAt(-1.5f, -0.775f);
    ASSERT_TRUE(piece);
    InGameGUI::instance->PauseBtn();
    TapWorld(-1.5f, -0.775f);
    EXPECT_TRUE(piece->object().ActiveSelf());
    InGameGUI::instance->ResumeBtn();
    // Set directly, so that the refused tap depends on this flag alone and not on where the block
    // is.
    Manager()->gameOver = true;
    TapWorld(-1.5f, -0.775f);
    EXPECT_TRUE(piece->object().ActiveSelf());
    EXPECT_EQ(Sounds("Pop"), 0);
}

TEST_F(Play, LevelScenesRemovePiecesButScoreNothing) {
    StartScene("LevelOndrel2");
    auto piece = PieceAt(1.5f, -0.775f);
    ASSERT_TRUE(piece);
    TapWorld(1.5f, -0.775f);
    EXPECT_FALSE(piece->object().ActiveSelf());
    // The tap removes the piece and plays its sound as in the endless scene; only the score is
    // left alone.
    EXPECT_EQ(Manager()->currentScore, 0);
    EXPECT_EQ(Sounds("Pop"), 1);
}

TEST_F(Play, APieceFallsWhenItLosesSupportAndFreezesWhereItLands) {
    // Level 1's second block is a grid: every piece is named "Piece", so the support
    // test must tell the piece below from the piece itself by identity.
    StartScene("LevelOndrel1");
    // The second block's two rows lie 1.55 apart, at -3.875 and -5.425, so these two pieces are
    // direct neighbours in one column.
    auto top = PieceAt(1.5f, -3.875f);
    auto below = PieceAt(1.5f, -5.425f);
    ASSERT_TRUE(top && below);
    EXPECT_EQ(top->object().Name(), below->object().Name());
    // Time for the piece's rays to come on, so that it is under the support test before its
    // neighbour is removed.
    Seconds(0.5);
    EXPECT_TRUE(top->isRayOn);
    EXPECT_TRUE(top->myBody->IsKinematic()) << "resting on the piece below";
    TapWorld(1.5f, -5.425f);
    Frames(1);
    EXPECT_FALSE(top->myBody->IsKinematic());
    Seconds(1.5);
    EXPECT_TRUE(top->myBody->IsKinematic()) << "landed on the next block";
    // It comes to rest in the place of the removed piece, one row down, within 0.06.
    EXPECT_NEAR(top->transform().Position().y, -5.425f, 0.06f);
    EXPECT_TRUE(top->object().ActiveSelf());
}

TEST_F(Play, APieceFallingAtTwentyUnitsASecondLeavesPlay) {
    StartScene("LevelOndrel1");
    // The two speeds bracket the limit: 19.9 keeps the piece in play and exactly 20 removes it.
    // Each round takes a fresh piece from the other side of the block.
    for (float speed : {19.9f, 20.0f}) {
        auto piece = PieceAt(speed < 20 ? 1.5f : -1.5f, -2.325f);
        ASSERT_TRUE(piece);
        // Both flags are cleared so that the piece counts as released, and the frame that follows
        // lets it act on them before its speed is set.
        piece->isRayOn = false;
        piece->isKinematic = false;
        piece->object().transform().SetPosition({40, 0, 0});  // nothing to land on
        Frames(1);
        // Without gravity the speed stays at the value under test; otherwise 19.9 could pass 20
        // during the two frames.
        piece->myBody->SetGravityScale(0);
        piece->myBody->SetVelocity({0, -speed});
        Frames(2);
        EXPECT_EQ(piece->object().ActiveSelf(), speed < 20.0f) << speed;
        // The piece that survives is put away, because the next one is moved to the same spot.
        piece->object().SetActive(false);
    }
}

TEST_F(Play, GamePointsStopAtTheCountersMaximumAndAreSavedSo) {
    StartScene("GameOndrel");
    auto gm = Manager();
    gm->points = 2147483647;
    auto blocks = FindObjectsOfType<BlockScript>();
    ASSERT_GE(blocks.size(), 2u);
    // Two blocks are needed because a point is due only on every second one; after the first, no
    // payment would have been tried at the maximum.
    for (int b = 0; b < 2; ++b) {
        for (auto& p : blocks[size_t(b)]->pieces) p->object().SetActive(false);
        Frames(1);
    }
    EXPECT_EQ(gm->blocksSolved, 2);
    EXPECT_EQ(gm->points, 2147483647);
    // The file is read back and decoded, so the check covers what was stored and not only the
    // value in memory.
    auto payload = SaveFile::Read(GameDataOndrel::kFileName, GameDataOndrel::kMagic, GameDataOndrel::kVersion);
    ASSERT_TRUE(payload);
    auto saved = GameDataOndrel::Decode(*payload);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->points, 2147483647);
}

TEST_F(Play, EverySecondClearedBlockPaysAGamePointInTheEndlessSceneOnly) {
    for (const char* scene : {"GameOndrel", "LevelOndrel4"}) {
        SCOPED_TRACE(scene);
        StartScene(scene);
        auto gm = Manager();
        std::vector<int> points;
        auto blocks = FindObjectsOfType<BlockScript>();
        ASSERT_GE(blocks.size(), 4u);
        for (int b = 0; b < 4; ++b) {
            // A block counts as cleared once its pieces are all inactive. It notices this within
            // the next frame and switches itself off.
            for (auto& p : blocks[size_t(b)]->pieces) p->object().SetActive(false);
            Frames(1);
            EXPECT_FALSE(blocks[size_t(b)]->object().ActiveSelf());
            points.push_back(gm->points);
        }
        if (std::string(scene) == "GameOndrel") {
            // From the starting 10, the second and the fourth block pay one point each, while the
            // first and the third leave the counter as it was.
            EXPECT_EQ(points, (std::vector<int>{10, 11, 11, 12}));
            EXPECT_EQ(gm->blocksSolved, 4);
        } else {
            EXPECT_EQ(points, (std::vector<int>{10, 10, 10, 10}));
        }
        App::Get().Reset();
        std::string err;
        AppConfig cfg = App::Get().Config();
        ASSERT_TRUE(App::Get().Init(cfg, err));
        // The endless scene ends with 12 points, and a save left behind by it could be loaded by
        // the level scene, which is expected to start from 10.
        fs::remove(SavePath());
    }
}

TEST_F(Play, ALossPaysTheScoreOnceShowsTheGameOverPanelAndFreezesTheBlock) {
    Prefs::SetInt("GamePoint", 100);
    StartScene("GameOndrel");
    auto gm = Manager();
    // The best is set above the run's 35, so the loss must leave it at 50 and the two labels on
    // the panel can be told apart.
    gm->bestScore = 50;
    gm->currentScore = 35;
    // Held in the air above the stack, where nothing pushes it.
    Hold({1.9f, 3});
    Frames(2);
    EXPECT_FALSE(gm->gameOver);
    // The same height as before but past the edge at 2, so only the sideways position can cause
    // the loss.
    Hold({2.5f, 3});
    Frames(1);
    EXPECT_TRUE(gm->gameOver);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 135);
    auto body = PlayerBlock()->GetComponent<Body2D>();
    // The loss does not stop the block at once; it stays dynamic until the freeze checked further
    // down.
    EXPECT_TRUE(body->IsDynamic());
    // The waits bracket the panel's delay of about one second: hidden after 0.9, shown after 1.1.
    // The further second brings the total to 2.1, just past the freeze.
    Seconds(0.9);
    EXPECT_FALSE(Active("Canvas/GameOver"));
    Seconds(0.2);
    EXPECT_TRUE(Active("Canvas/GameOver"));
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Score"), "35");
    EXPECT_EQ(TextOf("Canvas/GameOver/Card/Best"), "50");
    Seconds(1.0);
    EXPECT_TRUE(body->IsKinematic()) << "frozen two seconds after the loss";
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 135) << "paid once";
    EXPECT_EQ(gm->lastScore, 35);
    EXPECT_EQ(VideoAds::instance->i, 1);
    SwitchTo("MenuOndrel");
    EXPECT_EQ(TextOf("Canvas/Scores/LastCard/Value"), "35");
    EXPECT_EQ(TextOf("Canvas/Scores/BestCard/Value"), "50");
}

TEST_F(Play, TheEdgesAreTwoUnitsFromTheCentre) {
    StartScene("GameOndrel");
    // Both sides are tried just inside the edge and exactly on it, and 2.0 itself already loses.
    // The block is held kinematic because the slightest push would decide a case this close.
    for (float x : {1.99f, -1.99f, 2.0f, -2.0f}) {
        SwitchTo("GameOndrel");
        Hold({x, 3}, true);
        Frames(2);
        EXPECT_EQ(Manager()->gameOver, std::fabs(x) >= 2.0f) << x;
    }
}

TEST_F(Play, ALevelLossPaysNothingAndReturnsToTheLevelSelect) {
    Prefs::SetInt("GamePoint", 100);
    StartScene("LevelOndrel1");
    Manager()->currentScore = 35;  // a level never scores; whatever is there is not paid
    // This loss is on the left side, where the endless test above uses the right.
    Hold({-2.5f, 3});
    Frames(1);
    EXPECT_TRUE(Manager()->gameOver);
    EXPECT_TRUE(LevelGuiManager::instance->levelFailed);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 100);
    // The failed flag is set on the frame of the loss, but the panel is looked for one frame
    // later.
    Frames(1);
    EXPECT_TRUE(Active("Canvas/Status"));
    EXPECT_EQ(TextOf("Canvas/Status/Text"), "LevelFailed!");
    Seconds(1.6);
    EXPECT_EQ(Scenes::ActiveName(), "LevelsOndrel");
}

TEST_F(Play, TheCameraSpawnsABlockOnlyBeyondADescentOf3_1) {
    StartScene("GameOndrel");
    auto cam = FollowOndrel::instance;
    ASSERT_TRUE(cam && cam->blockSpawner);
    cam->playerGot = false;  // the test moves the camera itself
    // The descent is measured from this height, so the two positions below stand for descents of
    // 3.1, which is not enough, and 3.11, which spawns one block.
    cam->lastCameraY = 0;
    auto pool = ObjectPooling::instance;
    int before = ActiveCount(pool->SpawnedBlock);
    cam->transform().SetPosition({0, -3.1f, -10});
    Frames(1);
    EXPECT_EQ(ActiveCount(pool->SpawnedBlock), before);
    cam->transform().SetPosition({0, -3.11f, -10});
    Frames(1);
    EXPECT_EQ(ActiveCount(pool->SpawnedBlock), before + 1);
    // The mark moves to where the camera is, not to the 3.1 threshold, so the next descent is
    // measured from -3.11.
    EXPECT_FLOAT_EQ(cam->lastCameraY, -3.11f);
    // The new block sits 3 above the spawner.
    Vec3 spawner = cam->blockSpawner->transform().Position();
    bool found = false;
    for (auto& b : pool->SpawnedBlock)
        if (b->ActiveInHierarchy()) found = found || std::fabs(b->transform().Position().y - (spawner.y + 3)) < 1e-4f;
    EXPECT_TRUE(found);
}

TEST_F(Play, APooledBlockComesBackAtRestWithItsRaysOff) {
    StartScene("GameOndrel");
    auto pool = ObjectPooling::instance;
    Ref<Object> block = pool->GetSpawnedBlock();
    ASSERT_TRUE(block);
    // The pool hands out its blocks inactive, so the caller has to switch them on.
    block->SetActive(true);
    auto bs = block->GetComponent<BlockScript>();
    auto piece = bs->pieces[0];
    // Saved before the piece is moved away, to check that reuse puts it back in its place within
    // the block.
    Vec3 home = piece->transform().LocalPosition();
    // It fell fast and left play, like any lost piece.
    piece->isRayOn = true;
    piece->isKinematic = false;
    piece->transform().SetPosition({30, 0, 0});
    Frames(1);
    // A speed of 15 is under the limit of 20 at which a piece leaves play by itself, so the piece
    // is still carrying it when the block is cleared below. Reuse has to wipe it.
    piece->myBody->SetVelocity({0, -15});
    for (auto& p : bs->pieces) p->object().SetActive(false);
    Frames(1);
    ASSERT_FALSE(block->ActiveSelf());
    BlockSpawner::instance->SpawnBlock();
    EXPECT_TRUE(block->ActiveSelf()) << "the first free block is reused";
    EXPECT_TRUE(piece->object().ActiveSelf());
    EXPECT_TRUE(piece->myBody->IsKinematic());
    EXPECT_EQ(piece->myBody->Velocity(), Vec2(0));
    EXPECT_FALSE(piece->isRayOn);
    EXPECT_TRUE(ApproxEqual(piece->transform().LocalPosition(), home));
    bool fromPalette = false;
    // Which colour the piece gets is left open; it only has to be one from the spawner's list.
    for (const Color& c : BlockSpawner::instance->newColors) fromPalette = fromPalette || c == piece->GetColor();
    EXPECT_TRUE(fromPalette);
}

TEST_F(Play, PoolsCloneEachTemplateCountTimesAndGrowByOneBlock) {
    StartScene("LevelOndrel1");
    Ref<Object> o = Object::Create("TestPool");
    auto pool = o->AddComponent<ObjectPooling>();
    // The templates are set before the frame below, in which the new pool fills itself from them.
    for (const char* t : {"Blocks/Grid", "Blocks/Bricks", "Blocks/Slabs"}) pool->spawnedBlock.push_back(Assets::Load<Template>(t, 6));
    pool->explosionEffect = Assets::Load<Template>("Effect", 6);
    Frames(1);
    ASSERT_EQ(pool->SpawnedBlock.size(), 6u);
    ASSERT_EQ(pool->ExplosionEffect.size(), 2u);
    EXPECT_EQ(ActiveCount(pool->SpawnedBlock) + ActiveCount(pool->ExplosionEffect), 0);
    // The clones are made round by round and not template by template: indices 0 to 2 hold one of
    // each, and index 3 starts over with the first. Three templates give six blocks, two of each.
    EXPECT_EQ(pool->SpawnedBlock[2]->TemplateOrigin(), "Blocks/Slabs");
    EXPECT_EQ(pool->SpawnedBlock[3]->TemplateOrigin(), "Blocks/Grid");
    // With all six in use the pool has no free block to offer, so the next request has to create
    // one.
    for (auto& b : pool->SpawnedBlock) b->SetActive(true);
    size_t objects = World::Get().LiveObjectCount();
    Ref<Object> seventh = pool->GetSpawnedBlock();
    ASSERT_TRUE(seventh);
    EXPECT_FALSE(seventh->ActiveSelf());
    EXPECT_EQ(seventh->TemplateOrigin(), "Blocks/Slabs");
    EXPECT_EQ(pool->SpawnedBlock.size(), 7u);
    size_t slabObjects = 0;
    // The lambda counts each object it visits and returns true to keep the walk going.
    seventh->VisitSubtree(true, [&](const Object&) { return ++slabObjects, true; });
    // The live count may grow only by the size of the new clone, so growing the pool leaves no
    // other object behind.
    EXPECT_EQ(World::Get().LiveObjectCount(), objects + slabObjects) << "nothing else is created";
}

TEST_F(Play, ATimedDeactivationCountsFromEachSwitchOn) {
    StartScene("LevelOndrel1");
    Ref<Object> o = Object::Create("Timed");
    auto timed = o->AddComponent<DeactivateWithTime>();
    EXPECT_FLOAT_EQ(timed->timeToDeactive, 2.0f);
    Seconds(1.0);
    // One second has already run here. If the countdown went on instead of starting again, the
    // object would be gone after 2.0 of the 2.9 seconds that pass before the next check.
    o->SetActive(false);
    o->SetActive(true);
    Seconds(1.9);
    EXPECT_TRUE(o->ActiveSelf()) << "switched on again, it counts afresh";
    // This brings the time since the second switch-on to 2.05 seconds, just past the limit of 2.
    Seconds(0.15);
    EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
}  // namespace pieceremovaltest
