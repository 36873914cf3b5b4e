// Records, block skins and placement particles, on components made in the test and in
// the game scene.
#include "tests/games/block-builder/BlockBuilderFixture.h"

namespace blockbuildertest {
namespace {

// Two fixtures build one manager each without the game scene, and the last test repeats the skin
// change inside it. The record tests feed scores and heights to a score manager and compare the
// stored prefs with the values its events delivered. The skin tests fill a cubes manager with
// three skins and follow the stored index to the chosen material and particle. Prefs are shared by
// the tests and the managers, so a test writes them first and then has the manager read them.
class Records : public BlockBuilderTest {
protected:
    void SetUp() override {
        BlockBuilderTest::SetUp();
        auto o = Object::Create("ScoreManager");
        score = o->AddComponent<ScoreManager>();
        // The events are static and not tied to one manager. The pair of owner and name identifies
        // each handler, so TearDown() has to remove it with the same pair.
        ScoreManager::HighscoreUpdated.Add(this, "test", [this](int v) { highscores.push_back(v); });
        ScoreManager::BestHeightUpdated.Add(this, "test", [this](int v) { bestHeights.push_back(v); });
        ScoreManager::HeightUpdated.Add(this, "test", [this](int v) { heights.push_back(v); });
    }
    void TearDown() override {
        // The handlers capture this fixture. Left in place, they would be called by later tests
        // after the fixture is gone.
        ScoreManager::HighscoreUpdated.Remove(this, "test");
        ScoreManager::BestHeightUpdated.Remove(this, "test");
        ScoreManager::HeightUpdated.Remove(this, "test");
        BlockBuilderTest::TearDown();
    }
    Ref<ScoreManager> score;
    std::vector<int> highscores, bestHeights, heights;
};

TEST_F(Records, ARunBelowTheRecordsChangesNothing) {
    Prefs::SetInt("HIGHSCORE", 40);
    Prefs::SetInt("BESTHEIGHT", 5);
    // The manager was created before the prefs were written, so it needs this reset to load the
    // records of 40 and 5.
    score->Reset();
    score->SetScore(36);
    // A height equal to the record is not a new one: only a strictly higher value is stored and
    // announced.
    score->SetHeight(5);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 40);
    EXPECT_EQ(Prefs::GetInt("BESTHEIGHT"), 5);
    EXPECT_TRUE(highscores.empty());
    EXPECT_TRUE(bestHeights.empty());
    EXPECT_FALSE(score->HasNewHighScore());
    EXPECT_FALSE(score->HasNewBestHeight());
}

TEST_F(Records, RecordsAreStoredTheMomentTheyAreBeaten) {
    Prefs::SetInt("HIGHSCORE", 40);
    score->Reset();
    score->SetScore(42);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 42);
    // Every increase past the record is announced, not just the first of a run: 42 beats 40, and
    // adding 6 then beats 42 with 48.
    EXPECT_EQ(highscores, std::vector<int>{42});
    EXPECT_TRUE(score->HasNewHighScore());
    score->AddScore(6);
    EXPECT_EQ(Prefs::GetInt("HIGHSCORE"), 48);
    EXPECT_EQ(highscores, (std::vector<int>{42, 48}));

    // The same height again replays the event but writes nothing.
    score->SetHeight(1);
    score->SetHeight(1);
    EXPECT_EQ(heights, (std::vector<int>{1, 1}));
    EXPECT_EQ(bestHeights, std::vector<int>{1});
    score->AddHeight(1);
    EXPECT_EQ(Prefs::GetInt("BESTHEIGHT"), 2);

    // A reset reloads the records and clears the run.
    score->Reset();
    EXPECT_EQ(score->Score(), 0);
    EXPECT_EQ(score->Height(), 0);
    EXPECT_EQ(score->HighScore(), 48);
    EXPECT_EQ(score->BestHeight(), 2);
    EXPECT_FALSE(score->HasNewHighScore());
}

TEST_F(Records, ASecondManagerIsDestroyedAtOnceAndTheFirstKeepsItsValues) {
    score->SetScore(30);
    auto second = Object::Create("ScoreManager (2)");
    // The handle turns empty when its object is destroyed, so it shows whether that happened
    // within AddComponent().
    Ref<Object> handle = second;
    second->AddComponent<ScoreManager>();
    EXPECT_FALSE(handle);  // gone inside the call, not at the end of the frame
    EXPECT_EQ(ScoreManager::Instance.Get(), score.Get());
    EXPECT_EQ(ScoreManager::Instance->Score(), 30);
    // Being a survivor is what carries the first manager through a scene reload.
    EXPECT_TRUE(score->object().IsSurvivor());
}

class Skins : public BlockBuilderTest {
protected:
    void SetUp() override {
        BlockBuilderTest::SetUp();
        auto o = Object::Create("CubesManager");
        // The skins are added while the object is inactive and activation comes last, so the
        // manager becomes active with its list already complete.
        o->SetActive(false);
        cubes = o->AddComponent<CubesManager>();
        for (const char* n : {"Coral", "Sky", "Mint"})
            cubes->cubeTypes.push_back({n, Assets::Load<Material>(std::string("Materials/") + n, kOwner),
                                        Assets::Load<Template>(std::string("Particles/") + n, kOwner), false});
        o->SetActive(true);
    }
    Ref<CubesManager> cubes;
};

