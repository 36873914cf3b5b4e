/*
 * Runs an endless path of cubes on which a shape moves by itself and the player's clicks change
 * its colour. New builds the controller and hooks its steps into UpdateController; StartGame then
 * lays the first cubes and places the shape. Each physics step adds cubes ahead, moves the shape
 * around the recorded turning points and sinks what it has passed, which raises the score and with
 * it the speed. Entering a gate of another colour leads to EndLevel, which pays the points and
 * unhooks the physics step.
 */
#include "games/turning-path/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "hub/GameData.h"

namespace Ostrevane {

using namespace engine;
using framework::GUIImage;
using framework::GUIImageAlpha;
using framework::GUIText;

// ---------------------------------------------------------------- construction

std::shared_ptr<GameController> GameController::New() {
    // Two steps, because Construct calls shared_from_this, which works only once a shared_ptr owns
    // the object; inside the constructor it would throw.
    auto g = std::make_shared<GameController>();
    g->Construct();
    return g;
}

void GameController::Construct() {
    coinChance = 0.08f;
    currentLineGate = -1;
    startPosition = {0, 25, 0};
    groundBlockSize = 3;
    colors = {{1, 0.3254902f, 0.3254902f, 1}, {0.53333336f, 1, 0.3254902f, 1}, {0.3254902f, 0.78431374f, 1, 1}};
    playerSpeed = 7;
    instance = shared_from_this();

    // The steps hold the controller: it lives while it is the game the framework runs.
    std::weak_ptr<GameController> self = instance;
    UpdateController::toUpdate = [self](float dt) {
        if (auto g = self.lock()) g->FrameStep(dt);
    };
    UpdateController::toFixedStep = [self](float dt) {
        if (auto g = self.lock()) g->PhysicsStep(dt);
    };
    ScreenSettings::SetSleepTimeoutNever(true);
    Settings::scene = Settings::Scene::Game;
    AnimationBox::LoadAnimations();
    AnimationController::Create();
    GUIController::Create();
    SlideController::Create(14.4f, 25.6f, SlideController::Mode::ReadOnly, 3);
    UpdateController::SetGameCamera();
    CameraController{};
    // Last, because it builds images and labels and places them by the camera's size, which the
    // set-up above has to precede.
    Create();
}

void GameController::Create() {
    // One theme across restarts and scene loads: only a missing player starts it.
    UpdateController::Timer(0.2f, [] {
        if (!UpdateController::theme && AudioController::instance)
            UpdateController::theme = AudioController::instance->CreateAudio("Theme", true, true);
    });
    // Lets the next StartGame through, which returns at once while a run is marked as started.
    isGameStarted = false;
    if (auto cam = Camera::Main()) cam->transform().SetLocalScale({1, 1, 1});
    forbids.clear();
    CameraController::ResizeCamera(14.4f);

    // A background of an earlier construction stays where it is (under this one).
    background = GUIImage::Create("Textures/Interface/Background" + std::to_string(RandomIntInclusive(0, 3)), -100,
                                  {0, 0}, CameraController::sizeInMeters(), false);
    background->isAddictedToCamera(true);
    background->positionInMeters({0, 0});

    // Built only while there is no label; Destroy clears it, so the Create after that builds a new
    // one.
    if (!moneyText) {
        moneyText = GUIText::Create(std::to_string(Settings::money()), -1, {0, 0}, {0.16f, 0.16f},
                                    GUIText::FontName::Font0, true, 4, false);
        moneyText->isAddictedToCamera(true);
        Vec2 size = moneyText->sizeInMeters();
        // Upper right corner, with 3 m kept free for the icon: in a view 14.4 m wide a label 1 m
        // wide gets x = 7.2 - 0.5 - 3 = 3.7, and the icon 5.4. The place is worked out once and
        // does not follow later changes of the number.
        Vec2 at{CameraController::widthInMeters / 2 - size.x / 2 - 3, CameraController::heightInMeters / 2 - size.y / 2 - 1.2f};
        moneyText->positionInMeters(at);
        auto icon = GUIImage::Create("Textures/Interface/MoneyIcon", -1, {0, 0}, {-1, -1}, false);
        icon->isAddictedToCamera(true);
        icon->positionInMeters({at.x + 1.7f, at.y});
    }
    StartMenu();
}

// ---------------------------------------------------------------- a run

int GameController::PlayerNumber() {
    int n = Settings::currentPrefab();
    // Accepts 1 to 4 with a loadable template; a stored 5 or a missing template gives shape 1. The
    // stored setting itself is left unchanged.
    if (n < 1 || n > 4 || !ResourcesController::Load<Template>("Player/Player" + std::to_string(n))) {
        Log::Warning("Turning path: no player shape " + std::to_string(n) + ", the sphere runs instead");
        return 1;
    }
    return n;
}

void GameController::StartGame() {
    if (isGameStarted) return;
    // The lists and line counters must be reset together before the first cube is laid: a turning
    // point left from an earlier path would pull the shape off the new one.
    groundBlocks.clear();
    gates.clear();
    changeDirectionPositions.clear();
    groundDirection = playerDirection = Direction::Z;
    currentLineSize = 1;
    isGameStarted = true;
    currentLineGate = -1;
    playerColorIndex = 0;
    blocksToStay = 11;
    isGameOver = false;
    currentPosition = startPosition;
    // These 11 cubes appear in place; the one made after the score label drops in as a twelfth.
    // PhysicsStep adds more once fewer than 11 remain, so the first addition follows the second
    // cube passed.
    for (int i = 0; i < blocksToStay; ++i) CreateGroundBlock(false);

    scoreText = GUIText::Create("0", -1, {0, 0}, {0.41f, 0.41f}, GUIText::FontName::Font0, true, 4, false);
    scoreText->isAddictedToCamera(true);
    scoreText->positionInMeters({0, CameraController::heightInMeters / 2 - scoreText->sizeInMeters().y / 2 - 4});
    scoreBacking = GUIImageAlpha::Create("Textures/Interface/ScoreBacking", -1.5f, {0, 0}, {-1, -1}, true, false);
    scoreBacking->isAddictedToCamera(true);
    scoreBacking->positionInMeters(scoreText->positionInMeters());
    // Called after the label and its backing exist, since it fills in the one and sizes the other.
    score(0);
    CreateGroundBlock(true);

    playerNumber = PlayerNumber();
    player = GamePullController::CreatePlayer(playerNumber);
    player->transform().SetEulerAngles(Settings::Rotation(playerNumber));
    // The first cube is centred at height 25 and is 3 high, so its top is at 26.5; the shape's
    // centre goes to 25 + 2 = 27, the height at which coins lie too.
    player->transform().SetPosition(startPosition + Vec3(0, (groundBlockSize + 1) * 0.5f, 0));
    SetColor(player, colors[0]);
    auto detector = player->GetComponent<framework::CollisionDetector>();
    // A shape that already carries a detector or a body keeps it; the listener is set anew in
    // either case, so that it points to this controller.
    if (!detector) detector = player->AddComponent<framework::CollisionDetector>();
    std::weak_ptr<GameController> self = shared_from_this();
    detector->SetTriggerListeners([self](Ref<Collider3D> other) {
        if (auto g = self.lock()) g->OnPlayerTrigger(other);
    });
    if (!player->GetComponent<Body3D>()) {
        auto body = player->AddComponent<Body3D>();
        // MoveAlongPath sets the position itself and keeps the height, so gravity and rotation by
        // physics must stay out of it.
        body->SetUseGravity(false);
        body->SetConstraints(FreezeRotation3D);
    }
    SetCameraPosition();
    timeToWait = 0;
    Log::Info("Turning path: run started with shape " + std::to_string(playerNumber));
}

// Lays one cube at currentPosition and moves that position on by one cube. A line that has reached
// maxLineSize turns here: this cube becomes the corner, and the next one lies along the other
// axis. The cube may also get a gate or a coin, but not both.
void GameController::CreateGroundBlock(bool useAnimation) {
    const float top = startPosition.y;
    auto block = GamePullController::CreateBlock();
    // Ground cubes and gates both come from CreateBlock, so scale, rotation and the trigger flag
    // are set on each use and not taken as given.
    block->transform().SetLocalScale({groundBlockSize, groundBlockSize, groundBlockSize});
    block->transform().SetRotation(Quat(1, 0, 0, 0));
    block->transform().SetPosition(currentPosition);
    SetColor(block, BlockColor());
    if (auto box = block->GetComponent<BoxCollider3D>()) box->SetTrigger(false);
    groundBlocks.push_back(block);
    if (useAnimation) MoveDownBlock(block, top + 6, top, {});

    if (currentLineSize >= maxLineSize) {
        currentLineSize = 1;
        // The corner counts as 1 in the new line, so a gate at 2 or 3 stands on the first or
        // second cube after it and not on the corner. The first line of a run has -1 and therefore
        // no gate.
        currentLineGate = RandomIntInclusive(2, 3);
        groundDirection = groundDirection == Direction::X ? Direction::Z : Direction::X;
        // The corner's centre, stored as x and z; MoveAlongPath takes these points in the order
        // they were added.
        changeDirectionPositions.push_back({currentPosition.x, currentPosition.z});
    }

    if (currentLineSize == currentLineGate) {
        auto gate = GamePullController::CreateBlock();
        const float thin = groundBlockSize * 0.2f;
        // Thin along the direction of travel: 3 * 0.2 = 0.6 deep and a full cube wide and high, so
        // it closes the path from side to side.
        gate->transform().SetLocalScale(groundDirection == Direction::X ? Vec3(thin, groundBlockSize, groundBlockSize)
                                                                        : Vec3(groundBlockSize, groundBlockSize, thin));
        gate->transform().SetRotation(Quat(1, 0, 0, 0));
        gate->transform().SetPosition(currentPosition + Vec3(0, groundBlockSize, 0));
        SetColor(gate, colors[size_t(RandomInt(0, int(colors.size())))]);
        // A trigger reports the contact without stopping the shape, which has to pass through a
        // gate of its own colour.
        if (auto box = gate->GetComponent<BoxCollider3D>()) box->SetTrigger(true);
        gates.push_back(gate);
        if (useAnimation) MoveDownBlock(gate, top + 6 + groundBlockSize, top + groundBlockSize, {});
    } else if (GlobalRng().NextDouble() < coinChance) {
        auto coin = GamePullController::CreateCoin();
        coin->transform().SetLocalScale({30, 30, 30});
        coin->transform().SetEulerAngles({-90, 0, 0});
        coin->transform().SetPosition(currentPosition + Vec3(0, 0.5f + groundBlockSize * 0.5f, 0));
    }

    currentLineSize += 1;
    currentPosition += groundDirection == Direction::X ? Vec3(groundBlockSize, 0, 0) : Vec3(0, 0, groundBlockSize);
}

// Moves a block's height from startY to endY over 20 steps, slowly at first and faster towards the
// end. With 31 to 25, step 10 gives u = 10/19, u * u of about 0.28 and a height near 29.3; step 19
// lands exactly on endY. Just the height is written, so x and z stay. It serves both new cubes
// coming down and passed ones sinking.
void GameController::MoveDownBlock(Ref<Object> block, float startY, float endY, Actions::VoidVoid onEnd) {
    UpdateController::LaunchIt(
        20, 0.015f,
        [block, startY, endY](int t) {
            // The block may be gone before the animation has ended.
            if (!block) return;
            float u = float(t) / 19.0f;
            Vec3 p = block->transform().Position();
            p.y = (1 - u * u) * startY + u * u * endY;
            block->transform().SetPosition(p);
        },
        std::move(onEnd));
}

void GameController::SetCameraPosition() {
    auto cam = Camera::Main();
    if (!cam || !player) return;
    cam->transform().SetPosition(player->transform().Position() + CameraOffset());
}

// Speed after n passed cubes: 7 at 0, about 11.1 at 80, and 17 from 160 on, where the power is
// capped at 1.
float GameController::Speed(int n) {
    return 7 + std::min(std::pow(float(n) / 160.0f, 1.3f), 1.0f) * 10;
}

// The path is handled in two dimensions: y of the Vec2 holds the world's z. The setter below keeps
// the height.
Vec2 GameController::playerPosition() const {
    if (!player) return {0, 0};
    Vec3 p = player->transform().Position();
    return {p.x, p.z};
}

void GameController::playerPosition(Vec2 p) {
    if (!player) return;
    Vec3 at = player->transform().Position();
    player->transform().SetPosition({p.x, at.y, p.y});
}

void GameController::score(int value) {
    _score = value;
    // _score counts cubes and the label shows four points for each: 12 cubes read "48", which
    // makes the backing 1.7 * 2 + 1.6 = 5 m wide.
    const std::string shown = std::to_string(4 * value);
    if (scoreText) scoreText->text(shown);
    // As wide as the number: about 1.7 m a digit at the score's size, and a margin.
    if (scoreBacking && !isGameOver) scoreBacking->sizeInMeters({1.7f * float(shown.size()) + 1.6f, 2.7f});
}

void GameController::PhysicsStep(float dt) {
    // While a wait is set the step only counts it down; movement resumes with the step after the
    // one that uses it up.
    if (timeToWait > 0) {
        timeToWait -= dt;
        return;
    }
    if (!isGameStarted || isGameOver) return;
    while (int(groundBlocks.size()) < blocksToStay) CreateGroundBlock(true);
    // The refill comes first so that turning points ahead are known before the move. The camera
    // and SinkPassed then use the new position, and a speed raised by scoring takes effect in the
    // next step.
    MoveAlongPath(playerSpeed * dt);
    SetCameraPosition();
    SinkPassed(groundBlocks, true);
    SinkPassed(gates, false);
}

void GameController::MoveAlongPath(float distance) {
    // Each turning point lies on the current axis ahead of the shape. A step that reaches
    // or passes it snaps onto it and goes on along the other axis with what is left, so a
    // turn is never missed, whatever the step length.
    Vec2 p = playerPosition();
    while (!changeDirectionPositions.empty()) {
        Vec2 turn = changeDirectionPositions.front();
        float gap = playerDirection == Direction::X ? turn.x - p.x : turn.y - p.y;
        if (gap > distance) break;
        // Shape at (0, 5) heading along z, turn at (0, 6), distance 2.5: the gap of 1 is used up,
        // and the remaining 1.5 along x gives (1.5, 6). A turn already behind has a negative gap,
        // which counts as 0 so that no distance is gained.
        distance -= std::max(gap, 0.0f);
        p = turn;
        playerDirection = playerDirection == Direction::X ? Direction::Z : Direction::X;
        changeDirectionPositions.erase(changeDirectionPositions.begin());
    }
    if (playerDirection == Direction::X) p.x += distance;
    else p.y += distance;
    playerPosition(p);
}

void GameController::SinkPassed(std::vector<Ref<Object>>& list, bool scores) {
    const Vec2 at = playerPosition();
    const float half = groundBlockSize / 2;
    // Backwards, so that erasing an entry does not make the loop skip the one after it.
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        Ref<Object> block = list[size_t(i)];
        if (!block) {
            list.erase(list.begin() + i);
            continue;
        }
        Vec3 b = block->transform().Position();
        // The path grows just towards +x and +z, so being beyond the far edge on either axis means
        // the block is behind. A cube centred at (0, 0) is passed once x or z exceeds 1.5.
        if (!(at.x > b.x + half || at.y > b.z + half)) continue;
        // Taken off the list before it sinks, so that a block is counted once and the refill sees
        // the gap; the animation's end hands the block back.
        list.erase(list.begin() + i);
        MoveDownBlock(block, b.y, b.y - 6, [block] {
            if (block) GamePullController::DestroyBlock(block);
        });
        if (!scores) continue;
        score(_score + 1);
        // One coin of money for every tenth cube, at 10, 20 and so on; gates do not get this far.
        if (_score % 10 == 0) {
            Settings::money(SaturatingAdd(Settings::money(), 1));
            if (moneyText) moneyText->text(std::to_string(Settings::money()));
        }
        playerSpeed = Speed(_score);
    }
}

