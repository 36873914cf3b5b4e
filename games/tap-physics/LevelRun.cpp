/*
 * Runs a level from its first fade to its reload as small state machines moved on by the physics
 * step. A trigger, a click or the start sets a state (`process`, `NoLoop`, `TimeDown`, `Stat`),
 * and later steps shift alphas, fills and positions a little at a time until the next state is
 * due. Progress passes between scenes through `kAssembleKey`: Finish raises it and BaseOpen holds
 * its tiles against it. As no step runs at time scale 0, a fade that leads into a pause is
 * completed before the scale is set to 0, and one that leads out begins after it is back at 1.
 */
#include "games/tap-physics/LevelRun.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/Collider3D.h"
#include "engine/prefs/Prefs.h"
#include "games/tap-physics/Common.h"
#include "hub/GameData.h"

namespace tap_physics {

using namespace engine;

namespace {

// Loads a scene named by scene data; an unknown name loads nothing and says so.
void LoadByName(const std::string& name, const std::string& who) {
    if (Scenes::IndexOf(name) < 0) {
        Log::Warning(who + ": there is no scene \"" + name + "\" to load");
        return;
    }
    Scenes::Load(name);
}

// The change is relative, so a negative `delta` empties the image; a null image is skipped.
void AddFill(const Ref<UiImage>& image, float delta) {
    if (image) image->SetFillAmount(image->FillAmount() + delta);
}

}  // namespace

// ---- CamAnim ----

void CamAnim::Describe(TypeBuilder<CamAnim>& t) {
    t.Field("speed", &CamAnim::speed);
    t.Field("DoubleSpeed", &CamAnim::DoubleSpeed);
    t.Field("Go", &CamAnim::Go);
    t.Field("AnimSpeed", &CamAnim::AnimSpeed);
    t.Field("EndDistance", &CamAnim::EndDistance);
    t.Field("OtherDistance", &CamAnim::OtherDistance);
    t.Field("Cof", &CamAnim::Cof);
    t.Field("ReservRotate", &CamAnim::ReservRotate);
    t.Field("RotateSpeed", &CamAnim::RotateSpeed);
    t.Field("PuskReserve", &CamAnim::PuskReserve);
    t.Field("PosVec", &CamAnim::PosVec);
    t.Method("Rotate", &CamAnim::Rotate);
}

// The advance worked out at the end of one step is applied at the start of the next, so a change
// of `Go` or `speed` shows one step late.
void CamAnim::EnginePhysicsStep() {
    PosVec = transform().Position();
    PosVec.z += DoubleSpeed;
    transform().SetPosition(PosVec);
    if (Go) {
        DoubleSpeed = speed;
    } else {
        Cof = EndDistance != 0 ? (PosVec.z + OtherDistance) / EndDistance : 0.0f;
        // Outside the open range 0 to 1 the curve is read at 0, not at its end, so past the
        // stretch the camera goes on with `speed` plus the curve's value at 0. With `EndDistance`
        // 100 and `OtherDistance` 0, z 25 reads the curve at 0.25 and z 120 reads it at 0.
        float t = Cof > 0 && Cof < 1 ? Cof : 0.0f;
        DoubleSpeed = speed + AnimSpeed.Evaluate(t);
    }
    if (PuskReserve == 1) {
        // Whole steps are taken until nothing is left, so an uneven amount overshoots: 10 degrees
        // at 3 per step turns four times, 12 in all. `RotateSpeed` has to be positive for the
        // count to run down.
        if (ReservRotate > 0) {
            transform().Rotate({0, 0, RotateSpeed}, Space::Self);
            ReservRotate -= RotateSpeed;
        } else {
            PuskReserve = 0;
        }
    }
}

// A call during a roll is ignored. The roll uses up `ReservRotate` and nothing here refills it, so
// a further roll needs a new amount first.
void CamAnim::Rotate() {
    if (PuskReserve == 0) PuskReserve = 1;
}

// ---- Finish ----

void Finish::Describe(TypeBuilder<Finish>& t) {
    t.Field("CamObject", &Finish::CamObject);
    t.Field("EndFon", &Finish::EndFon);
    t.Field("PauseButton", &Finish::PauseButton);
    t.Field("Fon1", &Finish::Fon1);
    t.Field("Fon2", &Finish::Fon2);
    t.Field("Table", &Finish::Table);
    t.Field("TableAll", &Finish::TableAll);
    t.Field("Salut", &Finish::Salut);
    t.Field("Music", &Finish::Music);
    t.Field("ReserveDist", &Finish::ReserveDist);
    t.Field("ResetFloatAdd", &Finish::ResetFloatAdd);
    t.Field("Dist", &Finish::Dist);
    t.Field("Speed", &Finish::Speed);
    t.Field("DeltaVolume", &Finish::DeltaVolume);
    t.Field("PosVec", &Finish::PosVec);
    t.Field("TempColor", &Finish::TempColor);
    t.Field("NewAssembleL", &Finish::NewAssembleL);
    t.Field("AssembleName", &Finish::AssembleName);
    t.Field("process", &Finish::process);
}

// The length of the glide, from the trigger to `ReserveDist`. It is measured once, so the trigger
// is expected to keep its z afterwards.
void Finish::EngineStart() { Dist = ReserveDist - transform().Position().z; }

float Finish::CameraZ() const { return CamObject ? CamObject->transform().Position().z : 0.0f; }

void Finish::EngineTriggerEnter(Ref<Collider3D> other) {
    if (!other || !other->object().CompareTag(kCameraTag)) return;
    if (ActiveInHierarchy(EndFon)) return;
    // One finish per run: the camera may touch the trigger again while it glides.
    if (process != 0) return;
    Reached();
}

void Finish::Reached() {
    // The camera's own travel has to be off before the glide, or both would move its z in the same
    // step.
    if (CamObject)
        if (auto travel = CamObject->GetComponent<CamAnim>()) travel->SetEnabled(false);
    SetActive(PauseButton, false);
    SetActive(Fon1, false);
    SetActive(Fon2, false);
    process = 1;

    // The stored level is only ever raised here: finishing with `NewAssembleL` 2 when 5 is stored
    // keeps 5.
    if (Prefs::GetInt(kAssembleKey, 0) < NewAssembleL) Prefs::SetInt(kAssembleKey, NewAssembleL);
    // Both parts are cut to whole numbers before they are added, so 12.7 and 0.6 store 12, not 13.
    if (!AssembleName.empty())
        Prefs::SetInt(AssembleName, ClampToInt(int64_t(TruncToInt(CameraZ())) + TruncToInt(ResetFloatAdd)));
    // This offset lets the fade begin at the current volume: at volume 0.7 it is 0.3, and the
    // distance ratio, 1 at the trigger, less 0.3 gives 0.7 again.
    DeltaVolume = Music ? 1 - Music->Volume() : 0.0f;

    // Paid on every finish, also when the stored level did not rise; `NewAssembleL` 3 pays 150.
    // Without a GameData instance nothing is paid.
    if (auto store = hub::Singleton<hub::GameData>::Instance())
        store->AddGamePoint(ClampToInt(int64_t(NewAssembleL) * kPointsPerLevel));
}

void Finish::EnginePhysicsStep() {
    if (process == 1) {
        float z = CameraZ();
        float f = transform().Position().z;
        if (Music && Music->Volume() > 0) {
            // The volume follows the share of the way still to go. With `ReserveDist` 110, the
            // trigger at 100, `ResetFloatAdd` 0 and an offset of 0.3, a camera at 105 gives 0.5 -
            // 0.3 = 0.2. A zero span or a result that is not finite gives silence.
            float span = ReserveDist - f - ResetFloatAdd;
            float v = span != 0 ? (ReserveDist - z - ResetFloatAdd) / span - DeltaVolume : 0.0f;
            Music->SetVolume(std::isfinite(v) ? v : 0.0f);
        }
        if (ReserveDist > z + ResetFloatAdd && CamObject) {
            // This equals 1 minus the share of the glide already done: 1 unit per step at the
            // trigger, 0.5 halfway. With `Dist` 10 each step covers a tenth of what remains, which
            // nears `ReserveDist` without reaching it.
            Speed = Dist != 0 ? (100 - (z - f) * 100 / Dist) / 100 : 0.0f;
            PosVec = CamObject->transform().Position();
            PosVec.z += Speed;
            CamObject->transform().SetPosition(PosVec);
        }
        // The glide therefore counts as over a little early: with `ReserveDist` 110 and
        // `ResetFloatAdd` 0, once z has passed 108.5. `z` was read before this step's advance, so
        // the test works on the earlier position.
        if (ReserveDist < z + 1.5f + ResetFloatAdd) {
            SetActive(Salut, true);
            SetActive(TableAll, true);
            process = 2;
        }
    } else if (process == 2) {
        // From zero this takes about twenty steps. The alpha alone decides the end and the fill
        // goes along with it; without a `Table` the state moves straight to 3.
        if (Table && Table->Alpha() < 1) {
            AddAlpha(Table, 0.05f);
            AddFill(Table, 0.05f);
        } else {
            process = 3;
        }
    }
}

// ---- BaseOpen ----

void BaseOpen::Describe(TypeBuilder<BaseOpen>& t) {
    t.Field("ThisBase", &BaseOpen::ThisBase);
    t.Field("Levels", &BaseOpen::Levels);
    t.Field("OpenLevels", &BaseOpen::OpenLevels);
    t.Field("BlokLevels", &BaseOpen::BlokLevels);
    t.Field("AssembleL", &BaseOpen::AssembleL);
    t.Field("SyclesNaw", &BaseOpen::SyclesNaw);
    t.Field("SyclesOpen", &BaseOpen::SyclesOpen);
    t.Field("LevelsList", &BaseOpen::LevelsList);
    t.Field("LevelsListName", &BaseOpen::LevelsListName);
    t.Field("Loading", &BaseOpen::Loading);
    t.Field("Fon2GO", &BaseOpen::Fon2GO);
    t.Field("Fon2", &BaseOpen::Fon2);
    t.Field("MusicPlay", &BaseOpen::MusicPlay);
    t.Field("Sound", &BaseOpen::Sound);
    t.Field("TimeDown", &BaseOpen::TimeDown);
    t.Field("Stop", &BaseOpen::Stop);
}

void BaseOpen::EngineStart() {
    if (!ThisBase) return;
    // With no stored value yet, the scene's default is written out, because the tiles read the key
    // with a fallback of 0 and would otherwise disagree with the painted pictures.
    if (Prefs::HasKey(kAssembleKey)) AssembleL = Prefs::GetInt(kAssembleKey, 0);
    else Prefs::SetInt(kAssembleKey, AssembleL);
    SyclesNaw = 0;
    SyclesOpen = true;
}

void BaseOpen::EngineUpdate() {
    // One tile a frame, in order.
    if (!ThisBase || !SyclesOpen) return;
    if (SyclesNaw < 0 || size_t(SyclesNaw) >= Levels.size()) {
        SyclesOpen = false;
        return;
    }
    size_t i = size_t(SyclesNaw);
    // The comparison includes the limit: `AssembleL` 2 opens tiles 0, 1 and 2. Where the chosen
    // picture list is shorter than `Levels`, the tile keeps the picture it has.
    const auto& pictures = AssembleL >= SyclesNaw ? OpenLevels : BlokLevels;
    if (Levels[i] && i < pictures.size()) Levels[i]->SetSprite(pictures[i]);
    ++SyclesNaw;
}

void BaseOpen::EnginePointerDown(const PointerEventData&) {
    if (ThisBase) return;
    // Read afresh at each press, so a tile's own scene value of `AssembleL` has no effect on
    // whether it is locked.
    AssembleL = Prefs::GetInt(kAssembleKey, 0);
    if (AssembleL < LevelsList) return;  // locked
    // The press only marks the load; the physics step carries it out once the screen is covered.
    TimeDown = true;
    SetActive(Loading, true);
    SetActive(Fon2GO, true);
    PlayOnce(object(), Sound);
}

void BaseOpen::EnginePhysicsStep() {
    if (!TimeDown) return;
    // The alpha of `Fon2` is only watched here, not raised, while the music drops by 0.02 a step.
    // Without `Fon2` the load goes ahead on the next step.
    if (Fon2 && Fon2->Alpha() < 1) {
        if (MusicPlay) MusicPlay->SetVolume(MusicPlay->Volume() - 0.02f);
        return;
    }
    // Cleared before the checks, so a bad index or an unknown scene warns once and not on every
    // step.
    TimeDown = false;
    if (LevelsList < 0 || size_t(LevelsList) >= LevelsListName.size()) {
        Log::Warning(LogName() + ": no scene name for level " + std::to_string(LevelsList));
        return;
    }
    LoadByName(LevelsListName[size_t(LevelsList)], LogName());
}

// ---- PauseGame ----

void PauseGame::Describe(TypeBuilder<PauseGame>& t) {
    t.Field("Pause", &PauseGame::Pause);
    t.Field("Continie", &PauseGame::Continie);
    t.Field("DefaultGo", &PauseGame::DefaultGo);
    t.Field("FonRend", &PauseGame::FonRend);
    t.Field("TableAll", &PauseGame::TableAll);
    t.Field("TableRT", &PauseGame::TableRT);
    t.Field("PauseRT", &PauseGame::PauseRT);
    t.Field("ReloadFon1GO", &PauseGame::ReloadFon1GO);
    t.Field("ReloadFon2GO", &PauseGame::ReloadFon2GO);
    t.Field("ColliderNoTap", &PauseGame::ColliderNoTap);
    t.Field("Music", &PauseGame::Music);
    t.Field("PauseLoad", &PauseGame::PauseLoad);
    t.Field("NameLevel", &PauseGame::NameLevel);
    t.Field("NoLoop", &PauseGame::NoLoop);
    t.Field("PitchAudio", &PauseGame::PitchAudio);
    t.Field("Vol", &PauseGame::Vol);
    t.Field("NoLoopMus", &PauseGame::NoLoopMus);
}

void PauseGame::EngineStart() {
    // Kept from before any pause sets the pitch to 0; closing the table puts this value back.
    if (Music) PitchAudio = Music->Pitch();
}

void PauseGame::EngineUpdate() {
    // The music fades in over the first frames of the level.
    if (!Pause || !NoLoopMus) return;
    float target = std::clamp(Vol, 0.0f, 1.0f);
    // Once the target is reached the fade is over for good, so a later change of volume is left
    // alone.
    if (!Music || Music->Volume() >= target) {
        NoLoopMus = false;
        return;
    }
    Music->SetVolume(std::min(target, Music->Volume() + 0.01f));
}

void PauseGame::ButtonSound() { PlayOnce(object(), PauseLoad); }

void PauseGame::EnginePointerDown(const PointerEventData&) {
    // Each button is its own instance with its own `NoLoop`, so the pause button cannot tell from
    // its state that the table is open. The table's fill tells it: from 0.1 up, the press is
    // ignored.
    if (Pause && NoLoop == 0 && (!TableRT || TableRT->FillAmount() < 0.1f)) {
        NoLoop = 1;
        SetActive(TableAll, true);
        ButtonSound();
        SetActive(ColliderNoTap, true);
    }
    if (Continie && NoLoop == 0) {
        Time::SetTimeScale(1);
        NoLoop = -1;
        ButtonSound();
        SetActive(ColliderNoTap, false);
    }
    if (DefaultGo && NoLoop == 0) {
        Time::SetTimeScale(1);
        NoLoop = 2;
        ButtonSound();
    }
}

void PauseGame::EnginePhysicsStep() {
    auto table = Ref<Graphic>(TableRT);
    auto button = Ref<Graphic>(PauseRT);
    auto black1 = GraphicOn(ReloadFon1GO);
    auto black2 = GraphicOn(ReloadFon2GO);

    if (FonRend) {
        // The layers clear one after the other, `black2` before `black1`, the reverse of the order
        // in which a reload covers the screen.
        if (AlphaOf(black2, 0) > 0) {
            AddAlpha(black2, -0.1f);
        } else if (AlphaOf(black1, 0) > 0) {
            AddAlpha(black1, -0.1f);
        } else {
            FonRend = false;
            SetActive(ReloadFon1GO, false);
            SetActive(ReloadFon2GO, false);
        }
    }

    if (NoLoop == 1) {
        if (AlphaOf(table, 1) < 1) {
            AddAlpha(button, -0.1f);
            AddAlpha(table, 0.1f);
            AddFill(TableRT, 0.1f);
        } else {
            NoLoop = 0;
            if (Music) Music->SetPitch(0);
            // This comes last in the opening: a fade still unfinished here would stand still until
            // the scale is raised again.
            Time::SetTimeScale(0);
        }
    } else if (NoLoop == -1) {
        if (AlphaOf(table, 0) > 0) {
            AddAlpha(button, 0.1f);
            AddAlpha(table, -0.1f);
            AddFill(TableRT, -0.1f);
        } else {
            NoLoop = 0;
            SetActive(TableAll, false);
            if (Music) Music->SetPitch(PitchAudio);
        }
    }

    if (NoLoop == 2) {
        SetActive(ReloadFon1GO, true);
        SetActive(ReloadFon2GO, true);
        NoLoop = -2;
    }
    // A separate test, not an else, so the covering starts in the same step as the request.
    if (NoLoop == -2) {
        if (AlphaOf(table, 0) > 0) {
            AddAlpha(table, -0.1f);
            AddFill(TableRT, -0.1f);
        }
        // The load waits for both black layers in turn, about ten steps each from clear, but not
        // for the table.
        if (AlphaOf(black1, 1) < 1) {
            AddAlpha(black1, 0.1f);
        } else if (AlphaOf(black2, 1) < 1) {
            AddAlpha(black2, 0.1f);
        } else {
            // Reset before the load, so an unknown `NameLevel` gives a single warning and the
            // button answers again.
            NoLoop = 0;
            LoadByName(NameLevel, LogName());
        }
    }
}

// ---- StartPanel ----

void StartPanel::Describe(TypeBuilder<StartPanel>& t) {
    t.Field("Table", &StartPanel::Table);
    t.Field("Continie", &StartPanel::Continie);
    t.Field("New", &StartPanel::New);
    t.Field("Menu", &StartPanel::Menu);
    t.Field("TableRT", &StartPanel::TableRT);
    t.Field("ContinieRT", &StartPanel::ContinieRT);
    t.Field("NewRT", &StartPanel::NewRT);
    t.Field("MenuRT", &StartPanel::MenuRT);
    t.Field("Cam", &StartPanel::Cam);
    t.Field("Stat", &StartPanel::Stat);
    t.Field("TempColor", &StartPanel::TempColor);
}

void StartPanel::EngineStart() {
    Log::Debug("Wher&");
    if (Prefs::GetInt(kSaveFlightKey, 0) != 1) return;
    if (Cam) Cam->SetLayer(2);
    StartRoutine(this, ShowPanel(), "ShowPanel");
}

Routine StartPanel::ShowPanel() {
    co_await WaitSeconds(0.5);
    SetActive(Table, true);
    SetActive(Continie, true);
    SetActive(New, true);
    SetActive(Menu, true);
    // Set last, so the fade begins only when the four objects are active.
    Stat = true;
}

void StartPanel::EnginePhysicsStep() {
    if (!Stat) return;
    // `TableRT` leads: the other three get the same increments but are not tested, so they end
    // opaque only if they start no lower than it does.
    if (AlphaOf(Ref<Graphic>(TableRT), 1) < 1) {
        for (auto* image : {&TableRT, &ContinieRT, &NewRT, &MenuRT}) AddAlpha(Ref<Graphic>(*image), 0.05f);
    } else {
        Time::SetTimeScale(0);
        Stat = false;
    }
}

}  // namespace tap_physics
