// The piece-removal game's test fixture: a fresh engine per test on the app's real data
// (scenes, templates and resources of the game), an empty persistent data folder, and
// helpers that tap the world and click buttons through the input queue.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/PieceRemovalTypes.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "tests/support/GameFixture.h"

namespace pieceremovaltest {

using namespace engine;
namespace fs = std::filesystem;

class PieceRemovalTest : public gametest::GameTest {
protected:
    PieceRemovalTest() : GameTest(Kestrune::kGame) {}

    void StartScene(const std::string& name) { LoadScene(name, 2); }

    static Ref<Kestrune::GameManager> Manager() { return Kestrune::GameManager::instance; }
    static std::string SavePath() { return DataFolder::Join(Kestrune::GameDataOndrel::kFileName); }
    std::string DataPath(const std::string& name) const { return (fs::path(TestDataFolder()) / name).string(); }

    // A tap (down one frame, up the next) at a world point of the main camera.
    void TapWorld(float x, float y) {
        Vec3 s = Camera::Main()->WorldToScreenPoint({x, y, 0});
        TapScreen({s.x, s.y});
    }
    void TapScreen(Vec2 s) { TapPixels(s); }
};

}  // namespace pieceremovaltest
