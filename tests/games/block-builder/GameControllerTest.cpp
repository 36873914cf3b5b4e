// The block game's controller through the real scene: the hop among free faces, taps,
// placement and merging, storeys and level-ups, the two ends of a run, the wallet, the
// fall below the world and the restart.
#include <cmath>
#include <set>

#include "tests/games/block-builder/BlockBuilderFixture.h"

namespace blockbuildertest {
namespace {

// The tests load the real scene, shape it and then step it frame by frame through the fixture. A
// typical test waits for the preview to hop to a face, places a block there, and reads the result
// back from the controller, the score manager, the stored prefs, the recorded sounds and the list
// of game events. Setups that must be in place before the first frame use Load() and step the
// frames themselves; the others use Start(). Hop offsets are gathered in sets ordered by this
// comparison, so the random order of the hops does not matter.
struct VecLess {
    bool operator()(const Vec3& a, const Vec3& b) const {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
    }
};

// A body-less blocker filling the cell next to the base block.
void Blocker(const Vec3& at) {
    // The blocker has a collider but no Cube, so it makes a cell count as taken without turning up
    // in searches for blocks. It has to exist before the frame that picks a face.
    auto o = Object::Create("Blocker");
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider3D>();
}

TEST_F(BlockBuilderTest, TheRunStartsWithOneBlockAndAGlowingPreviewOnAFreeFace) {
    Start();
    auto gc = Controller();
    ASSERT_TRUE(gc);
    // Each block is worth 6 points and the base block counts as one, so a fresh run shows 6, the
    // second block makes 12 and the third 18. Height counts storeys above the base and so starts
    // at 0.
    EXPECT_EQ(ScoreManager::Instance->Score(), 6);
    EXPECT_EQ(ScoreManager::Instance->Height(), 0);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 6);  // the first run's one block is a record
    EXPECT_EQ(gc->nextLevelStoreys, 10);
    EXPECT_FALSE(gc->TouchDisabled());
    EXPECT_TRUE(Find("Canvas/Title")->ActiveInHierarchy());
    EXPECT_FALSE(Find("Canvas/GameOverUI")->ActiveSelf());
    EXPECT_FALSE(Find("DemoCube")->ActiveSelf());

