// The turning-path gate runner: a shape rolls along a path of cubes, 25 m up, that turns
// by 90 degrees every three cubes; each tap gives the shape the next of three colours,
// and a gate of another colour than the shape's ends the run. Passed cubes sink away and
// score; coins and every tenth cube add to the game's money, which buys shapes in the
// shop (Shop.h). At the end of a run 4 x the cubes passed go into the hub's wallet.
//
// The game runs entirely on the quad-GUI framework (framework/Framework.h). The
// controller is a plain object: the framework's scene start constructs the first one
// (RegisterTurningPathTypes plugs New() in as its construction hook), and the game makes
// a fresh one for every restart and when the player leaves the shop. The newest is
// `instance`; its frame and physics steps are UpdateController::toUpdate / toFixedStep,
// and the framework's slide input calls the four static pointer handlers.
//
// States: menu (StartMenu open) -> run (StartGame) -> over (EndLevel, game-over screen)
// -> restart (Destroy, New) -> menu; menu -> shop (the controller stays, idle) -> a new
// controller (menu).
//
// The screens (start menu, game-over, the button feedback AnimateButton) are in
// GameScreens.cpp. Every screen has a leaving latch: the first accepted press on a button
// that closes or replaces the screen sets it, and further presses on that screen do
// nothing, so a double press never leaves orphan screens or overlapping runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics3d/Physics3D.h"
#include "framework/Framework.h"

namespace Ostrevane {

class GameController : public GameControllerFace, public std::enable_shared_from_this<GameController> {
public:
    enum class Direction { X = 0, Z = 1 };
    static constexpr int maxLineSize = 4;

    // ---- class-wide state ----
    static inline std::shared_ptr<GameController> instance;
    static inline std::shared_ptr<framework::GUIText> scoreText;
    // The dark backing behind the score, so that it reads over the yellow path; at the
    // end of a run it grows into the card of the run's result.
    static inline std::shared_ptr<framework::GUIImage> scoreBacking;
    // The money counter: made by the first construction, kept when the player leaves the
    // shop, cleared by Destroy (restart) and by the exit button.
    static inline std::shared_ptr<framework::GUIText> moneyText;
    static inline std::shared_ptr<framework::GUIImage> background;

    // ---- a run ----
    bool isGameOver = false;
    bool isGameStarted = false;
    int forbidLevel = 0;
    std::map<std::string, bool> forbids;
    float groundBlockSize = 3;
    engine::Vec3 startPosition{0, 25, 0};
    engine::Vec3 currentPosition{0, 25, 0};  // centre of the next cube to place
    int currentLineSize = 1;                 // place of the next cube in its line, from 1
    int currentLineGate = -1;                // line place that carries this line's gate
    Direction groundDirection = Direction::Z;
    Direction playerDirection = Direction::Z;
    std::vector<engine::Ref<engine::Object>> groundBlocks;  // unpassed cubes, oldest first
    std::vector<engine::Ref<engine::Object>> gates;         // unpassed gates, oldest first
    std::vector<engine::Vec2> changeDirectionPositions;     // turning points ahead (x, z)
    engine::Ref<engine::Object> player;
    int playerNumber = 1;  // the shape template the run took
    int playerColorIndex = 0;
    int blocksToStay = 11;
    int _score = 0;
    float coinChance = 0.08f;
    std::vector<engine::Color> colors;
    float playerSpeed = 7;
    float timeToWait = 0;

    // Path cubes, and a gate entered in the right colour.
    static engine::Color BlockColor() { return {0.99215686f, 1, 0.3254902f, 1}; }
    static engine::Color PassedGateColor() { return {0.8f, 0.8f, 0.8f, 1}; }
    // The camera's offset from the shape.
    static engine::Vec3 CameraOffset() { return {-13.56f, 22.03f, -13.6f}; }

