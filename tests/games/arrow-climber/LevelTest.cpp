// The level: its JSON text (reader, writer, the exporter of the piece templates, the
// shipped asset, a broken one) and the loader that streams pooled pieces.
#include "tests/games/arrow-climber/ArrowClimberFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/SpriteRenderer.h"
#include "games/arrow-climber/Authoring.h"
#include "hub/GameData.h"
#include "shared/ObjectPool.h"

namespace arrowclimbertest {
namespace {

namespace fs = std::filesystem;
using Type = CircleModel::CircleType;

// Checks the level from its text to the pieces on screen. LevelJson turns models into text and
// back, GenerateJson builds those models from piece templates, and LevelLoader lays them out as
// pooled pieces and streams them with the view. Tests of the text need no scene, while those of
// the exporter, the authoring aids and the loader run on the game fixture. Loader tests compare
// placed objects with their models, and the broken-level suite swaps the whole data folder before
// the scene loads, because the level is read from there.
std::string RealDataDir() { return (fs::path(TEST_DATA_DIR).parent_path().parent_path() / "data").string(); }

// A file that cannot be opened gives an empty string and no exception, so a missing level shows up
// as a failed comparison in the test that asked for it.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------- the text

TEST(ArrowClimberLevelText, TheWriterKeepsItsLayoutAndTheReaderReadsItBack) {
    LevelPieceModel a;
    a.topBorderY = 12;
    a.bottomBorderY = -2;
    a.circles = {CircleModel(-1.5f, 0.25f, Type::CIRCLE_2), CircleModel(1, 4, Type::CIRCLE_4)};
    a.spikes = {SpikeModel(2, 3.5f, 0.8f)};
    LevelPieceModel b;  // no rings, no spikes
    b.topBorderY = 0.00001f;
    b.bottomBorderY = -2.5f;

    // The first ring's text ends in a comma and the second's does not: the separator belongs to
    // the entry before it, and the last entry of a list goes without.
    const std::string ring1 =
        "\n\t\t\t\t{\n\t\t\t\t\t\"Position\":\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t \"x\": -1.5, \n\t\t\t\t\t\t\t \"y\": 0.25"
        "\n\t\t\t\t\t\t},\n\t\t\t\t\t\"Type\": \"CIRCLE_2\"\n\t\t\t\t},";
    const std::string ring2 =
        "\n\t\t\t\t{\n\t\t\t\t\t\"Position\":\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t \"x\": 1, \n\t\t\t\t\t\t\t \"y\": 4"
        "\n\t\t\t\t\t\t},\n\t\t\t\t\t\"Type\": \"CIRCLE_4\"\n\t\t\t\t}";
    const std::string spike =
        "\n\t\t\t\t{\n\t\t\t\t\t\"Position\":\n\t\t\t\t\t\t{\n\t\t\t\t\t\t\t \"x\": 2, \n\t\t\t\t\t\t\t \"y\": 3.5"
        "\n\t\t\t\t\t\t},\n\t\t\t\t\t\"Scale\": 0.8\n\t\t\t\t}";
    const std::string expected =
        "{\n\t\"LevelPieces\":\n\t[\n"
        "\n\t\t{\n\t\t\t\"TopBorder\" : 12, \n\n\t\t\t\"BottomBorder\" : -2, \n"
        "\n\t\t\t\"Circles\":\n\t\t\t[" + ring1 + ring2 + "\n\t\t\t],"
        "\n\t\t\t\"Spikes\":\n\t\t\t[" + spike + "\n\t\t\t]\n\t\t},"
        "\n\t\t{\n\t\t\t\"TopBorder\" : 1E-05, \n\n\t\t\t\"BottomBorder\" : -2.5, \n"
        "\n\t\t\t\"Circles\":\n\t\t\t[\n\t\t\t],\n\t\t\t\"Spikes\":\n\t\t\t[\n\t\t\t]\n\t\t}"
        "\n\t]\n}\n";
    const std::string text = LevelJson::Write({a, b});
    EXPECT_EQ(text, expected);

    std::vector<std::shared_ptr<LevelPieceModel>> read;
    std::string error;
    ASSERT_TRUE(LevelJson::Read(text, read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    // The index is not part of the text. The reader numbers pieces by their place in the list, so
    // moving a piece in the file changes its index.
    EXPECT_EQ(read[0]->levelPieceIndex, 0);
    EXPECT_EQ(read[1]->levelPieceIndex, 1);
    EXPECT_EQ(read[0]->topBorderY, 12);
    EXPECT_EQ(read[0]->circles, a.circles);
    EXPECT_EQ(read[0]->spikes, a.spikes);
    EXPECT_EQ(read[1]->topBorderY, 0.00001f);
    EXPECT_EQ(read[1]->bottomBorderY, -2.5f);
    EXPECT_TRUE(read[1]->circles.empty() && read[1]->spikes.empty());
    // Reading leaves a piece marked as not in use; the flag belongs to the loader, which sets it
    // for the pieces it lays out.
    EXPECT_FALSE(read[0]->isEnabled);
}

TEST(ArrowClimberLevelText, NumbersAreWrittenInTheGeneralFormOfAFloat) {
    // Seven significant digits are kept. 1234567 just fits and stays plain, while 12345678 needs
    // eight and is rounded to 1.234568E+07. At the small end 0.0001 is still plain and 0.00001
    // turns into 1E-05, with at least two digits in the exponent.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {-2, "-2"}, {1234567, "1234567"}, {12345678, "1.234568E+07"}, {0.00001f, "1E-05"},
        {0.0001f, "0.0001"}, {3.14159265f, "3.141593"}};
    for (auto [v, s] : cases) EXPECT_EQ(LevelJson::Number(v), s) << v;
}

TEST(ArrowClimberLevelText, TheReaderNamesTheFirstKeyThatIsWrong) {
    // A valid ring to put in front of a faulty one, so that the reported path must carry index 1
    // and not just the first entry.
    const std::string ring = R"({"Position": {"x": 1, "y": 2}, "Type": "CIRCLE_1"})";
    auto piece = [&](const std::string& circles, const std::string& spikes) {
        return R"({"LevelPieces": [{"TopBorder": 10, "BottomBorder": -2, "Circles": [)" + circles +
               R"(], "Spikes": [)" + spikes + "]}]}";
    };
    // Each pair is a text and a part of the message it must give. The path in the message leads
    // from the list down to the key, as in LevelPieces[0].Circles[1].Position.y. 1e300 is valid
    // JSON and fits a double, but not the float that a border is stored in.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"LevelPieces\": [", "not valid JSON"},
        {"[]", "the level: expected an object"},
        {"{}", "LevelPieces: missing"},
        {R"({"LevelPieces": {}})", "LevelPieces: expected a list"},
        {R"({"LevelPieces": [{"BottomBorder": -2, "Circles": [], "Spikes": []}]})", "LevelPieces[0].TopBorder: missing"},
        {R"({"LevelPieces": [{"TopBorder": "9", "BottomBorder": -2, "Circles": [], "Spikes": []}]})",
         "LevelPieces[0].TopBorder: expected a number"},
        {R"({"LevelPieces": [{"TopBorder": 1e300, "BottomBorder": -2, "Circles": [], "Spikes": []}]})",
         "LevelPieces[0].TopBorder: 1e+300 is out of range"},
        {R"({"LevelPieces": [{"TopBorder": 9, "BottomBorder": -2, "Spikes": []}]})", "LevelPieces[0].Circles: missing"},
        {piece(ring + R"(, {"Position": {"x": 1}, "Type": "CIRCLE_1"})", ""), "LevelPieces[0].Circles[1].Position.y: missing"},
        {piece(R"({"Position": {"x": 1, "y": 2}, "Type": "CIRCLE_5"})", ""), "LevelPieces[0].Circles[0].Type: \"CIRCLE_5\""},
        {piece(R"({"Position": {"x": 1, "y": 2}, "Type": 1})", ""), "LevelPieces[0].Circles[0].Type: 1 is none"},
        {piece("", R"({"Position": {"x": 1, "y": 2}})"), "LevelPieces[0].Spikes[0].Scale: missing"},
        {piece("", R"({"Position": {"x": 1, "y": 2}, "Scale": 0})"), "LevelPieces[0].Spikes[0].Scale: a spike cannot"},
    };
    for (const auto& [text, key] : cases) {
        std::vector<std::shared_ptr<LevelPieceModel>> out;
        std::string error;
        EXPECT_FALSE(LevelJson::Read(text, out, error)) << text;
        EXPECT_NE(error.find(key), std::string::npos) << "got \"" << error << "\" for " << text;
        // A failed read hands out no pieces, not even the ones it had read before the fault, so a
        // caller cannot go on with half a level.
        EXPECT_TRUE(out.empty());
    }
}

TEST(ArrowClimberLevelText, RingTypeNamesIgnoreLetterCase) {
    EXPECT_EQ(CircleModel::ParseType("circle_3"), Type::CIRCLE_3);
    EXPECT_EQ(CircleModel::ParseType("Circle_3"), Type::CIRCLE_3);
    EXPECT_EQ(CircleModel::ParseType("CIRCLE_3"), Type::CIRCLE_3);
    // ParseType answers an unknown name with nullopt, while the constructor taking a name throws,
    // as it has no other way to refuse.
    EXPECT_EQ(CircleModel::ParseType("CIRCLE3"), std::nullopt);
    EXPECT_EQ(CircleModel(0, 0, "circle_2").circleType, Type::CIRCLE_2);
    EXPECT_THROW(CircleModel(0, 0, "ring"), std::invalid_argument);
}

// ---------------------------------------------------------------- the exporter

class ArrowClimberExportTest : public ArrowClimberTest {
protected:
    // A piece template built from scene data, as the exporter gets it.
    std::shared_ptr<Template> PieceTemplate(const std::string& name, const nlohmann::json& circles,
                                            const nlohmann::json& obstacles) {
        // The exporter finds its data by these child names: the heights of the two borders become
        // the piece's top and bottom, and the children of the two groups become rings and spikes.
        nlohmann::json doc = {{"root",
                               {{"name", name},
                                {"children",
                                 {{{"name", "BorderTop"}, {"position", {0, 9, 0}}},
                                  {{"name", "BorderBottom"}, {"position", {0, -2, 0}}},
                                  {{"name", "Circles"}, {"children", circles}},
                                  {{"name", "Obstacles"}, {"children", obstacles}}}}}}};
        auto built = SceneFiles::Build(doc, name, true, Brenwold::kGame.owner);
        EXPECT_TRUE(built.ok && built.errors.empty()) << (built.errors.empty() ? "" : built.errors.front());
        auto t = std::make_shared<Template>();
        t->root = built.roots.front();
        t->path = name;
        return t;
    }
    Ref<GenerateJson> Exporter(std::vector<std::shared_ptr<Template>> pieces) {
        Ref<Object> o = Object::Create("Exporter");
        // Made inactive before the component is added, so the pieces are in place before the
        // object could become active. The tests call the export methods directly.
        o->SetActive(false);
        auto gen = o->AddComponent<GenerateJson>();
        gen->levelPieces = std::move(pieces);
        return gen;
    }
};

TEST_F(ArrowClimberExportTest, TheExporterTakesActiveRingsAndSpikesInChildOrder) {
    using nlohmann::json;
    auto ring = [](const char* tpl, const char* name, float x, float y) {
        return json{{"template", tpl}, {"name", name}, {"position", {x, y, 0}}};
    };
    // Four children, two of which count. "Off" is inactive, and "Untagged" shows a ring's sprite
    // without carrying the tag, so the picture alone does not make a child a ring. "A" and "Upper"
    // take their tag and sprite from their templates.
    json circles = json::array({ring("Circle3", "A", 1, 2),
                                {{"template", "Circle1"}, {"name", "Off"}, {"active", false}},
                                {{"name", "Untagged"},
                                 {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "Sprites/Rings/circle2"}}}}}}},
                                ring("Circle4", "Upper", -1, 7)});
    // Obstacles need no template or tag: "AnyObject" is exported as a spike because it is active
    // and stands in this group. The scale of 0.5 or 0.7 becomes the spike's single scale value.
    json obstacles = json::array({{{"template", "Spike"}, {"name", "S"}, {"position", {2, 3, 0}}, {"scale", {0.5, 0.5, 1}}},
                                  {{"name", "AnyObject"}, {"position", {-2, 4, 0}}, {"scale", {0.7, 0.7, 1}}},
                                  {{"template", "Spike"}, {"name", "Hidden"}, {"active", false}}});
    auto piece = PieceTemplate("TestPiece", circles, obstacles);
    // A sprite name in capitals still names its ring type.
    auto upper = piece->Root().Find("Circles/Upper")->GetComponent<SpriteRenderer>();
    // The same picture under another name. The ring type is read from the sprite's name, so this
    // has to come out as CIRCLE_4 whatever the letter case.
    upper->sprite = Sprite::Create(upper->sprite->texture, upper->sprite->rect, {0.5f, 0.5f}, 100, "CIRCLE4");

    LevelPieceModel m;
    std::string error;
    ASSERT_TRUE(Exporter({piece})->ExportPiece(*piece, m, error)) << error;
    EXPECT_EQ(m.topBorderY, 9);
    EXPECT_EQ(m.bottomBorderY, -2);
    EXPECT_EQ(m.circles, (std::vector<CircleModel>{CircleModel(1, 2, Type::CIRCLE_3), CircleModel(-1, 7, Type::CIRCLE_4)}));
    EXPECT_EQ(m.spikes, (std::vector<SpikeModel>{SpikeModel(2, 3, 0.5f), SpikeModel(-2, 4, 0.7f)}));

    // Pieces are numbered by their order.
    auto other = PieceTemplate("Other", json::array({ring("Circle2", "B", 0, 1)}), json::array());
    // The same two pieces exported in both orders. The content must move with the piece, so
    // first[0] matches second[1], while the index stays with the place in the list.
    std::string ab, ba;
    ASSERT_TRUE(Exporter({piece, other})->GenerateLevelJson(ab, error)) << error;
    ASSERT_TRUE(Exporter({other, piece})->GenerateLevelJson(ba, error)) << error;
    std::vector<std::shared_ptr<LevelPieceModel>> first, second;
    ASSERT_TRUE(LevelJson::Read(ab, first, error));
    ASSERT_TRUE(LevelJson::Read(ba, second, error));
    EXPECT_EQ(first[0]->circles, second[1]->circles);
    EXPECT_EQ(first[1]->circles, second[0]->circles);
    EXPECT_EQ(second[0]->levelPieceIndex, 0);
}