    auto preview = gc->RandomizedCube();
    ASSERT_TRUE(preview);
    // The preview's collider stays off until the block is placed; the placement test below expects
    // it switched on and attached to the structure's body.
    EXPECT_FALSE(preview->GetComponent<BoxCollider3D>()->Enabled());
    auto mat = preview->GetComponent<MeshRenderer>()->CurrentMaterial();
    EXPECT_TRUE(mat->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(mat->GetColor("_EmissionColor"), gc->emissiveColor * LinearToGamma(0.5f));
    EXPECT_EQ(mat->color(), CubesManager::Instance->ActiveCubeType().material->color());
    // The shared skin material is untouched: the preview glows on its own copy.
    EXPECT_FALSE(CubesManager::Instance->ActiveCubeType().material->IsKeywordEnabled("_EMISSION"));

    // Five faces of the base block, never the one below it; never the same twice in a row.
    gc->cubeRandomizeInterval = 0.02f;
    Vec3 previous = gc->LastLocalFreePos();
    // A face enters the set only when the hop has just moved to it, so the face the run started on
    // must be reached again by a later hop. At 60 frames a second, 400 frames are about 6.7
    // seconds, or at most some 330 hops at this interval, which is ample for five faces.
    std::set<Vec3, VecLess> seen;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        Vec3 now = gc->LastLocalFreePos();
        Vec3 at = gc->RandomizedCube()->transform().Position();
        // LastLocalFreePos() is an offset from the block being built on, not a world position, so
        // the base block's position has to be added.
        EXPECT_TRUE(ApproxEqual(at, Find("Structure/FirstCube")->transform().Position() + now));
        if (!(now == previous)) seen.insert(now);
        previous = now;
    }
    EXPECT_EQ(seen, (std::set<Vec3, VecLess>{kBack, kForward, kUp, kLeft, kRight}));
}

TEST_F(BlockBuilderTest, ATapPlacesTheBlockMergesItAndStartsTheRunOnce) {
    Start();
    auto gc = Controller();
    auto base = Find("Structure/FirstCube");
    ASSERT_TRUE(PlaceOn(kRight));
    EXPECT_EQ(gameEvents, std::vector<GameEvent>{GameEvent::START});
    EXPECT_FALSE(Find("Canvas/Title")->ActiveInHierarchy());
    EXPECT_EQ(gc->CubeNum(), 2);
    // The placed preview is handed over: RandomizedCube() is empty until the next hop begins, and
    // the same block is now reached through LastCube().
    EXPECT_FALSE(gc->RandomizedCube());

    auto block = gc->LastCube();
    ASSERT_TRUE(block);
    // Blocks hang under the base block, not directly under Structure, so their local positions are
    // whole cell offsets from the base. The body sits one level higher, on Structure, and still
    // has to own their colliders.
    EXPECT_EQ(block->Parent().Get(), base.Get());
    EXPECT_TRUE(ApproxEqual(block->transform().LocalPosition(), Vec3(1, 0, 0)));
    EXPECT_TRUE(block->GetComponent<BoxCollider3D>()->Enabled());
    EXPECT_EQ(block->GetComponent<BoxCollider3D>()->AttachedBody().Get(),
              Find("Structure")->GetComponent<Body3D>().Get());
    auto blockRenderer = block->GetComponent<MeshRenderer>();
    EXPECT_FALSE(blockRenderer->Enabled());
    EXPECT_FALSE(blockRenderer->CurrentMaterial()->IsKeywordEnabled("_EMISSION"));
    // One mesh for both blocks, without the two faces that touch.
    auto mesh = base->GetComponent<MeshRenderer>()->mesh;
    // A cube has 24 vertices and 12 triangles. Two touching cubes lose one face each, together 8
    // vertices and 4 triangles, which gives 48 - 8 = 40 and 24 - 4 = 20.
    EXPECT_EQ(mesh->VertexCount(), 40);
    EXPECT_EQ(mesh->TriangleCount(), 20);

    // Taps during the placement are ignored.
    Tap();
    EXPECT_EQ(gc->CubeNum(), 2);
    EXPECT_EQ(ScoreManager::Instance->Score(), 12);
    EXPECT_EQ(Sounds("Place"), 1);
    // The particle follows the block (the first skin keeps it local).
    ASSERT_TRUE(block->GetComponent<Cube>()->particle);
    EXPECT_EQ(block->GetComponent<Cube>()->particle->Parent().Get(), block.Get());

    // The next hop runs around the new block; a later tap raises nothing more.
    ASSERT_TRUE(WaitForHop());
    EXPECT_TRUE(ApproxEqual(gc->RandomizedCube()->transform().Position(),
                            block->transform().Position() + gc->LastLocalFreePos()));
    EXPECT_FALSE(gc->LastLocalFreePos() == kLeft);  // the base block is there
    ASSERT_TRUE(PlaceOn(kUp));
    // Three blocks at 6 points each. The score may arrive a few frames after the tap, so the test
    // waits for it briefly.
    EXPECT_TRUE(RunUntil([] { return ScoreManager::Instance->Score() == 18; }, 5));
    EXPECT_EQ(gameEvents, std::vector<GameEvent>{GameEvent::START});
}

TEST_F(BlockBuilderTest, StoreysCountNewHeightsAndEveryLevelSpeedsTheHopAndZoomsOut) {
    Load();
    auto gc = Controller();
    // This must be set before the first frame, because that frame takes the first level threshold
    // from it, as the check of nextLevelStoreys shows.
    gc->storeysPerLevel = 2;
    auto cam = Find("Main Camera")->GetComponent<Camera>();
    float size0 = cam->orthographicSize;
    Frames(1);
    EXPECT_EQ(gc->nextLevelStoreys, 2);

    ASSERT_TRUE(PlaceOn(kRight));  // same height: no storey
    ASSERT_TRUE(RunUntil([&] { return Sounds("Place") == 1; }));
    EXPECT_EQ(gc->Storey(), 0);
    ASSERT_TRUE(WaitForHop());
    ASSERT_TRUE(PlaceOn(kUp));
    ASSERT_TRUE(RunUntil([&] { return Sounds("PlaceUp") == 1; }));
    EXPECT_EQ(gc->Storey(), 1);
    EXPECT_EQ(ScoreManager::Instance->Height(), 1);
    EXPECT_EQ(Prefs::GetInt("BESTHEIGHT"), 1);
    EXPECT_EQ(Sounds("LevelUp"), 0);
    EXPECT_FLOAT_EQ(gc->cubeRandomizeInterval, 1);

    ASSERT_TRUE(WaitForHop());
    ASSERT_TRUE(PlaceOn(kUp));
    // Waiting for the sound rather than for a fixed number of frames makes sure that the placement
    // has got as far as counting its storey. A block that adds height plays PlaceUp, one at an
    // existing height plays Place.
    ASSERT_TRUE(RunUntil([&] { return Sounds("PlaceUp") == 2; }));
    EXPECT_EQ(gc->Storey(), 2);
    EXPECT_EQ(Sounds("LevelUp"), 1);
    // The level-up sound comes first, then the one of the block.
    std::vector<std::string> order;
    // The recording holds other kinds of events too, so only sounds are kept. Just the last two
    // matter, since the earlier placements left their own sounds in front.
    for (const auto& e : RecordedEvents())
        if (e.value("kind", "") == "sound") order.push_back(e.value("clip", ""));
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "LevelUp");
    EXPECT_EQ(order.back(), "PlaceUp");
    // Reaching storey 2 meets the threshold of 2, so the next one lies storeysPerLevel higher, at
    // 4. The hop interval drops from 1 to 0.5 second in the same step, and the camera cannot be
    // rotated until the zoom is over.
    EXPECT_EQ(gc->nextLevelStoreys, 4);
    EXPECT_FLOAT_EQ(gc->cubeRandomizeInterval, 0.5f);
    EXPECT_FALSE(gc->cameraController->CanRotate());