    // The constructor: defaults, instance, the two steps, the GUI, slide and camera
    // controllers, the game camera, then Create().
    static std::shared_ptr<GameController> New();
    // Per-construction set-up: theme, background, money counter, start menu.
    void Create();
    void StartMenu();
    void StartGame();
    void CreateGroundBlock(bool useAnimation);
    // Moves a cube's height from startY to endY over 20 steps of 0.015 s (ease in).
    void MoveDownBlock(engine::Ref<engine::Object> block, float startY, float endY, Actions::VoidVoid onEnd);
    void SetCameraPosition();
    // 7 + min((n / 160)^1.3, 1) x 10 metres per second.
    static float Speed(int n);
    engine::Vec2 playerPosition() const;
    void playerPosition(engine::Vec2 p);
    int score() const { return _score; }
    void score(int value);
    void EndLevel();
    // Returns everything the pools handed out, clears the sound effects and stops every
    // timer: the release before a restart.
    void Destroy();

    void Forbid() { ++forbidLevel; }
    void Allow() { --forbidLevel; }
    void Forbid(const std::string& type) { forbids[type] = true; }
    void Allow(const std::string& type) { forbids[type] = false; }
    bool IsForbidden() const;

    // Press feedback of every button: the click sound, an optional expanding ring, a
    // shrink (then onMiddle) and a regrow (then onEnd), 20 steps of the physics step's
    // length in all.
    void AnimateButton(std::shared_ptr<framework::GUIObject> target, Actions::VoidVoid onEnd,
                       Actions::VoidVoid onMiddle, const std::string& animateTexture);

    // The framework's steps.
    void FrameStep(float deltaTime);
    void PhysicsStep(float deltaTime);
    // The shape's trigger listener: a coin, or a gate.
    void OnPlayerTrigger(engine::Ref<engine::Collider3D> other);

    // Pointer events from the slide input (screen pixels, lower-left origin).
    static void OnClick(engine::Vec2 position);
    static void OnButtonDown(engine::Vec2 position);
    static void OnOver(engine::Vec2 position);
    static void OnButtonUp(engine::Vec2 position);

    // Plays a sound effect (nothing while the hub's sound is off).
    static void PlaySound(const std::string& name);
    // The renderer that shows a scene object (the object's own, else its first child's).
    static engine::Ref<engine::Renderer> RendererOf(const engine::Ref<engine::Object>& object);
    static engine::Color ColorOf(const engine::Ref<engine::Object>& object);
    static void SetColor(const engine::Ref<engine::Object>& object, const engine::Color& color);
    // The shape template to create: the stored number when it names one of the four
    // shapes and its template exists, else 1.
    static int PlayerNumber();

    // Every static back to its start value (tests).
    static void ResetStatics();

    // ---- screens (GameScreens.cpp) ----
    struct StartMenuScreen {
        std::shared_ptr<framework::GUIButton> shop, sound, exit, play;
        std::shared_ptr<framework::GUIImage> title;
        bool leaving = false;
        // Destroys the title, sound, shop, play and exit elements; a second call does nothing.
        void Close();
    };
    struct GameOverScreen {
        std::shared_ptr<framework::GUIImage> backdrop, moneyIcon;
        std::shared_ptr<framework::GUIImage> restartBacking;  // the pill behind the restart text
        std::shared_ptr<framework::GUIText> moneyLine, bestLine, restartText;
        std::shared_ptr<framework::GUIButton> like, restart;
        bool leaving = false;
    };
    std::shared_ptr<StartMenuScreen> startMenu;
    std::shared_ptr<GameOverScreen> gameOver;

    // The game-over screen, built at the end of EndLevel; its restart control follows
    // 0.2 s later.
    void BuildGameOver();
    // Toggles the hub's sound switch and the game's music with it.
    void ToggleSound();
    // The restart action: Destroy, then a new controller.
    void Restart();

    GameController() = default;

private:
    void Construct();
    // Moves the shape `distance` metres along the path, turning at every turning point it
    // reaches or passes within the move and carrying the rest along the new axis.
    void MoveAlongPath(float distance);
    void SinkPassed(std::vector<engine::Ref<engine::Object>>& list, bool scores);
};

}  // namespace Ostrevane
