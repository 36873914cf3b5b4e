// Shape art: soft edges fade out over their whole feather, past the shape's own box.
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
    }
    // Within them a large picture still draws.
    std::string err;
    Image img = ShapeArt::Render(
        nlohmann::json::parse(R"({"size": 1024, "shapes": [{"type": "circle", "radius": 400}, {"type": "star"}]})"), err);
    EXPECT_TRUE(err.empty()) << err;
    EXPECT_EQ(img.width, 1024);
}

}  // namespace
}  // namespace enginetest
