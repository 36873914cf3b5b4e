// The waves: their slots, sizes and blocked slots, the pair rule, and how an obstacle
// takes its place on the ring.
#include <algorithm>
#include <set>

#include "tests/games/counter-orbit/CounterOrbitFixture.h"

namespace counterorbittest {
namespace {

// Checks how a wave fills the ring. CreateListItem gathers the free slots as items with a side and
// a colour, and DOInstantiateObstacle places as many of them as COUNT_TURN asks for and applies
// the pair rule. Several tests drive this directly, by setting degreeSpace or COUNT_TURN on gm or
// by placing obstacles by hand; the last one lets dot A's own turns bring the waves. Obstacles
// left in the scene block their slots, so a test that loops over cases must clear them first
// wherever it places any.
class Waves : public CounterOrbitTest {
protected:
    // A set drops repeated angles, so a caller that must rule out two items on one slot also
    // compares the set's size with the list's.
    static std::set<int> Angles(const std::vector<Item>& items) {
        std::set<int> out;
        for (auto& it : items) out.insert(it.rotation);
        return out;
    }
    static std::set<int> Angles(const std::vector<Ref<ObstacleLogic>>& obstacles) {
        std::set<int> out;
        for (auto& o : obstacles) out.insert(o->item.rotation);
        return out;
    }
    // Both ends are included, and a start beyond the end gives an empty set. The step must be
    // above zero or the loop would not end.
    static std::set<int> Range(int from, int to, int step) {
        std::set<int> out;
        for (int v = from; v <= to; v += step) out.insert(v);
        return out;
    }
};

TEST_F(Waves, TheFirstWaveWithoutTutorialPutsTwoObstaclesOnTheSlotsFrom60To280) {
    // A best of 6 is above the tutorial's limit of 4, so a normal wave comes at once, sized by the
    // turn count's starting value of 2.
    StartRun(6);
    EXPECT_FALSE(gm->isPlayingTuto);
    auto wave = Obstacles();
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_NE(wave[0]->item.rotation, wave[1]->item.rotation);
    for (auto& o : wave) {
        EXPECT_TRUE(Range(60, 280, 20).count(o->item.rotation)) << o->item.rotation;
        EXPECT_NEAR(Turn(0, o->transform().EulerAngles().z), float(o->item.rotation), 1e-3f);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Waves, SlotsStartThreeSpacesFromZeroAndStopFourBeforeTheFullTurn) {
    struct Case {
        int degreeSpace;
        std::set<int> slots;
    };
    StartEmptyRun();
    // The first slot is 3 * space and the last is at most 360 - 4 * space. For 45 that is 135 to
    // 180, so two slots; for 60 the start of 180 already lies past the end of 120, so none. A
    // space of 0 must give an empty list too.
    for (const Case& c : {Case{20, Range(60, 280, 20)}, Case{30, Range(90, 240, 30)}, Case{45, {135, 180}},
                          Case{60, {}}, Case{0, {}}}) {
        gm->degreeSpace = c.degreeSpace;
        gm->CreateListItem();
        EXPECT_EQ(Angles(gm->listItem), c.slots) << c.degreeSpace;
        // The set comparison above would not notice a slot listed twice; the size does.
        EXPECT_EQ(gm->listItem.size(), c.slots.size()) << c.degreeSpace;
    }
    // Sides and colours are drawn for each slot: both come up over the twelve slots.
    gm->degreeSpace = 20;
    // The last case left the list empty, so it is built again before the draws are counted.
    gm->CreateListItem();
    auto count = [&](auto pred) { return std::count_if(gm->listItem.begin(), gm->listItem.end(), pred); };
    EXPECT_GT(count([](const Item& i) { return i.isDown; }), 0);
    EXPECT_GT(count([](const Item& i) { return !i.isDown; }), 0);
    EXPECT_GT(count([](const Item& i) { return i.kqType == KqTYPE::B; }), 0);
    EXPECT_GT(count([](const Item& i) { return i.kqType == KqTYPE::A; }), 0);
}

TEST_F(Waves, AWaveHasAsManyObstaclesAsTheTurnCountUpToTen) {
    StartEmptyRun();
    for (auto [turns, size] : std::vector<std::pair<int, size_t>>{{2, 2}, {3, 3}, {7, 7}, {10, 10}, {13, 10}}) {
        // No frame passes between the cases, so the old wave has to go immediately. Left in place,
        // it would block slots: two waves of ten do not fit on twelve.
        for (auto& o : Obstacles()) DestroyImmediate(Ref<Object>(&o->object()));
        gm->COUNT_TURN = turns;
        gm->DOInstantiateObstacle();
        auto wave = Obstacles();
        EXPECT_EQ(wave.size(), size) << turns;
        EXPECT_EQ(Angles(wave).size(), size) << "one obstacle a slot";
    }
}

TEST_F(Waves, ASlotWithAnObstacleOnEitherSideStaysEmptyAndAFullRingMakesASmallerWave) {
    StartEmptyRun();
    Place(KqTYPE::A, true, 60);
    Place(KqTYPE::B, false, 100);
    gm->CreateListItem();
    // The two placed obstacles are what blocks 60 and 100, whichever side a new item would take.
    EXPECT_EQ(gm->listItemAlreadyCreated.size(), 2u);
    auto free = Range(60, 280, 20);
    free.erase(60);
    free.erase(100);
    EXPECT_EQ(Angles(gm->listItem), free);
    // The side tried for a slot is drawn, so either method may have logged the refusal.
    // CreateItem1 stands for the inside and CreateItem2 for the outside.
    EXPECT_TRUE(Logged("---- CreateItem1 ---- no adding item : isDown = true - rotation = 60") ||
                Logged("---- CreateItem2 ---- no adding item : isDown = false - rotation = 60"));
    EXPECT_TRUE(Logged("CreateItem1 ---- no adding item : isDown = true - rotation = 100") ||
                Logged("CreateItem2 ---- no adding item : isDown = false - rotation = 100"));
    // A slot already taken in the wave being built is refused with its own line.
    gm->listItem.clear();
    // With both lists empty, only the item that CreateItem1 adds at 80 can make CreateItem2 refuse
    // the same angle.
    gm->listItemAlreadyCreated.clear();
    gm->CreateItem1(80);
    gm->CreateItem2(80);
    EXPECT_EQ(gm->listItem.size(), 1u);
    EXPECT_TRUE(Logged("2 ---- CreateItem2 ---- no adding item : isDown = false - rotation = 80"));

    // Eleven of the twelve slots taken: a wave of five brings one obstacle, on the last.
    for (int angle = 140; angle <= 260; angle += 20) Place(KqTYPE::A, angle % 40 == 0, angle);
    // The loop took the seven slots from 140 to 260; with 60, 80, 100 and 120 that makes eleven,
    // and only 280 stays free.
    Place(KqTYPE::B, true, 80);
    Place(KqTYPE::B, true, 120);
    ASSERT_EQ(Obstacles().size(), 11u);
    gm->COUNT_TURN = 5;
    gm->DOInstantiateObstacle();
    auto all = Obstacles();
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.back()->item.rotation, 280);
    // A full ring: the next wave places nothing.
    gm->DOInstantiateObstacle();
    EXPECT_EQ(Obstacles().size(), 12u);
}

// The pair rule: same colour, opposite sides, sprites closer than 1.2: the later one turns.
TEST_F(Waves, ASameColouredPairFacingEachOtherCloseAcrossTheLineBecomesOneOfEach) {
    struct Case {
        KqTYPE first;
        bool firstInside;
        int firstAngle;
        KqTYPE second;
        bool secondInside;
        int secondAngle;
        KqTYPE secondAfter;
    };
    StartEmptyRun();
    gm->COUNT_TURN = 0;  // waves of nothing: only the pair rule runs
    // In the second case the later obstacle has the smaller angle, which shows that the order of
    // placing decides who turns, not the position on the ring.
    for (const Case& c : {
             Case{KqTYPE::A, true, 100, KqTYPE::A, false, 120, KqTYPE::B},   // neighbours: split
             Case{KqTYPE::B, false, 200, KqTYPE::B, true, 180, KqTYPE::A},   // the later one turns
             Case{KqTYPE::A, true, 100, KqTYPE::A, false, 160, KqTYPE::A},   // 1.2 or more apart
             Case{KqTYPE::A, true, 100, KqTYPE::B, false, 120, KqTYPE::B},   // already one of each
             Case{KqTYPE::A, true, 100, KqTYPE::A, true, 120, KqTYPE::A},    // the same side
         }) {
        for (auto& o : Obstacles()) DestroyImmediate(Ref<Object>(&o->object()));
        auto p = Place(c.first, c.firstInside, c.firstAngle);
        auto q = Place(c.second, c.secondInside, c.secondAngle);
        // Measured only for the failure messages, to show how far a pair was from the 1.2 limit.
        const float d = glm::length(Vec2(p->spritepos) - Vec2(q->spritepos));
        gm->DOInstantiateObstacle();
        EXPECT_EQ(p->item.kqType, c.first) << c.secondAngle << " at " << d;
        EXPECT_EQ(q->item.kqType, c.secondAfter) << c.secondAngle << " at " << d;
        // A changed type must also repaint the sprite, or the player would see the old colour.
        EXPECT_EQ(q->sr->color, c.secondAfter == KqTYPE::A ? gm->playerColorA : gm->playerColorB);
    }
}

TEST_F(Waves, AnObstacleSlidesInToItsEdgeOfTheLineAndPulses) {
    StartEmptyRun();
    const float r = gm->radiusBorder;
    // One obstacle for either side, so that the start, the resting place and the sprite can be
    // compared between inside and outside.
    auto in = gm->SpawnObstacle(KqTYPE::B, true, 90);
    auto out = gm->SpawnObstacle(KqTYPE::A, false, 200);
    // Inside: from the centre; outside: from ten units further out.
    EXPECT_EQ(in->obstacleSprite->transform().LocalPosition(), Vec3(0, 0, 2));
    EXPECT_EQ(out->obstacleSprite->transform().LocalPosition(), Vec3(r + 10, 0, 2));
    EXPECT_EQ(in->sr->color, gm->playerColorB);
    EXPECT_EQ(out->sr->color, gm->playerColorA);
    EXPECT_EQ(in->sr->sprite, in->spriteDown);
    EXPECT_EQ(out->sr->sprite, out->spriteUp);
    Seconds(0.3);
    for (auto& o : {in, out}) {
        EXPECT_NEAR(glm::distance(o->obstacleSprite->transform().LocalPosition(), Vec3(r, 0, 2)), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(o->sr->transform().Position(), o->spritepos), 0, 1e-4f);
        // The sprite lies flush with its edge of the 1.2-wide line.
        EXPECT_NEAR(o->jumpWidth() + 0.5f * o->sr->LocalBounds().Size().x, 0.6f, 1e-4f);
    }
    // The holder rests on the middle of the line at r; the sprite is shifted from there by
    // jumpWidth, towards the centre for the inner obstacle and away from it for the outer one.
    const float w = in->jumpWidth();
    EXPECT_NEAR(AngleOf(in->spritepos), 90, 1e-3f);
    EXPECT_NEAR(glm::length(Vec2(in->spritepos)), r - w, 1e-4f);
    EXPECT_NEAR(glm::length(Vec2(out->spritepos)), r + w, 1e-4f);
    // The two sprites are half a turn apart: 270 inside against -270 outside, which reads as 90.
    EXPECT_NEAR(Turn(0, in->sr->transform().LocalEulerAngles().z), 270, 1e-3f);
    EXPECT_NEAR(Turn(0, out->sr->transform().LocalEulerAngles().z), 90, 1e-3f);  // -270
    Seconds(0.3);
    // The pulse is sampled 0.6 s and 0.9 s after the spawn, once while shrunk and once back at
    // full size.
    EXPECT_EQ(Scale(Ref<Object>(&in->sr->object())), 90);
    Seconds(0.3);
    EXPECT_EQ(Scale(Ref<Object>(&in->sr->object())), 100);
}

TEST_F(Waves, EachTurnOfDotABringsAWaveOneBigger) {
    StartEmptyRun();
    // Without colliders the dots pass through the obstacles, so none is caught and no contact ends
    // the run while the waves are counted.
    for (auto& p : {a, b}) p->sr->object().GetComponent<Collider2D>()->SetEnabled(false);
    // The start has already used about half a second, so this stops near 7.5 s, just short of the
    // 8 s turn; the next 0.6 s carry dot A past it.
    Seconds(7);
    EXPECT_TRUE(Obstacles().empty());
    Seconds(0.6);  // dot A's first turn is done, 8 s after the start
    EXPECT_EQ(gm->COUNT_TURN, 3);
    EXPECT_EQ(Obstacles().size(), 3u);
    Seconds(8);
    EXPECT_EQ(gm->COUNT_TURN, 4);
    // The lower bound of 4 means that the second wave brought at least one obstacle; the upper
    // bound of 7 is the full 3 + 4.
    EXPECT_GE(Obstacles().size(), 3u + 4u - 3u) << "slots taken by the first wave may shrink the second";
    EXPECT_LE(Obstacles().size(), 7u);
}

}  // namespace
}  // namespace counterorbittest
