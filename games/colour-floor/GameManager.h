// The run of the colour floor. Dots fall, one every speedMin..speedMax seconds, over
// one of the middle columns; the player shifts the floor so that each lands on a tile of
// its own colour (4 points). The first dot on another colour ends the run: the wallet
// gains the score, the records are stored, every dot goes, and 1 s later the scene
// reloads with its menu. The scene's ExitScene button is the way back to the hub.
//
//   menu (title fades in; its canvas groups follow and take input only when fully shown)
//     --play (DOStart)--> first second: a dot on its way, the floor deaf
//     --1 s--> running: the floor listens
//     --a dot on another colour (GameOver)--> over --1 s--> reload (menu again)
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "games/colour-floor/DBase.h"

namespace Torvanel::Mirrowel {

class Floor;

class GameManager : public engine::Component {
public:
    // ---- scene data ----
    engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1};
    std::vector<DColor> colors = DefaultColors();  // the dots' colours; the first four start the floor
    float speedMinInSeconds = 0.3f, speedMaxInSeconds = 1.5f;  // time between two dots
    engine::Ref<engine::Text> inGameScore, lastScore, bestScore;
    engine::Ref<engine::UiImage> title, instruction;
    engine::AssetRef<engine::Template> dotTemplate;
    engine::Ref<engine::AudioSource> AudioSet;
    std::vector<engine::AssetRef<engine::AudioClip>> pocs;  // catch sounds, one drawn per catch
    engine::AssetRef<engine::AudioClip> lose;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;  // the menu, faded with the title

    // ---- state ----
    engine::Rng rand;
    bool isGameOver = true;  // true except while a run is on

    GameManager();
    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineDumpState(engine::json& fields) const override;

    int point() const { return _point; }
    // Also writes the in-game score text.
    void SetPoint(int value);

    // The play control: starts a run.
    void DOStart();
    // One dot from the template over a column of the floor, and the next one scheduled.
    void DOCreateDot();
    // A dot landed on its colour.
    void Add1Point();
    // A dot landed on another colour: ends the run, once.
    void GameOver();
    // `c` takes the title's alpha and takes input only when that alpha is 1 or more.
    void SetCanvasGroupAlpha(engine::Ref<engine::CanvasGroup> c);
    void PlaySoundPoc();
    void PlaySoundLose();
    void ShowAds() {}
    void ReportScoreToLeaderboard(int score) { (void)score; }

    // The display colour of an element colour (white for a value outside the four).
    engine::Color DisplayColor(DColor c) const;
    // `colors`, or the four of the cycle when the scene gives fewer than four.
    const std::vector<DColor>& Colors();
    static std::vector<DColor> DefaultColors();
    bool RunEnded() const { return runEnded_; }

private:
    engine::Ref<Floor> FindFloor() const;
    void FollowTitle();
    void KillMenuTweens();
    void PlayOnce(const engine::AssetRef<engine::AudioClip>& clip);

    int _point = 0;
    bool runEnded_ = false;          // the game over of this run has happened
    bool colorsChecked_ = false;
    engine::Tween listenCall_;       // the call that ends the first second of a run
    engine::Tween reloadCall_;
};

}  // namespace Torvanel::Mirrowel
