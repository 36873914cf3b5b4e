/*
 * Two probes that print what happens on a level instead of asserting it; each skips itself unless
 * its environment variable is set. Explore replays the plan written in BD_PLAN and prints a state
 * line through Report after every drag and wait step. ExploreRandom plays the level given in
 * BD_RANDOM with seeded random drags, then prints the deaths, the most stars taken at once and
 * whether the finish was touched.
 */
#include <cstdio>
#include <cstdlib>
#include "tests/games/blob-drag/BlobDragFixture.h"

namespace blobdragtest {
namespace {

void Report(const char* what) {
    Vec2 q{0, 0};
    if (auto b = FindObjectByPath("Blob")) q = Vec2(b->transform().Position().x, b->transform().Position().y);
    printf("%s: scene %s blob %.2f %.2f", what, Scenes::ActiveName().c_str(), q.x, q.y);
    for (int k = 1; k <= 4; ++k) {
        auto s = FindObjectByPath("Star" + std::to_string(k));
        // Prints 1 once the star's collider is off; a star the level lacks is left out.
        if (s) printf(" star%d=%d", k, !s->GetComponent<CircleCollider2D>()->Enabled());
    }
    if (auto w = FindObjectByPath("Wheel")) printf(" wheel %.2f %.2f", w->transform().Position().x, w->transform().Position().y);
    for (const char* l : {"LiftAPlatform", "LiftBPlatform"})
        if (auto w = FindObjectByPath(l)) printf(" %s %.2f", l, w->transform().Position().y);
    if (auto f = FindObjectByPath("Finish")) printf(" finish=%d", f->ActiveSelf());
    printf(" white=%.2f\n", SpriteAlpha(FindObjectByPath("WhiteRestart")));
}

TEST_F(BlobDragTest, Explore) {
    const char* env = getenv("BD_PLAN");
    if (!env) GTEST_SKIP();
    // BD_PLAN="2 x,y x,y w:1.5 ..."
    std::string plan = env;
    int level = atoi(plan.c_str());
    Play(level);
    Report("start");
    size_t pos = plan.find(' ');
    while (pos != std::string::npos) {
        size_t next = plan.find(' ', pos + 1);
        // pos sits on the space before the token; doubled spaces give an empty token, which is
        // skipped.
        std::string tok = plan.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        pos = next;
        if (tok.empty()) continue;
        if (tok[0] == 'w') {
            double s = atof(tok.c_str() + 2);
            // For w:1.5 the text after "w:" is the length, so at 0.25 a step it waits and reports
            // six times.
            double dt = getenv("BD_DT") ? atof(getenv("BD_DT")) : 0.25; for (double t = 0; t < s; t += dt) { Seconds(dt); Report("  t"); }
            continue;
        }
        float x = 0, y = 0;
        sscanf(tok.c_str(), "%f,%f", &x, &y);
        if (!Find("Blob")) break;
        DragBlob({x, y}, 12, 40, 0.25);
        Report(tok.c_str());
    }
}

}  // namespace
}  // namespace blobdragtest

#include <random>
namespace blobdragtest {
namespace {
TEST_F(BlobDragTest, ExploreRandom) {
    const char* env = getenv("BD_RANDOM");
    if (!env) GTEST_SKIP();
    int level = atoi(env);
    int drags = getenv("BD_DRAGS") ? atoi(getenv("BD_DRAGS")) : 60;
    unsigned seed = getenv("BD_SEED") ? unsigned(atoi(getenv("BD_SEED"))) : 1;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> ux(-4.4f, 4.4f), uy(-9.0f, 8.0f), u01(0, 1);
    Play(level);
    int deaths = 0, best = 0;
    std::string name = Scenes::ActiveName();
    for (int k = 0; k < drags; ++k) {
        if (Scenes::ActiveName() != name) break;
        // Waiting for the blob to turn solid also uses up one of the drags.
        if (!BlobCollider()->Enabled()) { Seconds(0.5); continue; }
        Vec2 to{ux(rng), uy(rng)};
        // 4 to 23 moves and 0 to 39 held frames, from the same generator as the target, so an
        // added draw shifts every later one for a given seed.
        int steps = 4 + int(u01(rng) * 20), hold = int(u01(rng) * 40);
        Vec2 from = BlobAt();
        PressAt(from);
        for (int s = 1; s <= steps; ++s) MoveTo(from + (to - from) * (float(s) / float(steps)));
        Frames(hold);
        Release();
        bool died = false;
        for (int f = 0; f < 60 + int(u01(rng) * 60); ++f) {
            Frames(1);
            if (Alpha("WhiteRestart") > 0.5f && !died) { died = true; }
        }
        // Counted once a drag; the extra second gives the level time to reload before the stars
        // are counted.
        if (died) { ++deaths; Seconds(1.0); }
        int taken = 0;
        for (int s = 1; s <= 4; ++s) if (Find("Star" + std::to_string(s)) && StarTaken("Star" + std::to_string(s))) ++taken;
        if (taken > best) best = taken;
        if (Finish() && Finish()->Touched()) { printf("FINISHED after %d drags\n", k + 1); break; }
    }
    printf("level %d seed %u: deaths %d best stars %d finished %d\n", level, seed, deaths, best,
           Finish() && Finish()->Touched());
}
}  // namespace
}  // namespace blobdragtest
