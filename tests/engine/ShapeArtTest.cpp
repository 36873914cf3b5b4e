// Shape art: soft edges fade out over their whole feather, past the shape's own box;
// limits refuse a description before anything is drawn; rotated shapes are drawn whole.
#include "engine/render/ShapeArt.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {
namespace {

TEST(ShapeArt, ASoftCircleFadesPastItsRadiusWithoutACutEdge) {
    std::string err;
    Image img = ShapeArt::Render(
        nlohmann::json::parse(R"({"size": 64, "shapes": [{"type": "circle", "center": [32, 32], "radius": 16, "feather": 24}]})"),
        err);
    ASSERT_TRUE(err.empty()) << err;
    // Alpha along a row from the centre outward: it never rises and reaches 0 only at
    // radius + feather / 2.
    int previous = 256;
    for (int x = 32; x < 64; ++x) {
        int a = img.Get(x, 32).a;
        EXPECT_LE(a, previous) << x;
        previous = a;
    }
    EXPECT_GT(img.Get(32 + 24, 32).a, 0);   // 8 px past the radius, inside the feather
    EXPECT_EQ(img.Get(32 + 29, 32).a, 0);   // beyond radius + feather / 2
}

TEST(ShapeArt, DescriptionsBeyondTheLimitsAreRefusedWithAReason) {
    std::string many = R"({"size": 4096, "shapes": [)";
    for (int i = 0; i < 200; ++i) many += std::string(i ? "," : "") + R"({"type": "circle", "radius": 3000})";
    many += "]}";
    std::string count = R"({"size": 8, "shapes": [)";
    for (int i = 0; i < 300; ++i) count += std::string(i ? "," : "") + R"({"type": "circle", "radius": 1})";
    count += "]}";
    struct Case {
        std::string json, reason;
    } cases[] = {
        {R"({"size": 64, "shapes": [{"type": "circle", "radius": 1e30}]})", "\"radius\" is out of range"},
        {R"({"size": 64, "shapes": [{"type": "circle", "center": [2e9, -2e9], "radius": 4}]})", "\"center\""},
        {R"({"size": 64, "shapes": [{"type": "ring", "feather": 1e12}]})", "\"feather\""},
        {R"({"size": 64, "shapes": [{"type": "polygon", "points": [[0, 0], [1e20, 0], [5, 8]]}]})", "\"points\""},
        {R"({"size": [5000, 64]})", "size"},
        {R"({"size": 0})", "size"},
        {many, "too costly"},
        {count, "too many"},
    };
    for (const auto& c : cases) {
        std::string err;
        Image img = ShapeArt::Render(nlohmann::json::parse(c.json), err);
        EXPECT_TRUE(img.Empty()) << c.json.substr(0, 80);
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // Measuring (what a load does before anything is drawn) refuses it for the same reason.
        std::string measured;
        int w = -1, h = -1;
        EXPECT_FALSE(ShapeArt::Measure(nlohmann::json::parse(c.json), w, h, measured)) << c.json.substr(0, 80);
        EXPECT_EQ(measured, err);
    }
    // Within them a large picture still draws, and measures to its size.
    std::string err;
    const auto large =
        nlohmann::json::parse(R"({"size": [1024, 512], "shapes": [{"type": "circle", "radius": 400}, {"type": "star"}]})");
    Image img = ShapeArt::Render(large, err);
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_EQ(img.width, 1024);
    int w = 0, h = 0;
    EXPECT_TRUE(ShapeArt::Measure(large, w, h, err)) << err;
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 512);
}

// Rotated shapes are drawn whole: the ends of a rotated bar, triangle or line are painted
// and the space beside them is left clear, at every angle.
TEST(ShapeArt, RotatedShapesAreDrawnWholeAtEveryAngle) {
    struct Case {
        const char* shape;
        Vec2 inside, outside;  // in the shape's own frame, from the centre
    } cases[] = {
        {R"({"type": "box", "size": [48, 8], "radius": 2})", {22, 0}, {0, 10}},
        {R"({"type": "triangle", "size": [12, 48]})", {0, 10}, {10, 10}},
        {R"({"type": "star", "radius": 28, "innerRadius": 6, "points": 3})", {0, 16}, {-8, 16}},
    };
    for (const auto& c : cases)
        for (float degrees : {0.0f, 30.0f, 45.0f, 90.0f, 135.0f, 200.0f, 315.0f}) {
            auto shape = nlohmann::json::parse(c.shape);
            shape["rotation"] = degrees;
            shape["center"] = {40, 40};
            std::string err;
            Image img = ShapeArt::Render(nlohmann::json{{"size", 80}, {"shapes", {shape}}}, err);
            ASSERT_TRUE(err.empty()) << err;
            float a = degrees * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
            auto at = [&](Vec2 v) {
                return img.Get(int(std::floor(40 + cs * v.x - sn * v.y)), int(std::floor(40 + sn * v.x + cs * v.y))).a;
            };
            EXPECT_GT(at(c.inside), 200) << c.shape << " at " << degrees;
            EXPECT_EQ(at(c.outside), 0) << c.shape << " at " << degrees;
        }
    // A diagonal line reaches both of its round caps.
    std::string err;
    Image img = ShapeArt::Render(nlohmann::json::parse(R"({"size": 64, "shapes": [
        {"type": "line", "from": [6, 58], "to": [58, 6], "width": 6}]})"),
                                 err);
    ASSERT_TRUE(err.empty()) << err;
    EXPECT_GT(img.Get(4, 59).a, 200);
    EXPECT_GT(img.Get(59, 4).a, 200);
    EXPECT_EQ(img.Get(6, 6).a, 0);
}

}  // namespace
}  // namespace enginetest
