// The object pool (including objects destroyed behind its back) and the small extensions.
#include "shared/Extensions.h"
#include "shared/ObjectPool.h"
#include "shared/SharedTypes.h"
#include "tests/engine/TestSupport.h"
#include "tests/shared/PanelDemo.h"

namespace {

using namespace engine;
using shared::ObjectPool;

// Each test gets its own "Coin" object as the template. It belongs to no pool until a test calls
// CreatePool on it, which is what separates the recorded cases from the unrecorded ones.
class Pool : public enginetest::EngineTest {
protected:
    void SetUp() override {
        sharedtest::RegisterSharedTestTypes(Types());
        EngineTest::SetUp();
        tpl = Object::Create("Coin");
    }
    Ref<Object> tpl;
};

TEST_F(Pool, CreatePoolMakesInactiveCopiesUnderThePoolOnce) {
    ObjectPool::CreatePool(tpl, 5);
    EXPECT_TRUE(tpl->ActiveSelf());
    EXPECT_EQ(ObjectPool::CountPooled(tpl), 5);
    Ref<Object> poolObj(&ObjectPool::instance()->object());
    EXPECT_EQ(poolObj->Name(), "ObjectPool");
    EXPECT_EQ(poolObj->ChildCount(), 5);
    EXPECT_FALSE(poolObj->Child(0)->ActiveSelf());
    // A template that already has a pool is left alone: the count stays 5, neither growing to 8
    // nor shrinking to 3.
    ObjectPool::CreatePool(tpl, 3);
    EXPECT_EQ(ObjectPool::CountPooled(tpl), 5);
    ObjectPool::CreatePool(Ref<Object>(), 3);  // absent template: nothing
    // The total over all templates is still 5, so the absent template added no pool of its own.
    EXPECT_EQ(ObjectPool::CountAllPooled(), 5);
}

TEST_F(Pool, UnpooledTemplatesGiveUnrecordedCopiesAndRecyclingThemDestroys) {
    auto a = ObjectPool::Spawn(tpl, Vec3(1, 2, 3));
    auto b = ObjectPool::Spawn(tpl);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(a->transform().Position(), Vec3(1, 2, 3));
    // Two copies are alive, yet the count is 0, because only templates with a pool have their
    // copies recorded.
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 0);
    ObjectPool::Recycle(a);
    // The destruction is looked for after a frame has run; the Ref then tests false although the
    // variable still exists.
    Frames(1);
    EXPECT_FALSE(a);
}

TEST_F(Pool, SpawnTakesIdleCopiesFrontFirstThenMakesNewOnesAndRecyclingAppends) {
    ObjectPool::CreatePool(tpl, 2);
    std::vector<Ref<Object>> idle;
    // A snapshot of the idle copies in pool order, taken before any spawn so that the later
    // results can be matched by position.
    ObjectPool::GetPooled(tpl, idle, false);
    auto parent = Object::Create("Parent");
    auto s1 = ObjectPool::Spawn(tpl, parent, Vec3(0, 1, 0));
    auto s2 = ObjectPool::Spawn(tpl, parent);
    // The two idle copies are used up by now, so this spawn has to make a new one. It is recorded
    // like the others, hence the count of 3 below.
    auto s3 = ObjectPool::Spawn(tpl, parent);
    EXPECT_EQ(s1.Get(), idle[0].Get());
    EXPECT_EQ(s2.Get(), idle[1].Get());
    EXPECT_NE(s3.Get(), idle[0].Get());
    EXPECT_TRUE(s1->ActiveSelf());
    EXPECT_EQ(s1->ParentPtr(), parent.Get());
    EXPECT_EQ(s1->transform().LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 3);
    EXPECT_TRUE(ObjectPool::IsSpawned(s3));
    ObjectPool::Recycle(s1);
    ObjectPool::Recycle(s2);
    EXPECT_FALSE(s1->ActiveSelf());
    EXPECT_EQ(ObjectPool::Spawn(tpl).Get(), s1.Get());  // recycled A then B: A comes back first
    std::vector<Ref<Object>> list = {tpl};
    // With false the list's old content is replaced: it goes in holding the template and comes out
    // with 2 entries, not 3. The returned reference is the caller's own list.
    auto& same = ObjectPool::GetSpawned(tpl, list, false);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list.size(), 2u);  // s3 and s1 again
}