TEST_F(ArrowClimberExportTest, ARingWhoseSpriteNamesNoRingTypeIsRefused) {
    using nlohmann::json;
    // Tagged as a ring, so the exporter has to take it, but its sprite name gives no type.
    // Skipping it quietly would lose a ring from the level; the export fails and names the piece,
    // the child's path and the sprite.
    json circles = json::array({{{"name", "Odd"},
                                 {"tag", "Circle"},
                                 {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "Sprites/World/Spike"}}}}}}}});
    auto piece = PieceTemplate("BadPiece", circles, json::array());
    auto gen = Exporter({piece});
    std::string text, error;
    EXPECT_FALSE(gen->GenerateLevelJson(text, error));
    EXPECT_NE(error.find("BadPiece: Circles/Odd"), std::string::npos) << error;
    EXPECT_NE(error.find("\"spike\""), std::string::npos) << error;
    // The overload without an error argument returns an empty text and puts the message in the
    // log, prefixed with the component's name.
    EXPECT_EQ(gen->GenerateLevelJson(), "");
    EXPECT_TRUE(Logged("GenerateJson: BadPiece: Circles/Odd"));
}

// The shipped level is what the exporter makes of the piece templates (run
// tools/arrow-climber after changing them), and it reads as a level.
TEST_F(ArrowClimberExportTest, TheShippedLevelIsTheExportOfThePieceTemplates) {
    LevelExport exported = ExportLevel();
    ASSERT_TRUE(exported.ok) << exported.error;
    EXPECT_EQ(fs::path(exported.file), fs::path(RealDataDir()) / "resources/arrow-climber/level.json");
    const std::string shipped = ReadFile(exported.file);
    // The comparison is of the full text, so a change to the writer's spacing or number form also
    // calls for a new export, even when the values stay the same.
    EXPECT_EQ(shipped, exported.text);

    std::vector<std::shared_ptr<LevelPieceModel>> pieces;
    std::string error;
    ASSERT_TRUE(LevelJson::Read(shipped, pieces, error)) << error;
    EXPECT_GE(pieces.size(), size_t(LevelLoader::kMinimumPieces));
    // Loader tests read circles[0] of the pieces they lay out, so a piece without rings would
    // break them as well.
    for (auto& p : pieces) EXPECT_FALSE(p->circles.empty()) << "piece " << p->levelPieceIndex;
}

