/*
 * Runs the endless chain of crossings. FloorController::CreateTrap draws a floor and hands over to
 * that Floor, which sets up its trap and runner; when the floor receives Pass it clears up and
 * calls the controller again. The score steers the chain from outside: it limits which traps are
 * drawn and supplies the label's number, so it has to be raised before Pass is sent.
 */
#include "games/lane-jumper/Floors.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "games/lane-jumper/GameManagerBrastow.h"
#include "games/lane-jumper/Panels.h"

namespace lane_jumper {

using namespace engine;

// ---------------------------------------------------------------- FloorController

void FloorController::Describe(TypeBuilder<FloorController>& t) {
    t.Field("Floors", &FloorController::Floors);
    t.Field("Traps", &FloorController::Traps);
    t.Field("BackGround", &FloorController::BackGround);
    t.Field("BackGroundColor", &FloorController::BackGroundColor);
    t.Field("currentFloor", &FloorController::currentFloor);
    t.Method("CreateTrap", &FloorController::CreateTrap);
}

void FloorController::EngineCreate() {
    instance = Ref<FloorController>(this);
    if (Traps.size() < size_t(kEasyTraps))
        Log::Error(LogName() + ": " + std::to_string(Traps.size()) + " trap templates, fewer than the " +
                   std::to_string(kEasyTraps) + " easy ones; crossings draw from those there are");
}

// Returns a reference, so the static empty list gives callers without an instance something that
// outlives the call.
const std::vector<AssetRef<Template>>& FloorController::GetTraps() {
    static const std::vector<AssetRef<Template>> none;
    return instance ? instance->Traps : none;
}

void FloorController::CreateTrap() {
    const int n = int(Floors.size());
    // An empty range has no valid index to draw, so nothing starts without floors.
    if (n == 0) return;
    // With one floor the same one comes again: the draw cannot avoid it.
    int index = RandomInt(0, n);
    while (n > 1 && index == currentFloor) index = RandomInt(0, n);
    if (BackGround && !BackGroundColor.empty())
        BackGround->color = BackGroundColor[size_t(RandomInt(0, int(BackGroundColor.size())))];
    // Remembered for the next draw. The initial kNoFloor, 100, matches no index of a short list,
    // so the first crossing may land on any floor.
    currentFloor = index;
    if (auto floor = Floors[size_t(index)]) floor->CreateTrap();
    if (auto gui = MainGUI::instance) gui->UpdateFloorNumber(index);
}

// ---------------------------------------------------------------- Floor

void Floor::Describe(TypeBuilder<Floor>& t) {
    t.Field("player", &Floor::player).Required();
    t.Field("cover", &Floor::cover).Required();
    t.Field("xPos", &Floor::xPos);
    t.Field("traps", &Floor::traps);
    t.Field("yPos", &Floor::yPos);
    t.Field("trap", &Floor::trap);
    t.Method("CreateTrap", &Floor::CreateTrap);
    t.Method("Pass", &Floor::Pass);
}

void Floor::EngineStart() {
    traps = FloorController::GetTraps();
    if (cover) cover->SetActive(true);
    yPos = transform().Position().y + 0.3f;
    if (xPos.empty()) Log::Error(LogName() + ": no start points (xPos): its crossings send no runner");
}

// With 8 templates, score 4 gives 5 choices and score 5 gives all 8; with 3 templates it is 3 at
// both scores. The cap at 2^30 keeps the cast to int in range.
int Floor::TrapChoices(size_t trapCount, int score) {
    const int all = int(std::min<size_t>(trapCount, 1u << 30));
    return score < FloorController::kEasyUntilScore ? std::min(all, FloorController::kEasyTraps) : all;
}

void Floor::CreateTrap() {
    if (cover) cover->SetActive(false);
    const Vec3 at = transform().Position();
    const int choices = TrapChoices(traps.size(), GameManagerBrastow::Score());
    // No templates means a crossing without a trap; the runner is still sent.
    if (choices > 0)
        if (const auto& t = traps[size_t(RandomInt(0, choices))]) trap = Instantiate(*t, at, Quat(1, 0, 0, 0));
    if (player && !xPos.empty()) {
        const float x = xPos[size_t(RandomInt(0, int(xPos.size())))];
        Instantiate(*player, Vec3{x, yPos, 0}, Quat(1, 0, 0, 0));
    }
}

// The old trap goes before the controller is called, and the reference is emptied so that it
// doesn't point to a destroyed object.
void Floor::Pass() {
    if (cover) cover->SetActive(true);
    Destroy(trap);
    trap = {};
    if (auto floors = FloorController::instance) floors->CreateTrap();
}

void Floor::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["trapTemplate"] = trap ? trap->TemplateOrigin() : std::string();
}

}  // namespace lane_jumper
