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

}  // namespace
}  // namespace enginetest
