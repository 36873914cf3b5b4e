/*
 * Connects the framework to the engine and returns its global state to the start values. One
 * function adds the component types by name, a shape check for two text tables, and the source of
 * the layout check's buttons and pictures. The other goes through the controllers and overwrites
 * their static members one after another, because those members outlive any single app and would
 * carry old objects, timers and flags into the next one run in the same process.
 */
#include "framework/FrameworkTypes.h"

#include "engine/core/Assets.h"
#include "engine/core/Types.h"
#include "framework/AdsController.h"
#include "framework/AnimationBox.h"
#include "framework/AnimationController.h"
#include "framework/AudioController.h"
#include "framework/CameraController.h"
#include "framework/CollisionDetector.h"
#include "framework/GUIController.h"
#include "framework/GameController.h"
#include "framework/GamePullController.h"
#include "framework/LanguageController.h"
#include "framework/MenusController.h"
#include "framework/PullController.h"
#include "framework/ResourcesController.h"
#include "framework/ScenePassageController.h"
#include "framework/Settings.h"
#include "framework/SlideController.h"
#include "framework/TranslationsController.h"
#include "framework/UpdateController.h"

namespace framework {

void RegisterFrameworkTypes(engine::TypeRegistry& reg) {
    // These strings are separate from the C++ class names: renaming a class leaves them as they
    // are, and changing a string breaks the scenes and templates that refer to it.
    reg.Add<Ostrevane::UpdateController>("Ostrevane.UpdateController");
    reg.Add<Ostrevane::AudioController>("Ostrevane.AudioController");
    reg.Add<Ostrevane::ScenePassageController>("Ostrevane.ScenePassageController");
    reg.Add<CollisionDetector>("CollisionDetector");
    // The two tables code loads by name get their shape checked by the validator.
    auto table = [](std::string (*check)(const std::string&)) {
        // The closure captures the checker's pointer by value, so it stays valid after this
        // function returns. An asset that is not a TextAsset makes the cast yield null and is
        // reported as "not a text" instead of being read.
        return [check](const engine::Asset& a) {
            auto* t = dynamic_cast<const engine::TextAsset*>(&a);
            return t ? check(t->text) : std::string("not a text");
        };
    };
    engine::Assets::AddContentCheck("framework/Languages", table(Ostrevane::LanguageController::CheckTable));
    engine::Assets::AddContentCheck("framework/Translations", table(Ostrevane::TranslationsController::CheckTable));
    // Only the function is handed over here. It reads GUIController::objects when it is called, so
    // objects created long after registration are included.
    engine::Automation::AddLayoutProvider(Ostrevane::GUIController::AddLayoutItems);
}

// The start values are written out a second time here. A new static member, or a changed default
// in a header, needs the matching line in this function, or a later app in the process starts from
// a different state.
void ResetFrameworkState() {
    using namespace Ostrevane;
    UpdateController::instance.Reset();
    UpdateController::toUpdate = {};
    UpdateController::toFixedStep = {};
    UpdateController::theme.Reset();
    UpdateController::updatables = {};
    UpdateController::fixedUpdatables = {};
    UpdateController::updatablesToRemove.clear();
    UpdateController::fixedUpdatablesToRemove.clear();
    UpdateController::lastSceneLoadTime = 0;
    GameControllerFace::platform = GameControllerFace::Platform::PC;

    // Dropping the instance does not empty the registries, which are static members and hold
    // shared pointers of their own; they are cleared separately.
    GUIController::instance.reset();
    GUIController::objects.clear();
    GUIController::objectsDictionary.Clear();
    GUIController::isButtonDown = false;
    // Repeats the initialisers in GUIController.h, 29 and 1080.
    GUIController::layer = 29;
    GUIController::GUIBackgroundWidth = 1080;

    CameraController::heightInMeters = CameraController::widthInMeters = CameraController::pixelSize = 0;
    CameraController::cameraMinSize = 0.5f;
    CameraController::cameraMaxSize = 25;

    SlideController::instance.reset();
    SlideController::frictionDelta = 1;
    SlideController::frictionZoom = 0.002f;
    SlideController::cameraPositionStart = {0, 0, 0};
    SlideController::Create(0.0f, 0.0f, SlideController::Mode::ReadOnly, SlideController::version);
    SlideController::instance.reset();

    PullController::pull.Clear();
    PullController::registry.clear();
    GamePullController::id.clear();
    GamePullController::history.Clear();
    GamePullController::preorders.reset();
    GamePullController::preoderNameTranslates.clear();

    ResourcesController::Destroy();
    AudioController::instance.Reset();

    AnimationBox::animations_.clear();
    // The flag goes back together with the table, since a true flag beside an empty table would
    // claim data that is gone.
    AnimationBox::isLoaded = false;
    AnimationController::animations.clear();
    AnimationController::animationsToRemove.clear();

    LanguageController::Clear();
    LanguageController::loaded = false;
    TranslationsController::Clear();

    ScenePassageController::instance.Reset();
    ScenePassageController::isAlphaIncreasing = false;
    ScenePassageController::alphaSpeed = 1;
    ScenePassageController::maxAlpha = 1;
    ScenePassageController::onEnd = {};
    ScenePassageController::isJustSceneLoaded = false;
    ScenePassageController::screen.reset();

    MenusController::queue.clear();
    AdsController::instance.reset();

    Settings::scene = Settings::Scene::Menu;
    Settings::level = 0;
}

}  // namespace framework