TEST_F(Skins, SteppingPastEitherEndWraps) {
    EXPECT_EQ(cubes->ActiveCubeTypeIndex(), 0);
    cubes->SetActiveCubeTypeIndex(2);
    // Wrapping happens before the index is stored: 2 + 1 is past the end and becomes 0, and 0 - 1
    // becomes 2.
    cubes->SetActiveCubeTypeIndex(cubes->ActiveCubeTypeIndex() + 1);
    EXPECT_EQ(Prefs::GetInt("ACTIVE_CUBETYPE"), 0);
    cubes->SetActiveCubeTypeIndex(cubes->ActiveCubeTypeIndex() - 1);
    EXPECT_EQ(Prefs::GetInt("ACTIVE_CUBETYPE"), 2);
    EXPECT_EQ(cubes->ActiveCubeType().name, "Mint");
}

TEST_F(Skins, AStoredIndexTheListNoLongerReachesWrapsOnRead) {
    // A longer list in an earlier version stored index 4; this list has three skins.
    Prefs::SetInt("ACTIVE_CUBETYPE", 4);
    // This is a jump to the opposite end, not a remainder. Index 4 of three skins gives 0 where 4
    // % 3 would be 1, and -3 gives the last skin, Mint, where a remainder would give the first.
    EXPECT_EQ(cubes->ActiveCubeTypeIndex(), 0);
    EXPECT_EQ(cubes->ActiveCubeType().name, "Coral");
    Prefs::SetInt("ACTIVE_CUBETYPE", -3);
    EXPECT_EQ(cubes->ActiveCubeType().name, "Mint");
    EXPECT_EQ(Prefs::GetInt("ACTIVE_CUBETYPE"), -3);  // reading never writes
    cubes->cubeTypes.clear();
    // With no skins at all the manager returns a type without a material instead of reading past
    // the list.
    EXPECT_FALSE(cubes->ActiveCubeType().material);
}

TEST_F(Skins, ABlockMakesOneParticleThatFollowsItUnlessTheSkinKeepsItInTheWorld) {
    auto block = Object::Create("Block");
    block->transform().SetPosition({2, 1, 0});
    auto cube = block->AddComponent<Cube>();
    cube->StartParticle(10);
    auto particle = cube->particle;
    ASSERT_TRUE(particle);
    EXPECT_EQ(particle->Parent().Get(), block.Get());
    EXPECT_TRUE(ApproxEqual(particle->transform().Position(), Vec3(2, 1, 0)));
    EXPECT_TRUE(particle->GetComponent<ParticleSystem>());
    // A second call while the particle is alive must keep the first one and add no other child.
    cube->StartParticle(10);
    EXPECT_EQ(cube->particle.Get(), particle.Get());
    EXPECT_EQ(block->ChildCount(), 1);
    // The argument is a lifetime in seconds: 10 seconds are 600 frames, and two more leave time
    // for the removal.
    Frames(int(10 * 60) + 2);
    EXPECT_FALSE(particle);

    cubes->cubeTypes[1].worldSpaceParticle = true;
    cubes->SetActiveCubeTypeIndex(1);
    auto other = Object::Create("Block")->AddComponent<Cube>();
    other->StartParticle(10);
    ASSERT_TRUE(other->particle);
    // A world-space particle gets no parent, so it would not move along with its block.
    EXPECT_FALSE(other->particle->Parent());
    EXPECT_EQ(other->particle->Name(), "SkyBurst");
}

TEST_F(BlockBuilderTest, TheSkinArrowsChangeThePreviewAtOnceAndTheBlocksFromTheNextRun) {
    Start();
    auto ui = FindObjectOfType<UIController>();
    auto demo = Find("DemoCube");
    auto base = Find("Structure/FirstCube")->GetComponent<MeshRenderer>();
    auto coral = CubesManager::Instance->cubeTypes[0].material;
    EXPECT_EQ(base->sharedMaterial, coral);
    ui->SelectNextCubeType();
    EXPECT_EQ(Prefs::GetInt("ACTIVE_CUBETYPE"), 1);
    EXPECT_EQ(demo->GetComponent<MeshRenderer>()->sharedMaterial, CubesManager::Instance->cubeTypes[1].material);
    EXPECT_EQ(base->sharedMaterial, coral);
    ui->SelectPreviousCubeType();
    // Two steps back from index 1 go through 0 and wrap to 4, the last of the scene's five skins.
    ui->SelectPreviousCubeType();
    EXPECT_EQ(Prefs::GetInt("ACTIVE_CUBETYPE"), 4);
    EXPECT_EQ(demo->GetComponent<MeshRenderer>()->sharedMaterial, CubesManager::Instance->cubeTypes[4].material);

    Controller()->RestartGame();
    Frames(2);
    auto grape = CubesManager::Instance->cubeTypes[4].material;
    EXPECT_EQ(Find("Structure/FirstCube")->GetComponent<MeshRenderer>()->sharedMaterial, grape);
    // The preview glows on its own copy of the material, so it is compared by colour, while the
    // base block shares the skin's material and can be compared directly.
    EXPECT_EQ(Controller()->RandomizedCube()->GetComponent<MeshRenderer>()->CurrentMaterial()->color(), grape->color());
}

}  // namespace
}  // namespace blockbuildertest