void GameController::OnPlayerTrigger(Ref<Collider3D> other) {
    if (!other) return;
    Ref<Object> o(&other->object());
    // Coins are told apart by their object name; whatever else reaches this point is treated as a
    // gate.
    if (o->Name().find("Coin") != std::string::npos) {
        Settings::money(SaturatingAdd(Settings::money(), 5));
        if (moneyText) moneyText->text(std::to_string(Settings::money()));
        GamePullController::DestroyCoin(o);
        PlaySound("Success");
        return;
    }
    // Gate and shape both take their colours from the same `colors` list, so an exact comparison
    // is enough.
    if (ColorOf(o) != ColorOf(player)) {
        PlaySound("Fail");
        EndLevel();
    } else {
        PlaySound("Success");
        SetColor(o, PassedGateColor());
    }
}

void GameController::EndLevel() {
    // Blocks the slide control for the next two FrameSteps: each checks the value first and then
    // lowers it, 2 to 1 to 0.
    forbidLevel = 2;
    hub::Singleton<hub::GameData>::Instance()->AddGamePoint(4 * _score);
    // Set before the game-over screen is built; it stops PhysicsStep and colour changes, and keeps
    // score from resizing the backing.
    isGameOver = true;
    UpdateController::toFixedStep = {};
    Settings::bestScore(4 * _score);
    Log::Info("Turning path: run over after " + std::to_string(_score) + " cubes, " + std::to_string(4 * _score) +
              " points");
    BuildGameOver();
}

