// The run of the gate flapper. A coloured ball hangs in strong 2D gravity and every tap
// throws it up; bars of coloured segments slide in from the right one at a time, and the
// ball must fly through the segment of its own colour: 2 points and a new colour.
// Another colour, a solid part or the scrolling border bars end the run, which pays the
// wallet, stores the records and reloads the scene after a burst of particles.
//
// The shared score panel opens the run (DOStart is bound to its out-animation) and shows
// the records; its back button is the way back to the hub.
//
//   menu --play--> entry (0.3 s slide) --first tap or end of slide--> playing
//        --wrong colour / solid part / border--> over --2 s--> reload (menu again)
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace engine {
class Text;
}

namespace Torvanel::Drumbeck {

class Player;

class GameManager : public engine::Component {
public:
    // ---- scene data ----
    int numberOfPlayToShowInterstitial = 5;  // kept for scene data; no advert is shown
    std::vector<engine::Color> colors;       // ball, segments, particles and the background's blink
    engine::Ref<engine::Object> background;  // the play square, parent of every sliding bar
    engine::AssetRef<engine::Template> obtacleTemplate;  // one sliding bar
    engine::AssetRef<engine::AudioClip> soundJump, soundFail, soundPoint, MUSIC;
    engine::Ref<engine::Text> pointText;  // the in-run score
    engine::Ref<engine::Text> textLast, textBest;  // the menu's records

    // ---- run state ----
    engine::Ref<Player> player;  // found at creation
    engine::Ref<engine::AudioSource> audioSource;
    bool isGameOver = false;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineDestroy() override;
    void EngineDumpState(engine::json& fields) const override;

    int point() const { return m_point; }
    // Shuffles the colours and shows the score; a score above 0 also pops the ball's
    // text, gives the ball a new colour and plays the point sound.
    void SetPoint(int value);

    // The player pressed play on the panel (bound to its out-animation).
    void DOStart();
    // The first tap of a run, or the end of the ball's entry: arms the ball.
    void OnTouchScreen();
    // Sends the next bar (invoked by name after the start, then by each bar's arrival).
    void SpawnObstacle();
    // The ball passed the segment of its colour.
    void Add1Point();
    void GameOver() { GameOver(false); }
    // Ends the run once; fromUpOrDown when the ball met a border bar.
    void GameOver(bool fromUpOrDown);
    void PlaySoundJump() { PlaySound(soundJump); }
    void PlaySoundFail() { PlaySound(soundFail); }
    void PlaySoundPoint() { PlaySound(soundPoint); }
    // Counts a game over and saves; nothing calls it and no advert is shown.
    void ShowAds();
    void ReportScoreToLeaderboard(int p) { (void)p; }
    void OnUIAnimOutStarted();

    // Logs an error for a colour list without two different colours (and plays with
    // two default ones) and for a bar whose segment count differs from the colour
    // count (only the indices both lists have are coloured then). Run at creation.
    void CheckColors();
    static std::vector<engine::Color> DefaultColors();

private:
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    engine::Routine GameOverRoutine();
    int m_point = 0;
};

}  // namespace Torvanel::Drumbeck