TEST_F(Pool, DestroyedObjectsAreSkippedAndDroppedEverywhere) {
    ObjectPool::CreatePool(tpl, 2);
    std::vector<Ref<Object>> idle;
    ObjectPool::GetPooled(tpl, idle, false);
    // Destroyed without telling the pool, which then has to leave the dead entry out of its count
    // (2 becomes 1) and pass over it when spawning.
    DestroyImmediate(idle[0]);
    EXPECT_EQ(ObjectPool::CountPooled(tpl), 1);
    EXPECT_EQ(ObjectPool::Spawn(tpl).Get(), idle[1].Get());  // the live one
    // No live idle copy is left, so x and y are both new. With idle[1] that makes 3 handed out,
    // and 2 once x is destroyed.
    auto x = ObjectPool::Spawn(tpl);
    auto y = ObjectPool::Spawn(tpl);
    DestroyImmediate(x);  // destroyed while handed out
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 2);
    ObjectPool::Recycle(x);  // no crash, nothing to return
    // The two live copies, idle[1] and y, go back to the pool. Recycling keeps them alive, which
    // is why y still tests true.
    ObjectPool::RecycleAll(tpl);
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 0);
    EXPECT_EQ(ObjectPool::CountPooled(tpl), 2);
    EXPECT_TRUE(y);
    // y is idle at this point, so its loss shows that DestroyAll reaches pooled copies too.
    ObjectPool::DestroyAll(tpl);
    Frames(1);
    EXPECT_FALSE(y);
    EXPECT_EQ(ObjectPool::CountPooled(tpl), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 0);
    // The template stays registered: later spawns are recorded again.
    ObjectPool::Spawn(tpl);
    EXPECT_EQ(ObjectPool::CountSpawned(tpl), 1);
    ObjectPool::DestroyAll(Object::Create("NeverPooled"));  // unknown template: nothing
}

TEST_F(Pool, StartupPoolsFromSceneDataAreMadeOnceAtCreation) {
    auto tplAsset = Assets::Load<Template>("Widget", 90);
    ASSERT_TRUE(tplAsset);
    auto o = Object::Create("Pool");
    // The object stays inactive while the component is added and its list filled; activating it
    // afterwards is what makes the pools.
    o->SetActive(false);
    auto pool = o->AddComponent<ObjectPool>();
    pool->startupPools.push_back({3, tplAsset});
    o->SetActive(true);
    Ref<Object> root(&tplAsset->Root());
    EXPECT_EQ(ObjectPool::CountPooled(root), 3);
    EXPECT_TRUE(tplAsset->Root().ActiveSelf());
    // The pools were already made on activation, so an explicit call adds nothing: 3 stays 3, not
    // 6.
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(ObjectPool::CountPooled(root), 3);
}

TEST(Extensions, ShuffleIsAPermutationAndRepeatsForTheSameTick) {
    // The pinned tick makes both shuffles below start from the same value; a running clock could
    // give them different ones.
    Clock::SetTickSeed(5);
    std::vector<int> empty, one = {7};
    shared::Extensions::Shuffle(empty);
    shared::Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> a = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, b = a;
    shared::Extensions::Shuffle(a);
    shared::Extensions::Shuffle(b);
    EXPECT_EQ(a, b);  // same millisecond, same permutation
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Removes the pinned value so that it does not carry over into later tests of the same
    // process.
    Clock::SetTickSeed(std::nullopt);
}

// The layer number is reduced modulo 32 before its bit is tested: 40 becomes 8, whose bit is
// 0x100, and 32 becomes 0, whose bit is 0x1.
TEST(Extensions, LayerTestUsesTheLowFiveBits) {
    EXPECT_TRUE(shared::Extensions::ContainsLayer(0x100, 8));
    EXPECT_TRUE(shared::Extensions::ContainsLayer(0x100, 40));
    EXPECT_FALSE(shared::Extensions::ContainsLayer(0x100, 9));
    EXPECT_TRUE(shared::Extensions::ContainsLayer(0x1, 32));
}

TEST(Extensions, RotationSettersKeepTheOtherAngles) {
    auto o = Object::Create("R");
    o->transform().SetEulerAngles({0, 30, 0});
    shared::Extensions::SetRotationZ(o->transform(), 45);
    Vec3 e = o->transform().EulerAngles();
    EXPECT_NEAR(e.y, 30, 1e-3);
    EXPECT_NEAR(e.z, 45, 1e-3);
    shared::Extensions::SetY(o->transform(), 4);
    EXPECT_EQ(o->transform().Position(), Vec3(0, 4, 0));
    // This is a plain TEST with no fixture to tidy up, so the object is destroyed by hand.
    DestroyImmediate(o);
}

}  // namespace