void GameController::Destroy() {
    GamePullController::Destroy();
    moneyText.reset();
    if (AudioController::instance) AudioController::instance->ClearSounds();
    UpdateController::StopAllTimers();
}

bool GameController::IsForbidden() const {
    // A single named entry that is on is enough to block input, as is a running countdown.
    int named = 0;
    for (const auto& [type, on] : forbids) named += on ? 1 : 0;
    return forbidLevel + named > 0;
}

// ---------------------------------------------------------------- input

void GameController::FrameStep(float dt) {
    if (isGameStarted && !isGameOver && Input::GetKeyDown(Key::Escape)) MenusController::RemoveMenus();
    if (!IsForbidden() && SlideController::instance) {
        // Metres per pixel: a view 14.4 m wide on a 720 pixel screen gives 0.02. The lower bound
        // of 1 avoids a division by zero.
        SlideController::frictionDelta = CameraController::widthInMeters / float(std::max(1, Screen::Width()));
        SlideController::instance->Update(dt);
    }
    // The input block counts down to 0 and stays there.
    if (forbidLevel > 0) --forbidLevel;
}

namespace {
Ref<Object> HitObject(const RaycastHit3D& hit) { return hit ? Ref<Object>(&hit.object()) : Ref<Object>(); }
}  // namespace

