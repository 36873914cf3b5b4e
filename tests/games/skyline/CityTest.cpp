// The city: the first rows, re-laying them ahead of the craft, the traffic and the fog.
#include <algorithm>
#include <set>

#include "tests/games/skyline/SkylineFixture.h"

namespace skylinetest {
namespace {

std::string KindOf(const Ref<Object>& o) { return o->TemplateOrigin(); }

float Yaw(const Ref<Object>& o) { return o->transform().EulerAngles().y; }

TEST_F(SkylineTest, TheFirstRowsStandInFrontOfTheCraft) {
    LoadScene("Flaw");
    auto m = city();
    ASSERT_EQ(m->city.size(), 18u);
    ASSERT_EQ(m->car.size(), 72u);
    EXPECT_EQ(m->shift, 3);
    const float rowX[] = {-125, -150, -125};
    for (int row = 0; row < 3; ++row) {
        std::set<std::string> kinds;
        for (int j = 0; j < 6; ++j) {
            const Ref<Object>& b = m->city[size_t(row * 6 + j)];
            EXPECT_EQ(b->transform().Position(), Vec3(rowX[row] + 50.0f * float(j), 0, 150.0f + 75.0f * float(row)));
            const float yaw = Yaw(b);
            EXPECT_TRUE(std::abs(yaw) < 0.01f || std::abs(yaw - 180) < 0.01f) << yaw;
            kinds.insert(KindOf(b));
        }
        EXPECT_EQ(kinds.size(), 6u) << "row " << row;  // each kind once
    }
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 24; ++k) {
            const Vec3 p = m->car[size_t(row * 24 + k)]->transform().Position();
            EXPECT_FLOAT_EQ(p.x, -200.0f + 30.0f * float(k % 12));
            EXPECT_FLOAT_EQ(p.z, 187.5f + 75.0f * float(row));
            if (k == 0 || k == 12) continue;
            const float step = p.y - m->car[size_t(row * 24 + k - 1)]->transform().Position().y;
            EXPECT_LE(std::abs(step), 10.0f);
        }
        const float lift = m->car[size_t(row * 24 + 12)]->transform().Position().y -
                           m->car[size_t(row * 24 + 11)]->transform().Position().y;
        EXPECT_GE(lift, 90.0f);
        EXPECT_LE(lift, 110.0f);
    }
    // The craft starts between the towers' bases and their tops.
    EXPECT_EQ(CraftAt(), Vec3(0, 20, 0));
}

TEST_F(SkylineTest, ARowFiftyBehindComesBackAheadOneRowPerCall) {
    LoadEmptySky();
    auto m = city();
    m->shift = 3;
    craft()->transform().SetPosition({-60, 33.7f, 300.4f});
    const float before = m->city[12]->transform().Position().z;

    m->ManageBuilding();  // the row at 150; shift 3 is odd: shifted by 25
    std::vector<float> xs;
    for (int j = 0; j < 6; ++j) {
        const Vec3 p = m->city[size_t(j)]->transform().Position();
        EXPECT_EQ(p.y, 33.0f);
        EXPECT_EQ(p.z, 475.0f);
        xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    for (int j = 0; j < 6; ++j) EXPECT_EQ(xs[size_t(j)], -200.0f + 50.0f * float(j));
    EXPECT_EQ(m->city[6]->transform().Position().z, 225.0f);  // one row per call
    EXPECT_EQ(m->shift, 4);

    m->ManageBuilding();  // the row at 225; shift 4 is even
    xs.clear();
    for (int j = 6; j < 12; ++j) xs.push_back(m->city[size_t(j)]->transform().Position().x);
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), -175.0f);
    // The row at 300 is not 50 behind the craft at 300.4.
    m->ManageBuilding();
    EXPECT_EQ(m->city[12]->transform().Position().z, before);
    EXPECT_EQ(m->shift, 5);
}

TEST_F(SkylineTest, SeveralCarRowsComeBackInOneCallEachGoingOnFromTheLast) {
    LoadEmptySky();
    auto m = city();
    craft()->transform().SetPosition({-60, 40, 400});
    m->ManageCar();
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 24; ++k) {
            const Vec3 p = m->car[size_t(row * 24 + k)]->transform().Position();
            EXPECT_EQ(p.z, 575.0f);
            // The first line from x = -250 (-60 taken to -50, less 200) 30 apart, the
            // second starting again where the first did; the next row goes on 360 further.
            EXPECT_FLOAT_EQ(p.x, -250.0f + 360.0f * float(row) + 30.0f * float(k % 12)) << row << " " << k;
        }
    }
}

TEST_F(SkylineTest, CarsInRowsOfOddZDriveTowardMinusX) {
    LoadScene("Flaw");
    auto m = city();
    const float x187 = m->car[0]->transform().Position().x;  // z 187.5: odd
    const float x262 = m->car[24]->transform().Position().x;  // z 262.5: even
    Frames(1);
    EXPECT_NEAR(Yaw(m->car[0]), 270.0f, 0.01f);
    EXPECT_NEAR(Yaw(m->car[24]), 90.0f, 0.01f);
    Seconds(2);
    // 10 a second on every second frame.
    EXPECT_NEAR(m->car[0]->transform().Position().x - x187, -10.0f, 0.5f);
    EXPECT_NEAR(m->car[24]->transform().Position().x - x262, 10.0f, 0.5f);
    // Re-laid cars keep the yaw they were given.
    craft()->transform().SetPosition({0, 20, 400});
    m->ManageCar();
    Frames(1);
    EXPECT_EQ(m->car[24]->transform().Position().z, 575.0f);
    EXPECT_NEAR(Yaw(m->car[24]), 90.0f, 0.01f);
}

TEST_F(SkylineTest, TheFogOpensAsTheFlightBegins) {
    LoadScene("Flaw", 0);
    EXPECT_EQ(Settings().fog.end, 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(Settings().fog.end, 75.0f, 3.0f);
    Seconds(0.6);
    EXPECT_GE(Settings().fog.end, 150.0f);
    EXPECT_LT(Settings().fog.end, 153.0f);
}

TEST_F(SkylineTest, CountsThatAreNotWholeRowsAreRoundedDown) {
    LoadEmptySky();
    auto m = city();
    m->Building_Number = 20;
    m->Car_Number = 30;
    m->SpawnBuilding();
    m->SpawnCar();
    EXPECT_EQ(m->city.size(), 18u);
    EXPECT_EQ(m->car.size(), 24u);
    EXPECT_TRUE(Logged("Building_Number 20 is not a multiple of 6; using 18"));
    EXPECT_TRUE(Logged("Car_Number 30 is not a multiple of 24; using 24"));
    m->Building_Number = 5;
    m->SpawnBuilding();
    EXPECT_TRUE(m->city.empty());
    craft()->transform().SetPosition({0, 20, 1000});
    m->ManageBuilding();
    m->ManageCar();
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace skylinetest