// ---------------------------------------------------------------- the authoring aids

TEST_F(ArrowClimberTest, TheGridSnapRoundsHalvesToEvenAndOnlyWhileNoGameRuns) {
    Ref<Object> o = Object::Create("Piece part");
    auto snap = o->AddComponent<Snap>();
    // The offset is added after rounding. For x = -0.25 the quotient is -0.5, which rounds to 0
    // and gives 0 + 0.1 = 0.1; taking the offset off first would give -0.7, rounded to -1, and end
    // at -0.4.
    snap->snap = {0.5f, 0.5f, 1};
    snap->offset = {0.1f, 0, 0};
    const std::pair<Vec3, Vec3> cases[] = {
        {{0.25f, 0.75f, 0.4f}, {0.1f, 1.0f, 0}},  // halves go to the even multiple
        {{-0.25f, 1.3f, 2.6f}, {0.1f, 1.5f, 3}},
        {{2.0f, -0.6f, 0}, {2.1f, -0.5f, 0}},
    };
    for (const auto& [from, to] : cases) {
        o->transform().SetPosition(from);
        snap->SnapPosition();
        const Vec3 p = o->transform().Position();
        EXPECT_NEAR(glm::length(p - to), 0, 1e-5) << from.x << " " << from.y << " " << from.z;
    }
    // One zero step stops the snap on all axes: x alone would have gone from 0.3 to 0.5 + 0.1 =
    // 0.6. The same 0.6 would appear after the frame below if a running game did not block the
    // snap.
    snap->snap = {0.5f, 0, 1};  // a zero step leaves the position alone
    o->transform().SetPosition({0.3f, 0.3f, 0.3f});
    snap->SnapPosition();
    EXPECT_EQ(o->transform().Position(), Vec3(0.3f, 0.3f, 0.3f));
    snap->snap = {0.5f, 0.5f, 1};
    Frames(1);  // a game runs
    snap->SnapPosition();
    EXPECT_EQ(o->transform().Position(), Vec3(0.3f, 0.3f, 0.3f));
}

