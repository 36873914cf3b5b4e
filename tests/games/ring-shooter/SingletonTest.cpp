// The game's own single-instance lookup.
#include "games/ring-shooter/SingletonJx.h"
#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;

// Passes itself as the template argument, so Instance() hands back a Solo.
class Solo : public SingletonJx<Solo> {};

class Singleton : public RingShooterTest {
protected:
    void SetUp() override {
        // The flag is static because each test gets a new fixture object, while the type is to be
        // added once per process.
        static bool registered = false;
        if (!registered) {
            auto scope = Types().Owner(91, "ring-shooter-test");
            Types().Add<Solo>("Test.Solo");
            registered = true;
        }
        RingShooterTest::SetUp();
        // Once its instance is destroyed, Instance() returns an empty reference; the reset keeps
        // such a state from reaching the next test.
        Solo::ResetLookupForTests();
    }
};

TEST_F(Singleton, MakesOneInstanceThatOutlivesScenesAndNoneAfterItIsGone) {
    Ref<Solo> a = Solo::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->object().Name(), "(singleton) Test.Solo");
    EXPECT_TRUE(a->object().IsSurvivor());
    EXPECT_EQ(Solo::Instance(), a);
    DestroyImmediate(Ref<Object>(&a->object()));
    EXPECT_FALSE(Solo::Instance());
}

}  // namespace