void GameController::OnClick(Vec2 position) {
    if (auto g = instance) {
        if (Settings::scene == Settings::Scene::Game && !g->isGameOver && g->isGameStarted &&
            UpdateController::toFixedStep && g->player) {
            // Steps through the list and wraps: with three colours, index 2 is followed by 0. The
            // same click still goes on to the buttons below.
            g->playerColorIndex = (g->playerColorIndex + 1) % int(g->colors.size());
            SetColor(g->player, g->colors[size_t(g->playerColorIndex)]);
        }
    }
    if (auto hit = GUIController::RaycastButton(position, 100)) GUIController::OnClick(HitObject(hit));
}

void GameController::OnButtonDown(Vec2 position) {
    if (auto hit = GUIController::RaycastButton(position, 100)) GUIController::OnButtonDown(HitObject(hit));
}

void GameController::OnOver(Vec2 position) {
    auto hit = GUIController::RaycastButton(position, 100);
    if (!hit) return;
    Transform& t = hit.object().transform();
    // Counts only within a circle around the button's centre, 0.6 for a scale of 2, which is
    // stricter than the plain hit test used for clicks.
    if (glm::distance(hit.point, t.Position()) < 0.3f * t.LocalScale().x) GUIController::OnOver(HitObject(hit));
}

void GameController::OnButtonUp(Vec2 position) {
    (void)position;
    // No hit test here, so a release away from the button still ends the press.
    GUIController::OnButtonUp();
}