TEST_F(ArrowClimberTest, TheFrameRecorderWritesPlainNamesIntoTheDataFolderOnly) {
    Load();
    Ref<Object> o = Object::Create("Recorder");
    auto recorder = o->AddComponent<ScreenshotRecorder>();
    // The frame number is padded to four digits and grows beyond that without being cut, so names
    // sort by frame up to 9999.
    EXPECT_EQ(recorder->ShotName(30), "ScreenshotFolder-0030 shot.png");
    EXPECT_EQ(recorder->ShotName(12345), "ScreenshotFolder-12345 shot.png");
    Frames(31);
    int shots = 0;
    for (const auto& e : fs::directory_iterator(TestDataFolder()))
        shots += e.path().filename().string().rfind("ScreenshotFolder-", 0) == 0;
    EXPECT_EQ(shots, 2);
    // The folder setting serves as the first part of the file name. No directory of that name may
    // appear, in the data folder or in the working directory.
    EXPECT_FALSE(fs::exists(fs::path(TestDataFolder()) / "ScreenshotFolder"));
    EXPECT_FALSE(fs::exists("ScreenshotFolder"));

    Ref<Object> bad = Object::Create("Elsewhere");
    // Kept inactive until the folder is set, so the component becomes active with the bad name
    // already in place.
    bad->SetActive(false);
    bad->AddComponent<ScreenshotRecorder>()->folder = "../outside";
    bad->SetActive(true);
    Frames(2);
    EXPECT_TRUE(Logged("\"../outside\" is not a plain name"));
    EXPECT_FALSE(fs::exists(fs::path(TestDataFolder()).parent_path() / "outside-0000 shot.png"));
}

