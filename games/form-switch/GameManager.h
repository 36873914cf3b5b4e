// The run of the form switch. A generator lays the path one cube at a time in straight
// runs that alternate between -z and -x, with a door on one cube of every run but the
// first; after the panel's play the piece drops in and then hops by itself from cube to
// cube, one cube per timeToMoveOnOneBlock. Taps cycle the piece's shape; a door passed
// in its shape scores 6, a door of another shape ends the run: records, wallet, a pulse
// and a zoom of the camera, then the scene loads again at its menu.
//
// The shared score panel opens the run (OnClickedStart is bound to its out-animation),
// shows the records and the score, and its back button is the way back to the hub.
//
//   menu (path laid up to the cap) --play--> drop (1 s) --> hopping
//        --door of another shape--> over (pulse 0.5 s, zoom 1 s) --> reload (menu again)
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace engine {
class Text;
}

namespace Torvanel::Cantreth {

class CubeElement;
class Player;

class GameManager : public engine::Component {
public:
    // ---- scene data ----
    engine::AssetRef<engine::Template> cubeTemplate;  // one path cube (CubeElement)
    int numMaxOfCubeInScene = 10;  // the generator places a cube only while at most this many exist
    int minNumOfCubeInLine = 4;    // length draw of a run along z, [min, max)
    int maxNumOfCubeInLine = 7;
    float timeToMoveOnOneBlock = 0.15f;  // one hop, and the generator's pace
    int numMaxOfCube = 5;                // kept for scene data; not used
    engine::Color goodShapeColor{0.2f, 0.9f, 0.5f, 1};
    engine::Color playerColor = engine::Color::White();
    std::vector<engine::Color> shapeColors;  // the doors' colours
    engine::Ref<engine::Text> textPoint;     // none: the panel's in-game score
    engine::AssetRef<engine::AudioClip> FX_Start, FX_DoorMiss, FX_DoorOK, FX_Reward, FX_NewCharacter;
    int numberOfPlayToShowInterstitial = 5;  // kept for scene data; no advert is shown

    // ---- run state ----
    engine::Ref<engine::AudioSource> audioSource;  // the manager's own
    engine::Ref<Player> player;                    // found at creation
    std::vector<engine::Ref<CubeElement>> nextTargets;  // the cubes ahead of the piece, in path order
    int x = 0, z = 0;  // the generator's grid counters
    int m_point = 0;

    static void Describe(engine::TypeBuilder<GameManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;

    int point() const { return m_point; }
    // Stores the score and shows it (in textPoint, else the panel's in-game score); a
    // score above 0 plays the point sound.
    void SetPoint(int value);

    // The player pressed play on the panel.
    void OnClickedStart();
    // A tap: the piece's next shape.
    void OnTouchedDown();
    // One hop of the piece to the first cube ahead; at its end that cube leaves and the
    // next hop starts. Without a cube ahead it tries again at the next frame.
    void DOPlayerMove();
    // Ends the run: records, wallet, every tween killed, the camera's pulse and zoom, the reload.
    void DOGameOver();

    // The path generator (one per scene; it never ends on its own).
    engine::Routine CreateWorld();
    // A new cube from cubeTemplate at (-x, -1, -z).
    engine::Ref<CubeElement> InstantiateCube(int x, int z);
    // Active cubes in the scene.
    static int GetNumberOfCubeInTheScene();
    // One of shapeColors, uniformly (white when the list is empty).
    engine::Color GetRandomShapeColor();

    void PlaySoundFX_Start() { PlaySound(FX_Start); }
    void PlaySoundFX_DoorMiss() { PlaySound(FX_DoorMiss); }
    void PlaySoundFX_DoorOK() { PlaySound(FX_DoorOK); }
    void PlaySoundFX_Reward() { PlaySound(FX_Reward); }
    void PlaySoundFX_NewCharacter() { PlaySound(FX_NewCharacter); }
    void ShowAds() {}

private:
    // Plays once on audioSource when the hub's sound flag is on.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Torvanel::Cantreth