    // The zoom lasts a second and stops just short of its end values.
    Vec3 y0 = cam->transform().Position();
    // Seventy frames are a little more than the 60 the zoom takes. The lower bounds of 95 percent
    // show that it ran nearly to the end, and the strict upper bounds that it never snapped to the
    // full values.
    Frames(70);
    EXPECT_TRUE(gc->cameraController->CanRotate());
    const float dSize = gc->cameraController->zoomOutOrthSize, dY = gc->cameraController->zoomOutY;
    EXPECT_GT(cam->orthographicSize, size0 + dSize * 0.95f);
    EXPECT_LT(cam->orthographicSize, size0 + dSize);
    EXPECT_GT(cam->transform().Position().y, y0.y + dY * 0.95f);
    EXPECT_LT(cam->transform().Position().y, y0.y + dY);
}

TEST_F(BlockBuilderTest, ABlockOneAboveTheBaseLevelMayOfferItsDownFace) {
    Start();
    auto gc = Controller();
    gc->cubeRandomizeInterval = 0.02f;
    ASSERT_TRUE(PlaceOn(kUp));
    ASSERT_TRUE(WaitForHop());
    ASSERT_TRUE(PlaceOn(kRight));  // at (1, 1.5, 0): nothing below it
    ASSERT_TRUE(WaitForHop());
    std::set<Vec3, VecLess> seen;
    for (int i = 0; i < 300; ++i, Frames(1)) seen.insert(gc->LastLocalFreePos());
    // The block's left neighbour is the one on top of the base, so that face is taken. The cell
    // below is free and above ground, so the down face is offered here, unlike for the base block.
    EXPECT_EQ(seen, (std::set<Vec3, VecLess>{kBack, kForward, kUp, kDown, kRight}));
    ASSERT_TRUE(PlaceOn(kDown));
    // The structure is a moving physics body that may shift slightly, hence a distance with a
    // tolerance instead of an exact comparison.
    EXPECT_LT(glm::distance(gc->LastCube()->transform().Position(), Vec3(1, 0.5f, 0)), 0.01f);
    // Four blocks in a ring, four touching pairs: every hidden face went, even for the
    // last block, which touches two others at once.
    auto mesh = Find("Structure/FirstCube")->GetComponent<MeshRenderer>()->mesh;
    // Four cubes bring 96 vertices and 48 triangles; four touching pairs take away 32 and 16,
    // leaving 64 and 32.
    EXPECT_EQ(mesh->VertexCount(), 4 * 24 - 4 * 8);
    EXPECT_EQ(mesh->TriangleCount(), 4 * 12 - 4 * 4);
}