// ---------------------------------------------------------------- a broken asset

// A data folder that is the app's own but for the level text.
class ArrowClimberBrokenLevelTest : public ArrowClimberTest {
protected:
    // Builds a data folder of links to the real one, with a level text of its own, then restarts
    // the app on it. Call it before loading the scene, as what is already loaded keeps its old
    // data.
    void UseLevel(const std::string& text) {
        const fs::path real = RealDataDir();
        const fs::path root = fs::path(TestDataFolder()) / "data";
        // The second case uses the same folder again. remove_all deletes links without following
        // them, so the real data stays untouched.
        fs::remove_all(root);
        // Links each entry except one, which is then made as a real directory and filled one level
        // further down. Were arrow-climber itself a link, writing level.json would overwrite the
        // app's own file.
        auto mirror = [](const fs::path& from, const fs::path& to, const std::string& except) {
            fs::create_directories(to);
            for (const auto& e : fs::directory_iterator(from))
                if (e.path().filename() != except) fs::create_directory_symlink(e.path(), to / e.path().filename());
        };
        mirror(real, root, "resources");
        mirror(real / "resources", root / "resources", "arrow-climber");
        fs::create_directories(root / "resources/arrow-climber");
        for (const auto& e : fs::directory_iterator(real / "resources/arrow-climber"))
            if (e.path().filename() != "level.json") {
                if (e.is_directory()) fs::create_directory_symlink(e.path(), root / "resources/arrow-climber" / e.path().filename());
                else fs::create_symlink(e.path(), root / "resources/arrow-climber" / e.path().filename());
            }
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the app starts on the folder.
        std::ofstream(root / "resources/arrow-climber/level.json") << text;
        App::Get().Reset();
        AppConfig cfg;
        cfg.dataDir = root.string();
        cfg.persistentDir = TestDataFolder();
        std::string err;
        ASSERT_TRUE(App::Get().Init(cfg, err)) << err;
        // Assets cached under the former folder would otherwise hide the new level text, and the
        // looked-up GameData goes for the same reason.
        Assets::ClearCache();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
    }
};

