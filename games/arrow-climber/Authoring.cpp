/*
 * Holds the level-making tools: a JSON exporter, a grid snap and a frame recorder. ExportLevel
 * builds the exporter's template, snaps the pieces it lists, and has GenerateJson turn each piece
 * into a model and write them all as one text. Snapping comes first because the export measures
 * copies made from the snapped pieces. Errors travel back as text, and temporary objects are
 * destroyed on failure as well as on success. The recorder works apart from this, taking
 * screenshots while the app runs.
 */
#include "games/arrow-climber/Authoring.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/app/App.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arrow-climber/ArrowClimberTypes.h"

namespace Brenwold {

using namespace engine;

// ---------------------------------------------------------------- the exporter

void GenerateJson::Describe(TypeBuilder<GenerateJson>& t) {
    t.Field("levelJsonFile", &GenerateJson::levelJsonFile);
    t.Field("levelPieces", &GenerateJson::levelPieces);
}

// The form for callers that need no error text: a failure is logged and gives an empty string.
std::string GenerateJson::GenerateLevelJson() {
    std::string text, error;
    if (GenerateLevelJson(text, error)) return text;
    Log::Error("GenerateJson: " + error);
    return {};
}

// All or nothing: the first unset or unusable piece ends the export with its reason in error, and
// text is written only when every piece has passed.
bool GenerateJson::GenerateLevelJson(std::string& text, std::string& error) {
    std::vector<LevelPieceModel> pieces;
    for (size_t i = 0; i < levelPieces.size(); ++i) {
        if (!levelPieces[i]) {
            error = "levelPieces[" + std::to_string(i) + "] is not set";
            return false;
        }
        LevelPieceModel m;
        if (!ExportPiece(*levelPieces[i], m, error)) return false;
        // The index is the piece's place in levelPieces, so reordering that list renumbers the
        // exported pieces.
        m.levelPieceIndex = int(i);
        pieces.push_back(std::move(m));
    }
    text = LevelJson::Write(pieces);
    return true;
}

bool GenerateJson::ExportPiece(const Template& tpl, LevelPieceModel& out, std::string& error) {
    const std::string name = tpl.path.empty() ? tpl.Root().Name() : tpl.path;
    // A copy under this object, inactive (no game hooks), its root at the origin.
    Ref<Object> copy = Instantiate(tpl, Ref<Object>(&object()), false);
    copy->SetActive(false);
    // With the root at the origin, the world positions read below are offsets within the piece.
    copy->transform().SetPosition({0, 0, 0});
    // Failures after this point must return through here, or the copy would stay in the scene.
    auto fail = [&](const std::string& why) {
        error = name + ": " + why;
        DestroyImmediate(copy);
        return false;
    };
    // Only x and y are tested because z is not exported.
    auto finite = [](Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y); };

    Ref<Object> top = copy->FindChild("BorderTop"), bottom = copy->FindChild("BorderBottom");
    Ref<Object> circles = copy->FindChild("Circles"), obstacles = copy->FindChild("Obstacles");
    for (auto [child, label] : {std::pair{top, "BorderTop"}, std::pair{bottom, "BorderBottom"},
                                std::pair{circles, "Circles"}, std::pair{obstacles, "Obstacles"}})
        if (!child) return fail(std::string("no child named ") + label);
    out.topBorderY = top->transform().Position().y;
    out.bottomBorderY = bottom->transform().Position().y;

    for (Object* ring : circles->Children()) {
        // Switched-off children and those without the Circle tag are left out without an error.
        if (!ring->ActiveSelf() || !ring->CompareTag("Circle")) continue;
        const std::string where = "Circles/" + ring->Name();
        auto sprite = ring->GetComponent<SpriteRenderer>();
        std::string spriteName = sprite && sprite->sprite ? sprite->sprite->name : std::string();
        // Lower case makes "Circle3" and "circle3" equal. The cast is needed because tolower is
        // undefined for negative char values.
        for (char& c : spriteName) c = char(std::tolower(static_cast<unsigned char>(c)));
        const bool known = spriteName.size() == 7 && spriteName.rfind("circle", 0) == 0 && spriteName[6] >= '1' &&
                           spriteName[6] <= '4';
        if (!known)
            return fail(where + ": its sprite \"" + spriteName + "\" is none of circle1, circle2, circle3, circle4");
        const Vec3 p = ring->transform().Position();
        if (!finite(p)) return fail(where + ": its position is not a number");
        // The digit gives the type counted from 0, so circle1 is type 0 and circle4 is type 3.
        out.circles.emplace_back(p.x, p.y, CircleModel::CircleType(spriteName[6] - '1'));
    }
    for (Object* spike : obstacles->Children()) {
        if (!spike->ActiveSelf()) continue;
        const Vec3 p = spike->transform().Position();
        const float scale = spike->transform().LocalScale().x;
        // A zero scale is refused along with values that are not finite, and one bad spike fails
        // the whole export.
        if (!finite(p) || !std::isfinite(scale) || scale == 0)
            return fail("Obstacles/" + spike->Name() + ": its position or scale is unusable");
        out.spikes.emplace_back(p.x, p.y, scale);
    }
    DestroyImmediate(copy);
    return true;
}

