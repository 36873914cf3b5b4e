// The city of the flight scene: a fixed set of buildings (rows of 6, 50 apart) and cars
// (rows of 24: two lines of 12, 30 apart, the second about 100 higher), made once at the
// start and re-laid 175 ahead of the craft whenever a row falls 50 behind it. Building
// rows alternate between two sideways offsets 25 apart and take a new random order of
// the six kinds each time; a row of cars drives sideways, toward -x when the integer
// part of its z is odd, else toward +x, 10 units a second on the frames it is moved
// (every second frame). Cars and buildings are handled on alternate frames.
//
// At its creation it sets the time scale back to 1 (a crash or a pause left it at 0) and
// closes the fog (end distance 0), which then opens at 150 units a second up to 150.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Core.h"

namespace Selvaran {

class ObstacleManager : public engine::Component {
public:
    static constexpr int kRowBuildings = 6;
    static constexpr int kRowCars = 24;
    static constexpr float kFogOpen = 150;  // the fog end distance reached, in units
    static constexpr float kFogSpeed = 150;  // units a second
    static constexpr float kAhead = 175;     // a row comes back this far ahead of the craft
    static constexpr float kBehind = 50;     // ... once it is this far behind
    static constexpr float kCarSpeed = 10;

    // ---- scene data ----
    engine::Ref<engine::Object> player;
    engine::AssetRef<engine::Template> Building1, Building2, Building3, Building4, Building5, Building6;
    engine::AssetRef<engine::Template> Car1;
    int Building_Number = 18;
    int Car_Number = 72;
    int shift = 0;

    // ---- state ----
    std::vector<engine::Ref<engine::Object>> city;
    std::vector<engine::Ref<engine::Object>> car;

    static void Describe(engine::TypeBuilder<ObstacleManager>& t);
    void EngineCreate() override;
    void EngineUpdate() override;
    void EngineDumpState(engine::json& out) const override;

    void SpawnBuilding();
    void SpawnCar();
    // Re-lays at most one building row: the first found 50 behind the craft.
    void ManageBuilding();
    // Drives every car, then re-lays each car row 50 behind the craft; rows re-laid in one
    // call go on from the x and height where the last one ended.
    void ManageCar();
    // A random order of the six building kinds 0 .. 5.
    std::array<int, 6> GetRandomBuild() const;
    static bool CheckRandomBuild(int rand, const std::array<int, 6>& style);

    // `count` rounded down to a whole number of rows of `row`, logged when it was not one.
    int WholeRows(int count, int row, const char* field) const;
    // x rounded toward zero to a multiple of 50, the row's left end taken `margin` from it.
    static int RowBase(float x, int margin);

private:
    const engine::AssetRef<engine::Template>& Kind(int k) const;
};

// Turns a car to face the way its row drives: yaw 270 when the integer part of its z is
// odd, else 90. A car keeps that yaw when its row is re-laid.
class Carmovement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Carmovement>& t);
    void EngineStart() override;
};

}  // namespace Selvaran