TEST_F(ArrowClimberBrokenLevelTest, ABrokenLevelIsReportedAndTheGameGoesBackToTheHub) {
    // The first text is refused by the reader for a missing key. The second reads well and is
    // refused for its size, one piece where three are needed; both must end in the same report and
    // return to the hub.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"LevelPieces": [{"TopBorder": 9}]})", "LevelPieces[0].BottomBorder: missing"},
        {R"({"LevelPieces": [{"TopBorder": 9, "BottomBorder": -2, "Circles": [], "Spikes": []}]})",
         "LevelPieces: 1 pieces, at least 3 are needed"},
    };
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(key);
        UseLevel(text);
        // Cleared for each case, so the single error counted below is this case's own.
        Log::ClearCaptured();
        LoadAndPlay();
        EXPECT_TRUE(Logged("level asset \"level\": " + key));
        EXPECT_EQ(Errors(), 1);
        Frames(2);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    }
}

// ---------------------------------------------------------------- the loader

TEST_F(ArrowClimberTest, AFreshLayoutStacksThreePiecesTwoUnitsApart) {
    LoadAndPlay();
    auto l = loader();
    ASSERT_EQ(l->loadedLevelPieces.size(), 3u);
    // Height of the current piece's origin. Each piece starts at the previous origin plus that
    // piece's top border plus the gap, so an error in one piece would shift those above it.
    float origin = 0;
    for (size_t i = 0; i < 3; ++i) {
        auto piece = l->loadedLevelPieces[i];
        auto m = piece->levelPieceModel;
        EXPECT_EQ(m, l->levelPieceModels[i]);
        EXPECT_TRUE(m->isEnabled);
        EXPECT_NEAR(piece->transform().Position().y, origin, 1e-4);
        ASSERT_EQ(piece->circles.size(), m->circles.size());
        ASSERT_EQ(piece->spikes.size(), m->spikes.size());
        const Vec3 ring = piece->circles[0]->transform().Position();
        EXPECT_NEAR(ring.x, m->circles[0].position.x, 1e-4);
        // Positions in a model are relative to the piece, so the origin is added for y; x needs
        // nothing, as pieces are stacked straight up.
        EXPECT_NEAR(ring.y, origin + m->circles[0].position.y, 1e-4);
        EXPECT_EQ(piece->spikes[0]->transform().LocalScale(), Vec3(m->spikes[0].scale, m->spikes[0].scale, 1));
        origin += m->topBorderY + LevelLoader::kPieceGap;
    }
    for (size_t i = 3; i < l->levelPieceModels.size(); ++i) EXPECT_FALSE(l->levelPieceModels[i]->isEnabled);
    EXPECT_EQ(l->GetLastLevelPieceIndex(), 2);
    auto top = l->loadedLevelPieces[2];
    // Two markers tell the loader where its stack ends: one on the bottom border of the top piece,
    // the other on the top border of the bottom piece. The second needs no origin added, because
    // the first piece stands at 0.
    EXPECT_NEAR(l->topPieceBottom->transform().Position().y,
                top->transform().Position().y + top->levelPieceModel->bottomBorderY, 1e-4);
    EXPECT_NEAR(l->bottomPieceTop->transform().Position().y, l->loadedLevelPieces[0]->levelPieceModel->topBorderY, 1e-4);
}