// ---------------------------------------------------------------- helpers

void GameController::PlaySound(const std::string& name) {
    if (AudioController::instance) AudioController::instance->CreateAudio(name, false, false);
}

Ref<Renderer> GameController::RendererOf(const Ref<Object>& object) {
    if (!object) return {};
    // The object's own renderer comes first, then one on a child, for shapes whose picture sits
    // below the root.
    if (auto r = object->GetComponent<Renderer>()) return r;
    return object->GetComponentInChildren<Renderer>(true);
}

Color GameController::ColorOf(const Ref<Object>& object) {
    auto r = RendererOf(object);
    // Without a material the result has alpha 0 and so differs from every entry of `colors`, whose
    // alpha is 1.
    if (!r || !r->CurrentMaterial()) return {0, 0, 0, 0};
    return r->CurrentMaterial()->color();
}

void GameController::SetColor(const Ref<Object>& object, const Color& color) {
    auto r = RendererOf(object);
    if (r && r->material()) r->material()->SetColor(color);
}

void GameController::ResetStatics() {
    // The step hooks hold the controller weakly, so once its last owner lets go they do nothing.
    instance.reset();
    scoreText.reset();
    scoreBacking.reset();
    moneyText.reset();
    background.reset();
}

}  // namespace Ostrevane
