// The spine of the game: the camera's own travel (CamAnim), the finish and its end
// table (Finish), the level list's tiles (BaseOpen), the pause, continue and reload
// buttons (PauseGame) and the continue panel (StartPanel).
//
// Speeds and fades count physics steps (and, for the music fade-in, frames), so the
// levels are tuned for the engine's 0.01 s step. At time scale 0 no step runs: that is
// the pause.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics3d/ContactListener3D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"

namespace tap_physics {

// On the travelling camera: advances along world z every physics step, by `speed` plus
// the curve `AnimSpeed` over the stretch where (z + OtherDistance) / EndDistance runs
// from 0 to 1; `Rotate()` rolls it about its own z axis by `ReservRotate` degrees.
class CamAnim : public engine::Component {
public:
    float speed = 0.05f;       // world units per step
    float DoubleSpeed = 0.05f;  // the advance of the next step
    bool Go = false;           // constant speed, no curve
    engine::AnimationCurve AnimSpeed;
    float EndDistance = 100;
    float OtherDistance = 0;
    float Cof = 0;
    float ReservRotate = 0;  // degrees of roll still to do
    float RotateSpeed = 1;   // degrees per step
    int PuskReserve = 0;     // 1 while a roll runs
    engine::Vec3 PosVec{0};

    static void Describe(engine::TypeBuilder<CamAnim>& t);
    void EnginePhysicsStep() override;
    void Rotate();
};

// The finish trigger of a level. The camera's "Camera" object entering it (while
// `EndFon` is not shown) stops the camera's own travel, stores the progress, pays the
// wallet and starts the glide: the camera slows to a stop short of `ReserveDist`, the
// music fades, then `Salut` and the end table come in.
class Finish : public engine::Component, public engine::ContactListener3D {
public:
    static constexpr int kPointsPerLevel = 50;

    engine::Ref<engine::Object> CamObject;
    engine::Ref<engine::Object> EndFon;  // while active, the finish does not trigger
    engine::Ref<engine::Object> PauseButton, Fon1, Fon2;
    engine::Ref<engine::UiImage> Table;
    engine::Ref<engine::Object> TableAll, Salut;
    engine::Ref<engine::AudioSource> Music;
    float ReserveDist = 0;
    float ResetFloatAdd = 0;
    float Dist = 0;
    float Speed = 0;
    float DeltaVolume = 0;
    engine::Vec3 PosVec{0};
    engine::Color TempColor;
    int NewAssembleL = 0;
    std::string AssembleName;
    int process = 0;  // 0 playing, 1 gliding, 2 end table filling, 3 done

    static void Describe(engine::TypeBuilder<Finish>& t);
    void EngineStart() override;
    void EnginePhysicsStep() override;
    void EngineTriggerEnter(engine::Ref<engine::Collider3D> other) override;

private:
    void Reached();
    float CameraZ() const;
};

// A tile of the level list, or (with `ThisBase`) the painter of every tile's picture.
class BaseOpen : public engine::Component, public engine::PointerDownHandler {
public:
    bool ThisBase = false;
    std::vector<engine::Ref<engine::UiImage>> Levels;
    std::vector<std::shared_ptr<engine::Sprite>> OpenLevels, BlokLevels;
    int AssembleL = 0;  // the highest open index; its scene value is the default
    int SyclesNaw = 0;  // the next tile to paint
    bool SyclesOpen = false;
    // A tile.
    int LevelsList = 0;
    std::vector<std::string> LevelsListName;
    engine::Ref<engine::Object> Loading, Fon2GO;
    engine::Ref<engine::UiImage> Fon2;
    engine::Ref<engine::AudioSource> MusicPlay;
    std::shared_ptr<engine::AudioClip> Sound;
    bool TimeDown = false;  // a load is pending
    bool Stop = false;

    static void Describe(engine::TypeBuilder<BaseOpen>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EnginePointerDown(const engine::PointerEventData& e) override;
};

// One of the pause, continue and reload buttons (one role each: `Pause`, `Continie`,
// `DefaultGo`); the instance with `FonRend` fades the screen in from black at the start.
class PauseGame : public engine::Component, public engine::PointerDownHandler {
public:
    bool Pause = false, Continie = false, DefaultGo = false;
    bool FonRend = false;
    engine::Ref<engine::Object> TableAll;
    engine::Ref<engine::UiImage> TableRT, PauseRT;
    engine::Ref<engine::Object> ReloadFon1GO, ReloadFon2GO;
    engine::Ref<engine::Object> ColliderNoTap;
    engine::Ref<engine::AudioSource> Music;
    std::shared_ptr<engine::AudioClip> PauseLoad;
    std::string NameLevel;
    int NoLoop = 0;  // 0 idle, 1 opening, -1 closing, 2 reload asked, -2 reloading
    float PitchAudio = 1;
    float Vol = 1;
    bool NoLoopMus = true;

    static void Describe(engine::TypeBuilder<PauseGame>& t);
    void EngineStart() override;
    void EngineUpdate() override;
    void EnginePhysicsStep() override;
    void EnginePointerDown(const engine::PointerEventData& e) override;

private:
    void ButtonSound();
};

// The continue panel: shown only when "SaveFlight" reads 1, which nothing writes.
class StartPanel : public engine::Component {
public:
    static constexpr const char* kSaveFlightKey = "SaveFlight";

    engine::Ref<engine::Object> Table, Continie, New, Menu;
    engine::Ref<engine::UiImage> TableRT, ContinieRT, NewRT, MenuRT;
    engine::Ref<engine::Object> Cam;
    bool Stat = false;
    engine::Color TempColor;

    static void Describe(engine::TypeBuilder<StartPanel>& t);
    void EngineStart() override;
    void EnginePhysicsStep() override;
    engine::Routine ShowPanel();
};

}  // namespace tap_physics