TEST_F(ArrowClimberTest, PiecesComeNextInOrderReshuffleAtTheEndAndComeBackLastInFirstOut) {
    LoadAndPlay();
    auto l = loader();
    const int n = int(l->levelPieceModels.size());
    // Starts at 3 because the fresh layout already took positions 0 to 2.
    for (int k = 3; k < n; ++k) {
        l->LoadNextLevelPiece();
        EXPECT_EQ(l->loadedLevelPieces.back()->levelPieceModel, l->levelPieceModels[size_t(k)]);
    }
    l->LoadNextLevelPiece();  // past the last position: a new order, from its start
    EXPECT_EQ(l->loadedLevelPieces.back()->levelPieceModel, l->levelPieceModels[0]);

    // Two pieces recycled below, then brought back in the reverse order at their heights.
    std::vector<std::pair<int, float>> gone;
    for (int i = 0; i < 2; ++i) {
        auto bottom = l->loadedLevelPieces.front();
        // Index and height are noted before the recycling, since the piece object goes back to the
        // pool and may be placed elsewhere afterwards.
        gone.emplace_back(bottom->levelPieceIndex(), bottom->transform().Position().y);
        l->RecycleBottomLevelPiece(bottom);
        EXPECT_FALSE(bottom->object().ActiveSelf());
    }
    EXPECT_EQ(l->recycledLevelPieces, gone);
    // Recycling moves the lower marker to the piece that is now at the bottom; left behind, it
    // would still stand on the border of a piece that is gone.
    EXPECT_NEAR(l->bottomPieceTop->transform().Position().y,
                l->loadedLevelPieces.front()->topBorder->transform().Position().y, 1e-4);
    // Runs backwards, as the piece recycled last lies directly below the loaded ones and has to
    // return first for the stack to stay without holes.
    for (int i = 1; i >= 0; --i) {
        l->LoadPreviousLevelPiece();
        auto back = l->loadedLevelPieces.front();
        EXPECT_EQ(back->levelPieceIndex(), gone[size_t(i)].first);
        EXPECT_NEAR(back->transform().Position().y, gone[size_t(i)].second, 1e-4);
        EXPECT_NEAR(l->bottomPieceTop->transform().Position().y, back->topBorder->transform().Position().y, 1e-4);
    }
    const size_t loaded = l->loadedLevelPieces.size();
    l->LoadPreviousLevelPiece();  // nothing left below
    EXPECT_EQ(l->loadedLevelPieces.size(), loaded);

    // The killer's piece leaves the list, wherever it stands in it.
    auto second = l->loadedLevelPieces[1];
    l->RecycleBottomLevelPiece(second);
    EXPECT_EQ(std::count(l->loadedLevelPieces.begin(), l->loadedLevelPieces.end(), second), 0);
    EXPECT_EQ(l->loadedLevelPieces.size(), loaded - 1);
}