TEST_F(BlockBuilderTest, AStableTowerIsOneMeshWithoutHiddenFacesAndOneCompoundBody) {
    Start();
    auto gc = Controller();
    gc->cubeRandomizeInterval = 0.03f;
    // A two-by-two column, three storeys high.
    const Vec3 steps[] = {kRight, kForward, kLeft, kUp, kBack, kRight, kForward, kUp, kLeft, kBack, kRight};
    for (const Vec3& f : steps) {
        ASSERT_TRUE(PlaceOn(f));
        ASSERT_TRUE(WaitForHop());
    }
    EXPECT_FALSE(gc->HasFallen());
    EXPECT_EQ(gc->Storey(), 2);
    auto base = Find("Structure/FirstCube");
    std::vector<Vec3> cells{Vec3(0)};
    // The base block's children also include particles, so only those with a Cube are counted.
    // Rounding turns the local positions into whole cells, which makes the exact comparison with
    // 1.0f below valid.
    for (Object* c : base->Children())
        if (c->GetComponent<Cube>()) cells.push_back(glm::round(c->transform().LocalPosition()));
    ASSERT_EQ(cells.size(), 12u);
    int touching = 0;
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (glm::distance(cells[i], cells[j]) == 1.0f) ++touching;
    // In a 2 by 2 by 3 column there are 6 pairs along each horizontal axis and 8 upright ones, 20
    // in all. The mesh should therefore keep 288 - 160 = 128 vertices and 144 - 80 = 64 triangles.
    EXPECT_EQ(touching, 20);
    auto mesh = base->GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh->VertexCount(), 12 * 24 - touching * 8);
    EXPECT_EQ(mesh->TriangleCount(), 12 * 12 - touching * 4);
    // Every placed block is drawn only through the base block's mesh, and every collider
    // is part of the structure's one body.
    auto body = Find("Structure")->GetComponent<Body3D>();
    int drawn = 0;
    for (const auto& r : FindObjectsOfType<MeshRenderer>())
        if (r->object().GetComponent<Cube>() && r->Enabled()) ++drawn;
    // The base block's renderer draws the whole merged mesh. A preview, if one is out at this
    // moment, is not merged yet and still draws itself, so it adds one.
    EXPECT_EQ(drawn, 1 + (gc->RandomizedCube() ? 1 : 0));
    for (Object* c : base->Children())
        if (auto box = c->GetComponent<BoxCollider3D>()) {
            EXPECT_EQ(box->AttachedBody().Get(), body.Get());
        }
}

TEST_F(BlockBuilderTest, WithOneFreeFaceThePreviewStaysAndWithTwoItAlternates) {
    struct Case {
        std::vector<Vec3> blocked;
        std::vector<Vec3> expected;
    } cases[] = {
        {{kBack, kForward, kLeft, kRight}, {kUp}},
        {{kBack, kForward, kLeft}, {kUp, kRight}},
    };
    for (const auto& c : cases) {
        Load();
        for (const Vec3& b : c.blocked) Blocker(Vec3(0, 0.5f, 0) + b);
        auto gc = Controller();
        Frames(1);
        ASSERT_TRUE(gc->RandomizedCube());
        std::vector<Vec3> hops{gc->LastLocalFreePos()};
        for (int i = 0; i < 6; ++i) {
            // One frame more than a second puts each sample just past a hop. The current face is
            // excluded from the next choice when there is another, so two free faces must
            // alternate strictly, while a single free face is chosen again each time.
            Frames(61);  // one hop a second
            hops.push_back(gc->LastLocalFreePos());
        }
        for (size_t i = 0; i < hops.size(); ++i) {
            EXPECT_TRUE(hops[i] == c.expected[0] || (c.expected.size() > 1 && hops[i] == c.expected[1]));
            if (i > 0 && c.expected.size() > 1) {
                EXPECT_FALSE(hops[i] == hops[i - 1]);
            }
            if (c.expected.size() == 1) {
                EXPECT_TRUE(hops[i] == c.expected[0]);
            }
        }
        // Each case needs a scene of its own. Without the reset, the blockers and recorded events
        // of the first case would carry over into the second.
        App::Get().Reset();
        ClearRecordedEvents();
    }
}

