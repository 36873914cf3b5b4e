/*
 * Plays one level with a press at every branch it notices and prints the branches, the path
 * counter and the final tiles as a trace to read. Failures come only from the fixture's own checks
 * in Load, Play and TurnAt.
 */
#include "tests/games/turn-path/TurnPathFixture.h"

#include <cstdio>

namespace turnpathtest {
namespace {

// The printed f counts loop passes, not frames: TurnAt can run up to 120 frames inside one pass.
// `left` is updated before that call, so a drop in levelPathLeft during the turn is still seen on
// the next pass.
TEST_F(TurnPathTest, Explore) {
    Load();
    Play();
    int left = GlobalValueFendry::levelPathLeft;
    int last = GlobalValueFendry::levelPlayingPathLeft;
    for (int f = 0; f < 1200; ++f) {
        if (!ball->object().ActiveSelf()) break;
        if (GlobalValueFendry::levelPathLeft < left) {
            left = GlobalValueFendry::levelPathLeft;
            Vec3 p = BallPos();
            std::printf("branch at %.2f %.2f ball %.2f %.2f\n", cp->currentPos.x, cp->currentPos.z, p.x, p.z);
            TurnAt(cp->currentPos);
        }
        Frames(1);
        if (GlobalValueFendry::levelPlayingPathLeft != last) {
            last = GlobalValueFendry::levelPlayingPathLeft;
            Vec3 p = BallPos();
            std::printf("f%d pathleft %d ball %.2f %.2f %.2f\n", f, last, p.x, p.y, p.z);
        }
    }
    for (auto& t : Tiles()) {
        Vec3 p = t->transform().Position();
        std::printf("tile %s %.2f %.2f %s ct %d\n", t->object().Name().c_str(), p.x, p.z, StateOf(Ref<Object>(&t->object())).c_str(), bool(t->CorrectTurn));
    }
}

}  // namespace
}  // namespace turnpathtest
