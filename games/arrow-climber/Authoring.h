// Aids for whoever lays out the level pieces: the exporter that turns the piece
// templates into the level text, the grid snap, and a frame recorder. None of them is
// placed in the game's scene; tools/arrow-climber runs the first two.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "games/arrow-climber/LevelData.h"

namespace Brenwold {

// Exports level-piece templates: each has the direct children "BorderTop",
// "BorderBottom", "Circles" (rings tagged "Circle", whose sprite is "circle1" to
// "circle4") and "Obstacles" (spikes); inactive children are left out.
class GenerateJson : public engine::Component {
public:
    engine::AssetRef<engine::TextAsset> levelJsonFile;  // where the text goes (not read)
    std::vector<engine::AssetRef<engine::Template>> levelPieces;

    static void Describe(engine::TypeBuilder<GenerateJson>& t);

    // The level text of levelPieces in their order; "" (with the reason logged) when a
    // template cannot be exported.
    std::string GenerateLevelJson();
    bool GenerateLevelJson(std::string& text, std::string& error);
    // One template as a piece record; false with `error` naming the template and child.
    bool ExportPiece(const engine::Template& tpl, LevelPieceModel& out, std::string& error);
};

// Snaps its object's world position to a grid, axis by axis: n x snap + offset with n the
// integer nearest to position / snap (halves to even). Only while no game runs.
class Snap : public engine::Component {
public:
    engine::Vec3 snap{1, 1, 1};
    engine::Vec3 offset{0, 0, 0};

    static void Describe(engine::TypeBuilder<Snap>& t);
    void SnapPosition();
};

// Writes a screenshot every 30 frames while active, as "<folder>-<frame> shot.png" in
// the persistent data folder ("ScreenshotFolder-0030 shot.png"). A development aid.
class ScreenshotRecorder : public engine::Component {
public:
    std::string folder = "ScreenshotFolder";
    int frameRate = 60;
    int counter = 0;

    static void Describe(engine::TypeBuilder<ScreenshotRecorder>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    // The file name of a shot taken at `frame`.
    std::string ShotName(int64_t frame) const;

private:
    bool usable_ = false;
};

// The exporter run the way tools/arrow-climber does: the template "LevelExporter" (a
// GenerateJson naming the pieces) is built, its pieces snapped and exported.
struct LevelExport {
    bool ok = false;
    std::string text;    // the level text
    std::string file;    // the level asset's file
    std::string error;
};
LevelExport ExportLevel(const std::string& exporterTemplate = "LevelExporter");

}  // namespace Brenwold