TEST_F(BlockBuilderTest, AClosedInBlockEndsTheRunAndPaysTwoSecondsLater) {
    Prefs::SetInt("GamePoint", 100);
    Load();
    for (const Vec3& b : {kBack, kForward, kLeft, kRight, kUp}) Blocker(Vec3(0, 0.5f, 0) + b);
    auto gc = Controller();
    // With all five faces taken, the first search for a free face finds none and the run ends in
    // this very frame, without a tap. The later tap must therefore place nothing.
    Frames(1);
    EXPECT_TRUE(gc->HasFallen());
    EXPECT_TRUE(gc->TouchDisabled());
    EXPECT_FALSE(gc->RandomizedCube());
    EXPECT_EQ(Sounds("GameOver"), 1);
    Tap();
    EXPECT_EQ(gc->CubeNum(), 1);

    // The payout comes two seconds, or 120 frames, after the game over. At 110 frames neither the
    // event nor the points may be there yet; the wait that follows covers the rest.
    Frames(110);
    EXPECT_TRUE(gameEvents.empty());
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 100);
    ASSERT_TRUE(RunUntil([&] { return !gameEvents.empty(); }, 20));
    EXPECT_EQ(gameEvents, std::vector<GameEvent>{GameEvent::GAMEOVER});
    // The wallet held 100 and the run's single block scored 6. The long run of frames afterwards
    // shows that the sum is paid only once.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 106);
    Frames(300);
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 106);
    EXPECT_EQ(Sounds("GameOver"), 1);
}

TEST_F(BlockBuilderTest, TheTipTestEndsTheRunOnceAndShowsTheGameOverScreen) {
    Prefs::SetInt("GamePoint", 100);
    Start();
    auto gc = Controller();
    auto structure = Find("Structure");
    // A kinematic body is not moved by gravity or contacts, so the height of the base block is
    // exactly what the test sets.
    structure->GetComponent<Body3D>()->SetKinematic(true);
    float y0 = Find("Structure/FirstCube")->transform().Position().y;
    auto riseBy = [&](float d) {
        // Float rounding can leave y - y0 a hair below d, which would miss a limit that is tested
        // exactly. The loop moves y up one representable value at a time until the difference
        // reaches d. The base block sits 0.5 above the structure's origin, hence the subtraction.
        float y = y0 + d;
        while (y - y0 < d) y = std::nextafter(y, INFINITY);
        structure->transform().SetPosition({0, y - 0.5f, 0});
    };
    riseBy(0.0149f);
    Frames(3);
    EXPECT_FALSE(gc->HasFallen());
    ScoreManager::Instance->SetScore(42);
    // A rise of 0.0149 keeps the run alive and 0.015 ends it, so the limit itself already counts
    // as tipped.
    riseBy(0.015f);
    Frames(1);
    EXPECT_TRUE(gc->HasFallen());
    EXPECT_EQ(Sounds("GameOver"), 1);
    Frames(1);  // the preview goes at the end of the frame that began the game over
    EXPECT_EQ(FindObjectsOfType<Cube>().size(), 1u);

    ASSERT_TRUE(RunUntil([&] { return !gameEvents.empty(); }, 130));
    // The score was set to 42 by hand, so the wallet must go from 100 to 142, and the same 42
    // appears as the best score on the card.
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 142);
    Frames(1);
    auto overUI = Find("Canvas/GameOverUI");
    EXPECT_TRUE(overUI->ActiveSelf());
    // The demo cube comes back later than the game over screen: it is still hidden when the screen
    // opens, and within the next 20 frames it appears at the marker of the preview camera.
    EXPECT_FALSE(Find("DemoCube")->ActiveSelf());
    Frames(20);
    auto demo = Find("DemoCube");
    EXPECT_TRUE(demo->ActiveSelf());
    EXPECT_TRUE(ApproxEqual(demo->transform().Position(), Find("Preview Camera/DemoCubePos")->transform().Position()));
    EXPECT_EQ(Find("Canvas/GameOverUI/Card/BestScore")->GetComponent<Text>()->GetText(), "42");
    Frames(300);
    EXPECT_EQ(gameEvents, std::vector<GameEvent>{GameEvent::GAMEOVER});
    EXPECT_EQ(Prefs::GetInt("GamePoint"), 142);
}

