// The turning-path game's own screens, the start menu and the game-over screen, and the
// press feedback that every button of the game shares. Positions are metres on the
// camera's view plane, (0, 0) at the centre, y up; W and H are the view's size.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/services/Url.h"
#include "games/turning-path/GameController.h"
#include "games/turning-path/Shop.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"

namespace Ostrevane {

using namespace engine;
using framework::GUIButton;
using framework::GUIImage;
using framework::GUIImageAlpha;
using framework::GUIObject;
using framework::GUIText;

namespace {

const char* kRing = "Textures/Interface/RoundButtonCircle";

// Still shown: registered with the GUI controller (a destroyed wrapper, or one of an
// earlier game, is not, and its pooled object may already serve someone else).
bool Shown(const std::shared_ptr<GUIObject>& o) {
    if (!o) return false;
    const auto& all = GUIController::objects;
    return std::find(all.begin(), all.end(), o) != all.end();
}

// A camera-fixed button of its texture's own size.
std::shared_ptr<GUIButton> MakeButton(const std::string& texture, float layer, bool isStatic) {
    auto b = GUIButton::Create(texture, layer, {0, 0}, {-1, -1}, isStatic);
    b->isAddictedToCamera(true);
    return b;
}

std::shared_ptr<GUIText> MakeText(const std::string& text, float size) {
    auto t = GUIText::Create(text, -1, {0, 0}, {size, size}, GUIText::FontName::Font0, true, 4, false);
    t->isAddictedToCamera(true);
    return t;
}

// Puts an element's lower edge 2.5 m above the bottom of the screen.
float BottomRule(const std::shared_ptr<GUIObject>& o) {
    return o->sizeInMeters().y / 2 - CameraController::heightInMeters / 2 + 0.5f + 2;
}

// The restart text's height above the like button (its own size, the button's height
// and half a metre), and the pill behind it.
constexpr float kRestartTextSize = 0.1575f, kRestartPillWidth = 11.0f, kRestartPillHeight = 1.8f;
float RestartTextY(const GUIObject& like) {
    return like.positionInMeters().y + kRestartTextSize + like.sizeInMeters().y + 0.5f;
}

std::string SoundTexture() {
    return std::string("Textures/Interface/StartMenu/Sounds") + (Settings::sounds() ? "On" : "Off");
}

}  // namespace

// ---------------------------------------------------------------- start menu

void GameController::StartMenu() {
    auto menu = std::make_shared<StartMenuScreen>();
    startMenu = menu;
    std::weak_ptr<GameController> self = shared_from_this();
    std::weak_ptr<StartMenuScreen> wm = menu;

    menu->shop = MakeButton("Textures/Interface/StartMenu/TexturesShopButton", -1, true);
    menu->shop->positionInMeters({-(menu->shop->sizeInMeters().x / 2) - 3, BottomRule(menu->shop)});
    menu->sound = MakeButton(SoundTexture(), -1, true);
    menu->sound->positionInMeters({0, BottomRule(menu->sound)});
    menu->exit = MakeButton("Textures/Interface/StartMenu/ExitButton", -1, true);
    menu->exit->positionInMeters({3 + menu->sound->sizeInMeters().x / 2,
                                  menu->sound->sizeInMeters().y / 2 - CameraController::heightInMeters / 2 + 2.5f});
    menu->play = MakeButton("Textures/Interface/StartMenu/PlayButton", -1, true);
    menu->play->positionInMeters({0, 1});
    menu->title = GUIImage::Create("Textures/Interface/StartMenu/GameName", -2, {0, 0}, {-1, -1}, true);
    menu->title->isAddictedToCamera(true);
    menu->title->positionInMeters({0, 7});

    // The first press that leaves the menu latches it; later presses on it do nothing.
    auto leave = [wm]() -> std::shared_ptr<StartMenuScreen> {
        auto m = wm.lock();
        if (!m || m->leaving) return nullptr;
        m->leaving = true;
        return m;
    };
    menu->shop->OnClick = [self, leave] {
        auto g = self.lock();
        if (!g) return;
        auto m = leave();
        if (!m) return;
        g->AnimateButton(
            m->shop,
            [wm = std::weak_ptr<StartMenuScreen>(m)] {
                if (auto mm = wm.lock()) mm->Close();
                Shop::Open(0);
            },
            {}, kRing);
    };
    menu->sound->OnClick = [self, wm] {
        auto g = self.lock();
        auto m = wm.lock();
        if (!g || !m || m->leaving) return;
        g->AnimateButton(m->sound, {}, [self] {
            if (auto gg = self.lock()) gg->ToggleSound();
        }, kRing);
    };
    menu->exit->OnClick = [self, leave] {
        auto g = self.lock();
        if (!g) return;
        auto m = leave();
        if (!m) return;
        g->AnimateButton(
            m->exit,
            [] {
                moneyText.reset();
                Scenes::Load("MainMenu");
            },
            {}, kRing);
    };
    menu->play->OnClick = [self, leave] {
        auto g = self.lock();
        if (!g) return;
        auto m = leave();
        if (!m) return;
        g->AnimateButton(
            m->play,
            [self, wm = std::weak_ptr<StartMenuScreen>(m)] {
                if (auto mm = wm.lock()) mm->Close();
                if (auto gg = self.lock()) gg->StartGame();
            },
            [] {}, "Textures/Interface/StartMenu/PlayCirlce");
    };
}

void GameController::StartMenuScreen::Close() {
    std::shared_ptr<GUIObject> order[] = {title, sound, shop, play, exit};
    for (auto& o : order)
        if (o) o->Destroy();
    title.reset();
    sound.reset();
    shop.reset();
    play.reset();
    exit.reset();
}

void GameController::ToggleSound() {
    const bool wasOn = Settings::sounds();
    hub::Singleton<hub::GameData>::Instance()->SetGameAudio(wasOn ? 1 : 0);
    Settings::sounds(!wasOn);
    Settings::music(!wasOn);
    if (startMenu && Shown(startMenu->sound)) startMenu->sound->textureName(SoundTexture());
}

// ---------------------------------------------------------------- game over

void GameController::BuildGameOver() {
    auto over = std::make_shared<GameOverScreen>();
    gameOver = over;
    std::weak_ptr<GameController> self = shared_from_this();
    std::weak_ptr<GameOverScreen> wo = over;
    const int s = _score;

    over->backdrop = GUIImage::Create("Textures/Interface/Black", -2, {0, 0}, {38.4f, 38.4f}, true);
    over->backdrop->isAddictedToCamera(true);
    over->backdrop->positionInMeters({0, 0});

    over->moneyLine = MakeText("+" + std::to_string(s / 10), 0.2325f);
    float scoreY = scoreText ? scoreText->positionInMeters().y : 0;
    float scoreH = scoreText ? scoreText->sizeInMeters().y : 0;
    Vec2 money{1, scoreY - over->moneyLine->sizeInMeters().y / 2 - scoreH / 2 - 3};
    over->moneyLine->positionInMeters(money);
    over->moneyIcon = GUIImage::Create("Textures/Interface/MoneyIcon", -1, {0, 0}, {-1, -1}, false);
    over->moneyIcon->isAddictedToCamera(true);
    over->moneyIcon->positionInMeters({money.x - 2, money.y});

    const int best = Settings::bestScore();
    over->bestLine = MakeText(best == 4 * s ? "New record" : "Best " + std::to_string(best), 0.2325f);
    over->bestLine->positionInMeters(
        {0, money.y - over->bestLine->sizeInMeters().y / 2 - over->moneyLine->sizeInMeters().y / 2 - 2});

    over->like = MakeButton("Textures/Interface/LevelEnd/LikeButton", -1, true);
    over->like->positionInMeters({-(over->like->sizeInMeters().x / 2) - 2, BottomRule(over->like)});

    // The score's backing becomes the card of the result: from above the score to below
    // the best line (a text of size s is about 5 s metres tall); on a screen too short to
    // keep it clear of the restart pill, it takes the pill in as well.
    if (scoreBacking) {
        float top = scoreY + 5 * scoreH / 2 + 0.9f;
        float bottom = over->bestLine->positionInMeters().y - 5 * over->bestLine->sizeInMeters().y / 2 - 0.9f;
        const float pill = RestartTextY(*over->like);
        if (bottom < pill + kRestartPillHeight / 2 + 0.3f) bottom = pill - kRestartPillHeight / 2 - 0.6f;
        scoreBacking->textureName("Textures/Interface/ResultCard");
        scoreBacking->sizeInMeters({12.6f, top - bottom});
        scoreBacking->positionInMeters({0, (top + bottom) / 2});
    }

    over->like->OnClick = [self, wo] {
        auto g = self.lock();
        auto o = wo.lock();
        if (!g || !o || o->leaving) return;
        g->AnimateButton(o->like, [] { Url::Open(hub::CommonData::RateUrl); }, {}, kRing);
    };

    UpdateController::Timer(0.2f, [self, wo] {
        auto g = self.lock();
        auto o = wo.lock();
        if (!g || !o || !Shown(o->like)) return;
        o->restartText = MakeText("TAP TO RESTART", kRestartTextSize);
        o->restartText->positionInMeters({0, RestartTextY(*o->like)});
        o->restartBacking = GUIImageAlpha::Create("Textures/Interface/RestartPill", -1.25f, {0, 0},
                                                  {kRestartPillWidth, kRestartPillHeight}, true, false);
        o->restartBacking->isAddictedToCamera(true);
        o->restartBacking->positionInMeters(o->restartText->positionInMeters());
        o->restart = GUIButton::Create("Textures/Interface/White", -2, {0, 0}, {100, 100}, true);
        o->restart->isAddictedToCamera(true);
        o->restart->positionInMeters(o->restartText->positionInMeters());
        o->restart->OnClick = [self, wo] {
            auto gg = self.lock();
            auto oo = wo.lock();
            if (!gg || !oo || oo->leaving) return;
            oo->leaving = true;
            gg->Restart();
        };
        // One end of run in four asks for an advert (the facade shows none).
        if (RandomIntInclusive(0, 3) == 0 && AdsController::instance) AdsController::instance->Show([] {});
    });
}

void GameController::Restart() {
    Destroy();
    New();
}

// ---------------------------------------------------------------- button feedback

void GameController::AnimateButton(std::shared_ptr<GUIObject> target, Actions::VoidVoid onEnd,
                                   Actions::VoidVoid onMiddle, const std::string& animateTexture) {
    const float s = Time::FixedDeltaTime();
    PlaySound("Click");
    if (!target) return;
    if (!animateTexture.empty()) {
        auto ring = GUIImage::Create(animateTexture, -1, {0, 0}, {-1, -1}, true);
        ring->isAddictedToCamera(true);
        ring->positionInMeters(target->positionInMeters());
        UpdateController::LaunchIt(
            20, s,
            [ring](int t) {
                if (Shown(ring)) ring->sizeInMeters(Vec2(-(1 - t / 20.0f + 1.25f * t / 20.0f)));
            },
            [ring] {
                if (Shown(ring)) ring->Destroy();
            });
    }
    // A target that went away meanwhile (its screen closed) is no longer resized: its
    // pooled quad may already be someone else's.
    std::weak_ptr<GUIObject> weak = target;
    UpdateController::LaunchIt(
        10, s,
        [weak](int t) {
            auto o = weak.lock();
            if (Shown(o)) o->sizeInMeters(Vec2(-(1 - t / 10.0f + 0.75f * t / 10.0f)));
        },
        [weak, s, onEnd = std::move(onEnd), onMiddle = std::move(onMiddle)] {
            if (onMiddle) onMiddle();
            UpdateController::LaunchIt(
                10, s,
                [weak](int t) {
                    auto o = weak.lock();
                    if (Shown(o)) o->sizeInMeters(Vec2(-(t / 10.0f + 0.75f * (1 - t / 10.0f))));
                },
                onEnd);
        });
}

}  // namespace Ostrevane