// A new run starts from a clean level: nothing of the last run's stack, flags or pieces.
TEST_F(ArrowClimberTest, EveryRunLaysOutAFreshLevel) {
    LoadAndPlay();
    auto l = loader();
    // Two extra pieces and one recycled entry make the old run differ from a fresh one, so
    // whatever is left over shows in the counts below.
    l->LoadNextLevelPiece();
    l->LoadNextLevelPiece();
    l->RecycleBottomLevelPiece(l->loadedLevelPieces.front());
    ASSERT_FALSE(l->recycledLevelPieces.empty());
    CrashIntoTheWall();
    Seconds(1.8);
    Click(kReplay);
    Frames(2);
    EXPECT_EQ(l->loadedLevelPieces.size(), 3u);
    EXPECT_TRUE(l->recycledLevelPieces.empty());
    EXPECT_EQ(std::count_if(l->levelPieceModels.begin(), l->levelPieceModels.end(), [](auto& m) { return m->isEnabled; }),
              3);
    EXPECT_EQ(l->GetLastLevelPieceIndex(), 2);
    EXPECT_NEAR(l->loadedLevelPieces[0]->transform().Position().y, 0, 1e-4);
    // The pool's count also finds pieces that left the loader's list without being given back,
    // which the size of the list could not show.
    EXPECT_EQ(shared::ObjectPool::CountSpawned(TemplateRoot(l->levelPieceTemplate)), 3);
    size_t rings = 0;
    for (auto& p : l->loadedLevelPieces) rings += p->circles.size();
    size_t spawned = 0;
    for (auto* tpl : {&l->circle1Template, &l->circle2Template, &l->circle3Template, &l->circle4Template})
        spawned += size_t(shared::ObjectPool::CountSpawned(TemplateRoot(*tpl)));
    // Rings have pools of their own, one per type. Their total must equal the rings held by the
    // loaded pieces, or some from the last run are still out.
    EXPECT_EQ(spawned, rings);

    // The same when the replay comes before the old level is cleared away.
    l->LoadNextLevelPiece();
    // Both states are set with no frame between them, so clearing that waits for a later frame has
    // had no chance to run.
    gm()->GameState(GameManager::State::Failed);
    gm()->GameState(GameManager::State::Playing);
    EXPECT_EQ(shared::ObjectPool::CountSpawned(TemplateRoot(l->levelPieceTemplate)), 3);
}

// The real triggers: a view that climbs adds pieces above and recycles those far below;
// a fall brings them back at their heights.
TEST_F(ArrowClimberTest, TheViewStreamsPiecesUpAndBackDown) {
    LoadAndPlay();
    auto l = loader();
    // The test sets the view's height itself; an enabled controller would pull the camera back
    // towards the arrow's ring.
    cameraController()->SetEnabled(false);
    Transform& cam = camera()->transform();
    // Bottom first, the view covered (below the first piece there is only the start).
    auto check = [&](float y, bool climbing) {
        ASSERT_FALSE(l->loadedLevelPieces.empty());
        for (size_t i = 1; i < l->loadedLevelPieces.size(); ++i)
            ASSERT_LT(l->loadedLevelPieces[i - 1]->transform().Position().y,
                      l->loadedLevelPieces[i]->transform().Position().y);
        // The limit of five holds for the climb alone. On the way down pieces are added below, and
        // the ones above may stay loaded.
        if (climbing) {
            ASSERT_LE(l->loadedLevelPieces.size(), 5u);
        }
        auto top = l->loadedLevelPieces.back();
        // 7 is half the view's height, so the visible part runs from y - 7 to y + 7.
        ASSERT_GE(top->topBorder->transform().Position().y, y + 7) << "the view's top is covered at " << y;
        auto bottom = l->loadedLevelPieces.front();
        if (y >= 7) {
            ASSERT_LE(bottom->transform().Position().y + bottom->levelPieceModel->bottomBorderY, y - 7)
                << "the view's bottom is covered at " << y;
        }
    };
    for (float y = 0; y <= 120; y += 0.5f) {
        cam.SetPosition({0, y, -10});
        Frames(1);
        check(y, true);
        // A failed ASSERT inside the lambda leaves just the lambda, so the test has to stop here
        // itself.
        if (HasFailure()) return;
    }
    EXPECT_GE(l->recycledLevelPieces.size(), 5u);
    // Falling (a free arrow on its way down), the view goes back to the start.
    Fly({50, 0}, {0, -1});
    for (float y = 120; y >= 0; y -= 0.5f) {
        cam.SetPosition({0, y, -10});
        Frames(1);
        check(y, false);
        if (HasFailure()) return;
    }
    // The pieces recycled on the climb have all been taken back, and the lowest stands at its
    // first height again, so no error has built up on the way.
    EXPECT_TRUE(l->recycledLevelPieces.empty());
    EXPECT_NEAR(l->loadedLevelPieces.front()->transform().Position().y, 0, 1e-4) << "the first piece is back at 0";
}

}  // namespace
}  // namespace arrowclimbertest