TEST_F(BlockBuilderTest, AGameOverDuringAPlacementKeepsThePreviewAwayEvenIfTheStructureRocksBack) {
    Start();
    auto gc = Controller();
    auto structure = Find("Structure");
    structure->GetComponent<Body3D>()->SetKinematic(true);
    ASSERT_TRUE(PlaceOn(kUp));
    // A lift of 0.02 is above the 0.015 limit. It is made while the placement is still running, so
    // the end of that placement must not start a new hop.
    structure->transform().SetPosition({0, 0.02f, 0});  // tipping...
    Frames(1);
    EXPECT_TRUE(gc->HasFallen());
    structure->transform().SetPosition({0, 0, 0});  // ...and settling back
    Frames(60);
    EXPECT_FALSE(gc->IsHopping());
    EXPECT_FALSE(gc->RandomizedCube());
    // What remains is the base block and the one just placed; a third Cube would be a preview that
    // came back.
    EXPECT_EQ(FindObjectsOfType<Cube>().size(), 2u);
}

TEST_F(BlockBuilderTest, ATippingStructureEndsTheRunThroughPhysics) {
    Start();
    auto gc = Controller();
    gc->cubeRandomizeInterval = 0.05f;
    // Up, then out to the side twice: the weight hangs past the base block's footing.
    for (const Vec3& f : {kUp, kRight, kRight, kRight}) {
        if (gc->HasFallen()) break;
        ASSERT_TRUE(PlaceOn(f));
        ASSERT_TRUE(RunUntil([&] { return gc->HasFallen() || gc->IsHopping(); }, 120));
    }
    ASSERT_TRUE(RunUntil([&] { return gc->HasFallen(); }, 300));
    EXPECT_GE(Find("Structure/FirstCube")->transform().Position().y, 0.5f + 0.015f);
    // START is already in the list from the first tap, so the last event is checked and not just
    // whether there is one.
    EXPECT_TRUE(RunUntil([&] { return !gameEvents.empty() && gameEvents.back() == GameEvent::GAMEOVER; }, 200));
}

TEST_F(BlockBuilderTest, AStructureBelowTheWorldLosesItsBodyAndStays) {
    Start();
    auto structure = Find("Structure");
    structure->transform().SetPosition({0, -150, 0});
    Frames(2);
    EXPECT_FALSE(structure->GetComponent<Body3D>());
    Vec3 at = structure->transform().Position();
    // With its body gone the structure no longer falls, so it must still be at the same place half
    // a second later.
    Frames(30);
    EXPECT_TRUE(ApproxEqual(structure->transform().Position(), at));
}

TEST_F(BlockBuilderTest, RestartReloadsTheSceneAndTheManagersSurvive) {
    Start();
    auto gc = Controller();
    ASSERT_TRUE(PlaceOn(kLeft));
    // These handles are taken before the reload so that the instances found afterwards can be
    // compared with them by identity.
    auto score = ScoreManager::Instance;
    auto cubes = CubesManager::Instance;
    auto ads = AdsManager::Instance;
    auto info = AppInfo::Instance;
    gc->RestartGame();
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Pardavel");
    // The copies the reload brought were destroyed at once: one of each.
    EXPECT_EQ(FindObjectsOfType<ScoreManager>(true).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<CubesManager>(true).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<AdsManager>(true).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<AppInfo>(true).size(), 1u);
    EXPECT_EQ(ScoreManager::Instance.Get(), score.Get());
    EXPECT_EQ(CubesManager::Instance.Get(), cubes.Get());
    EXPECT_EQ(AdsManager::Instance.Get(), ads.Get());
    EXPECT_EQ(AppInfo::Instance.Get(), info.Get());
    // The reload takes effect in the first frame; the second lets the new scene's controller start
    // its run.
    Frames(1);
    auto fresh = Controller();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.Get(), gc.Get());
    EXPECT_EQ(fresh->CubeNum(), 1);
    EXPECT_EQ(ScoreManager::Instance->Score(), 6);
    // The two blocks before the restart scored 12, which stays the record. The new run's 6 points
    // do not beat it, so no new record is flagged.
    EXPECT_EQ(ScoreManager::Instance->HighScore(), 12);
    EXPECT_FALSE(ScoreManager::Instance->HasNewHighScore());
    EXPECT_TRUE(Find("Canvas/Title")->ActiveInHierarchy());
}

}  // namespace
}  // namespace blockbuildertest
