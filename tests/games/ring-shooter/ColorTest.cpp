// Colour themes: the hex helpers, the theme value in scene data, and the recolouring
// components following the game manager's announcements.
#include "games/ring-shooter/ColorBaseJx.h"
#include "games/ring-shooter/KqColorJx.h"
#include "tests/games/ring-shooter/RingShooterFixture.h"

namespace {

using namespace ringshootertest;

// Checks the colour conversions on plain values, then the recolouring components on small objects
// built by Make. Those tests do not start the game: they raise GameManagerJx::OnColorChanged
// themselves, and each live component paints what its object carries. The time since start decides
// how, at once during the first tenth of a second and by a tween later, so the number of frames
// run before an announcement matters.
const Color kBright(1, 0.9f, 0.8f, 1), kDark(0.1f, 0.2f, 0.3f, 1);
const KqColorJx kTheme(kBright, kDark);

class Themes : public RingShooterTest {
protected:
    // An inactive object with the given parts, activated once everything is on it.
    template <class Logic>
    Ref<Logic> Make(bool sprite, bool camera, Ref<Object>* out = nullptr) {
        Ref<Object> o = Object::Create("Painted");
        // A component added to an active object could wake before its neighbours exist and miss
        // them as targets, so activation comes last.
        o->SetActive(false);
        if (sprite) o->AddComponent<SpriteRenderer>();
        if (camera) o->AddComponent<Camera>();
        auto logic = o->AddComponent<Logic>();
        o->SetActive(true);
        if (out) *out = o;
        return logic;
    }
    // Real time moves on only with frames; the first tenth of a second switches at once.
    void PastStartUp() { Frames(8); }
};

TEST_F(Themes, HexTextOfAColourAndBack) {
    EXPECT_EQ(KqColorJx::ColorToHex(Color(1, 128 / 255.0f, 0, 1)), "FF8000");
    // Alpha is left out of the text, so a colour at 0.2 alpha still gives six digits.
    EXPECT_EQ(KqColorJx::ColorToHex(Color(0, 0, 0, 0.2f)), "000000");
    EXPECT_EQ(KqColorJx::HexToColor("ff8000"), Color(1, 128 / 255.0f, 0, 1));
    // The last two digits are accepted but not used: AA still yields an alpha of 1.
    EXPECT_EQ(KqColorJx::HexToColor("FF8000AA"), Color(1, 128 / 255.0f, 0, 1));
    // Wrong length, a digit that is not hex and a leading # all fall back to white. Scene data, in
    // contrast, does write its colours with the #.
    for (const char* bad : {"", "ff80", "zz8000", "#ff8000"})
        EXPECT_EQ(KqColorJx::HexToColor(bad), Color::White()) << bad;
}

// Scene data names a theme by its two colours.
TEST_F(Themes, ThemesLoadFromSceneData) {
    // Colours refer to no objects, components or types, so these lookups can all answer with
    // nothing.
    struct Context : LoadContext {
        Ref<Object> ResolveObject(const std::string&) override { return {}; }
        Ref<Component> ResolveComponent(const std::string&, const std::string&) override { return {}; }
        const TypeInfo* ResolveType(const std::string&) override { return nullptr; }
    } ctx;
    std::vector<std::string> errors;
    ctx.errors = &errors;
    std::vector<KqColorJx> themes;
    // A colour may be given as hex text or as a list of four channels, and one theme may mix the
    // two.
    json data = json::parse(R"([{"colorBright": "#ff8000", "colorDark": [0, 0, 0.5, 1]}, {"colorBright": "#ffffff"}])");
    FieldCodec<std::vector<KqColorJx>>::Load(themes, data, ctx);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0], KqColorJx(Color(1, 128 / 255.0f, 0, 1), Color(0, 0, 0.5f, 1)));
    EXPECT_EQ(themes[1].colorDark, Color::White()) << "a colour left out stays white";
    struct Names : DumpContext {
        std::string PathOf(const Object*) const override { return {}; }
    } names;
    json dumped = FieldCodec<std::vector<KqColorJx>>::Dump(themes, names);
    // The dump uses the list form whatever was loaded, with 128 / 255 shortened to 0.5019608.
    EXPECT_EQ(dumped[0]["colorBright"], json::parse("[1, 0.5019608, 0, 1]"));

    // The error list was empty until here, so the two entries are one for the bare number and one
    // for the unknown key.
    FieldCodec<std::vector<KqColorJx>>::Load(themes, json::parse(R"([3, {"colorShiny": "#ffffff"}])"), ctx);
    EXPECT_EQ(errors.size(), 2u) << "a theme that is not two colours is reported";
}

TEST_F(Themes, BrightAndDarkPaintEveryTargetTheirObjectHas) {
    Ref<Object> both, none;
    Make<ColorBrightLogicJx>(true, true, &both);
    auto dark = Make<ColorDarkLogicJx>(true, false);
    auto bare = Make<ColorBrightLogicJx>(false, false, &none);
    GameManagerJx::OnColorChanged.Raise(kTheme);
    EXPECT_EQ(both->GetComponent<SpriteRenderer>()->color, kBright);
    EXPECT_EQ(both->GetComponent<Camera>()->backgroundColor, kBright);
    EXPECT_EQ(dark->object().GetComponent<SpriteRenderer>()->color, kDark);
    // With no target on the object all four references stay empty, and the announcement above had
    // to pass over them.
    EXPECT_FALSE(bare->sr || bare->cam || bare->im || bare->txt);
    Frames(2);
    EXPECT_EQ(both->GetComponent<SpriteRenderer>()->color, kBright) << "no tween runs in the first tenth of a second";
}

TEST_F(Themes, LaterChangesTakeAThirdOfASecond) {
    auto dark = Make<ColorDarkLogicJx>(true, false);
    PastStartUp();
    auto sprite = dark->object().GetComponent<SpriteRenderer>();
    GameManagerJx::OnColorChanged.Raise(kTheme);
    // The tween begins at the present colour, so nothing has changed until a frame runs.
    EXPECT_EQ(sprite->color, Color::White());
    Frames(9);
    EXPECT_NE(sprite->color, Color::White());
    EXPECT_NE(sprite->color, kDark);
    Frames(10);
    EXPECT_EQ(sprite->color, kDark);
    // A new announcement in the middle of a change takes over from where it is.
    GameManagerJx::OnColorChanged.Raise(KqColorJx(kBright, Color::Black()));
    Frames(9);
    GameManagerJx::OnColorChanged.Raise(kTheme);
    // Twenty frames are enough for a whole change counted from the second announcement. If the
    // first tween were still running, it would pull the sprite towards black.
    Frames(20);
    EXPECT_EQ(sprite->color, kDark);
}

TEST_F(Themes, ADisabledComponentKeepsItsColoursUntilTheNextAnnouncement) {
    auto bright = Make<ColorBrightLogicJx>(true, false);
    auto sprite = bright->object().GetComponent<SpriteRenderer>();
    GameManagerJx::OnColorChanged.Raise(kTheme);
    bright->SetEnabled(false);
    GameManagerJx::OnColorChanged.Raise(KqColorJx(Color::Red(), Color::Black()));
    // Enabling does not fetch the theme that was missed, so red never shows.
    bright->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(sprite->color, kBright);
    GameManagerJx::OnColorChanged.Raise(KqColorJx(Color::Green(), Color::Black()));
    // Only one frame has passed since the start, so green is painted at once, without a tween.
    EXPECT_EQ(sprite->color, Color::Green());
}

}  // namespace