// Exports the level described by a template file. The result carries either the text with ok set
// or an error, and nothing is written to disk here.
LevelExport ExportLevel(const std::string& exporterTemplate) {
    LevelExport result;
    auto file = Assets::Locate("templates", exporterTemplate, {".json"}, kGame.owner);
    if (!file) {
        result.error = "no template " + exporterTemplate;
        return result;
    }
    auto built = SceneFiles::BuildFile(*file, true, kGame.owner);
    // A build that succeeded but reported errors is refused too, so a partly built template is not
    // exported.
    if (!built.ok || built.roots.empty() || !built.errors.empty()) {
        result.error = *file + ": " + (built.errors.empty() ? std::string("cannot be built") : built.errors.front());
        return result;
    }
    Template exporterTpl;
    exporterTpl.root = built.roots.front();
    Ref<Object> exporter = Instantiate(exporterTpl);
    exporter->SetActive(false);
    auto gen = exporter->GetComponent<GenerateJson>();
    if (!gen) {
        result.error = *file + ": no GenerateJson on its root";
    } else {
        // The grid snap, as the pieces would have been laid out.
        for (auto& piece : gen->levelPieces)
            if (piece)
                piece->Root().VisitSubtree(true, [](const Object& o) {
                    // Moves the objects of the piece template itself, so the copies ExportPiece
                    // makes later start from snapped positions.
                    for (auto& s : o.GetComponents<Snap>()) s->SnapPosition();
                    return true;
                });
        result.ok = gen->GenerateLevelJson(result.text, result.error);
        // Filled even when the export failed, so the caller can still tell which file it was meant
        // for.
        if (gen->levelJsonFile) result.file = gen->levelJsonFile->file;
    }
    DestroyImmediate(exporter);
    return result;
}

// ---------------------------------------------------------------- the grid snap

void Snap::Describe(TypeBuilder<Snap>& t) {
    t.Field("snap", &Snap::snap);
    t.Field("offset", &Snap::offset);
    t.Method("SnapPosition", &Snap::SnapPosition);
}

void Snap::SnapPosition() {
    // A game runs once the app has run a frame; the snap is for laying pieces out.
    if (App::Get().Frame() > 0) return;
    // A zero step would divide by zero below, so a zero on one axis turns the snap off for all
    // three.
    if (snap.x == 0 || snap.y == 0 || snap.z == 0) return;
    Vec3 p = transform().Position();
    for (int axis = 0; axis < 3; ++axis) {
        const double n = std::nearbyint(double(p[axis]) / double(snap[axis]));  // halves to even
        // The offset is added after rounding: 1.3 with step 0.5 and offset 0.1 is 2.6 steps,
        // rounds to 3 and gives 1.6.
        p[axis] = float(n * double(snap[axis]) + double(offset[axis]));
    }
    transform().SetPosition(p);
}

// ---------------------------------------------------------------- the frame recorder

void ScreenshotRecorder::Describe(TypeBuilder<ScreenshotRecorder>& t) {
    t.Field("folder", &ScreenshotRecorder::folder);
    t.Field("frameRate", &ScreenshotRecorder::frameRate);
    t.Field("counter", &ScreenshotRecorder::counter);
}

// Pads the frame number to at least four digits: folder "run" and frame 60 give "run-0060
// shot.png". Larger numbers simply grow longer.
std::string ScreenshotRecorder::ShotName(int64_t frame) const {
    char number[32];
    std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(frame));
    return folder + "-" + number + " shot.png";
}

void ScreenshotRecorder::EngineStart() {
    // The shots go into the data folder under plain names: the setting is a name, never
    // a path.
    usable_ = !folder.empty() && folder.find_first_of("/\\") == std::string::npos && folder != "." && folder != "..";
    if (!usable_) Log::Warning("ScreenshotRecorder: \"" + folder + "\" is not a plain name; nothing is recorded");
}

void ScreenshotRecorder::EngineUpdate() {
    if (!usable_) return;
    // A shot is due whenever counter is a multiple of 30, 0 included. The name uses the engine's
    // frame count instead, so the numbers in the names need not be multiples of 30.
    if (counter % 30 == 0) {
        std::string error;
        if (!ScreenCapture::CaptureScreenshot(ShotName(Time::FrameCount()), &error))
            Log::Warning("ScreenshotRecorder: " + error);
    }
    // Advances after a failed shot too, so the next try comes 30 updates later and not on the next
    // frame.
    ++counter;
}

}  // namespace Brenwold
