/*
 * Builds rows of buildings and cars once, then moves the same objects ahead as the player advances
 * along z, so flying creates and destroys nothing. Each list is flat, a row being a run of
 * consecutive slots, and the first slot of a row alone decides when that row is moved. The spawn
 * methods must run first, since they size the lists that the per-frame methods walk. The shift
 * counter carries the sideways alternation of the buildings from spawning over into re-laying.
 */
#include "games/skyline/ObstacleManager.h"

#include <cmath>
#include <string>

namespace Selvaran {

using namespace engine;

namespace {

// Tells whether the integer part of v is odd. The remainder takes the sign of its left side, -3 %
// 2 being -1, so the comparison is with 0 and not with 1. Converting a NaN or an infinity to an
// integer is undefined, hence the test before it.
bool OddInteger(float v) {
    if (!std::isfinite(v)) return false;
    return int64_t(v) % 2 != 0;
}

Quat Yaw(float degrees) { return QuatFromEuler({0, degrees, 0}); }

float RandomYaw() { return Random01() > 0.5f ? 180.0f : 0.0f; }

}  // namespace

void ObstacleManager::Describe(TypeBuilder<ObstacleManager>& t) {
    t.Field("player", &ObstacleManager::player).Required();
    t.Field("Building1", &ObstacleManager::Building1).Required();
    t.Field("Building2", &ObstacleManager::Building2).Required();
    t.Field("Building3", &ObstacleManager::Building3).Required();
    t.Field("Building4", &ObstacleManager::Building4).Required();
    t.Field("Building5", &ObstacleManager::Building5).Required();
    t.Field("Building6", &ObstacleManager::Building6).Required();
    t.Field("Car1", &ObstacleManager::Car1).Required();
    t.Field("Building_Number", &ObstacleManager::Building_Number);
    t.Field("Car_Number", &ObstacleManager::Car_Number);
    t.Field("shift", &ObstacleManager::shift);
    t.Method("SpawnBuilding", &ObstacleManager::SpawnBuilding);
    t.Method("SpawnCar", &ObstacleManager::SpawnCar);
    t.Method("ManageBuilding", &ObstacleManager::ManageBuilding);
    t.Method("ManageCar", &ObstacleManager::ManageCar);
}

void ObstacleManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["buildings"] = int(city.size());
    f["cars"] = int(car.size());
}

void ObstacleManager::EngineCreate() {
    Time::SetTimeScale(1);
    Settings().fog.end = 0;
    SpawnBuilding();
    SpawnCar();
}

void ObstacleManager::EngineUpdate() {
    auto& fog = Settings().fog;
    // The last step may carry the end past the limit, after which it stays there: 149 with a 0.02
    // s frame becomes 152.
    if (fog.end < kFogOpen) fog.end += kFogSpeed * Time::DeltaTime();
    if (Time::FrameCount() % 2 != 0) ManageCar();
    else ManageBuilding();
}

int ObstacleManager::WholeRows(int count, int row, const char* field) const {
    // With rows of 6, a count of 20 becomes 18. A negative count becomes 0, which also keeps the
    // callers' conversion to size_t from turning it into a huge size.
    const int whole = count > 0 ? count - count % row : 0;
    if (whole != count) {
        Log::Warning(LogName() + ": " + field + " " + std::to_string(count) + " is not a multiple of " +
                     std::to_string(row) + "; using " + std::to_string(whole));
    }
    return whole;
}

int ObstacleManager::RowBase(float x, int margin) {
    // Far beyond any flight, but inside the int range.
    const int px = std::isfinite(x) ? int(Clamp(x, -1e9f, 1e9f)) : 0;
    // The remainder also takes the sign of px. With a margin of 125, 137 gives 100 - 125 = -25 and
    // -137 gives -100 - 125 = -225. Steps of 50 match the spacing of the buildings, so columns
    // stay on one grid while the craft drifts sideways.
    return px - px % 50 - margin;
}

const AssetRef<Template>& ObstacleManager::Kind(int k) const {
    switch (k) {
        case 0: return Building1;
        case 1: return Building2;
        case 2: return Building3;
        case 3: return Building4;
        case 4: return Building5;
        default: return Building6;
    }
}

std::array<int, 6> ObstacleManager::GetRandomBuild() const {
    std::array<int, 6> order;
    // The filler must lie outside 0 .. 5. With 0 in the free slots, kind 0 would look taken for as
    // long as a slot is free, and the loop below would never end.
    order.fill(-1);
    int stored = 0;
    while (stored < 6) {
        // Stopping at 5.99 keeps the floor at 5 or less. Repeats are thrown away and drawn again,
        // so the result holds each kind exactly once.
        const int k = int(std::floor(RandomFloat(0, 5.99f)));
        if (!CheckRandomBuild(k, order)) order[size_t(stored++)] = k;
    }
    return order;
}

bool ObstacleManager::CheckRandomBuild(int rand, const std::array<int, 6>& style) {
    for (int s : style) {
        if (s == rand) return true;
    }
    return false;
}

void ObstacleManager::SpawnBuilding() {
    const int count = WholeRows(Building_Number, kRowBuildings, "Building_Number");
    city.assign(size_t(count), Ref<Object>());
    float x0 = -125, z = 150;
    for (int i = 0; i < count; i += kRowBuildings) {
        ++shift;
        const auto order = GetRandomBuild();
        for (int j = 0; j < kRowBuildings; ++j) {
            const auto& kind = Kind(order[size_t(j)]);
            // A kind without a template leaves its slot empty but keeps its column, so the others
            // stand where they would have stood.
            if (!kind) continue;
            Ref<Object> b = Instantiate(*kind, Vec3(x0 + 50.0f * float(j), 0, z), Quat(1, 0, 0, 0));
            b->transform().SetRotation(Yaw(RandomYaw()));
            city[size_t(i + j)] = b;
        }
        z += 75;
        // Sets the left end for the next row. From a shift of 0, three rows start at -125, -150
        // and -125 and leave shift at 3.
        x0 = shift % 2 != 0 ? -150.0f : -125.0f;
    }
}

void ObstacleManager::SpawnCar() {
    const int count = WholeRows(Car_Number, kRowCars, "Car_Number");
    car.assign(size_t(count), Ref<Object>());
    // Halfway between the building rows at 150 and 225. Later rows stand at 262.5 and 337.5, so
    // the integer parts 187, 262 and 337 alternate between odd and even, and neighbouring rows
    // drive opposite ways.
    float z = 187.5f;
    for (int a = 0; a < count; a += kRowCars) {
        float y = RandomFloat(-100, 0);
        for (int k = 0; k < kRowCars; ++k) {
            y += RandomFloat(-10, 10);
            // Car 12 opens the second line: the height jumps while k % 12 takes x back to -200.
            // Each line ends at x = 130.
            if (k == 12) y += 100;
            const float x = -200.0f + 30.0f * float(k % 12);
            if (Car1) car[size_t(a + k)] = Instantiate(*Car1, Vec3(x, y, z), Quat(1, 0, 0, 0));
        }
        z += 75;
    }
}

void ObstacleManager::ManageBuilding() {
    if (!player) return;
    const Vec3 p = player->transform().Position();
    const int base = RowBase(p.x, 125);
    const int rows = int(city.size()) - int(city.size()) % kRowBuildings;
    for (int i = 0; i < rows; i += kRowBuildings) {
        if (!city[size_t(i)] || !(city[size_t(i)]->transform().Position().z < p.z - kBehind)) continue;
        // Goes on from where spawning stopped: with shift at 3 and the craft near x = 0, the first
        // row re-laid starts at -125 - 25 = -150, after a last spawned row at -125.
        const int offset = shift % 2 != 0 ? -25 : 0;
        ++shift;
        float x = float(base + offset);
        const auto order = GetRandomBuild();
        for (int j = 0; j < kRowBuildings; ++j) {
            // Here the random order picks objects of the row, not templates. As it holds every
            // index from 0 to 5 once, all six objects move and none stays behind.
            if (Ref<Object> b = city[size_t(i + order[size_t(j)])]) {
                // A craft at z = 201.4 has passed the row at 150 by more than 50, so that row goes
                // to 201 + 175 = 376.
                b->transform().SetPositionAndRotation({x, std::floor(p.y), std::floor(p.z) + kAhead},
                                                      Yaw(RandomYaw()));
            }
            x += 50;
        }
        return;
    }
}

void ObstacleManager::ManageCar() {
    if (!player) return;
    const Vec3 p = player->transform().Position();
    float x = float(RowBase(p.x, 200));
    float y = std::floor(p.y) + RandomFloat(-100, 0);
    const float dt = Time::DeltaTime();
    const int rows = int(car.size()) - int(car.size()) % kRowCars;
    for (int a = 0; a < rows; a += kRowCars) {
        for (int k = 0; k < kRowCars; ++k) {
            Ref<Object> c = car[size_t(a + k)];
            if (!c) continue;
            Vec3 at = c->transform().Position();
            // The direction is worked out from z at each step and not stored, so it follows the z
            // a row was last given. The cars of a row share one z and so move together.
            at.x += dt * (OddInteger(at.z) ? -kCarSpeed : kCarSpeed);
            c->transform().SetPosition(at);
        }
        if (!car[size_t(a)] || !(car[size_t(a)]->transform().Position().z < p.z - kBehind)) continue;
        for (int k = 0; k < kRowCars; ++k) {
            y += RandomFloat(-10, 10);
            if (k == 12) {
                // Twelve steps of 30 have carried x on by 360. Taking that off starts the second
                // line at the left end of the first, for example from -200 to 160 and back to
                // -200.
                x -= 360;
                y += 100;
            }
            if (Ref<Object> c = car[size_t(a + k)]) c->transform().SetPosition({x, y, std::floor(p.z) + kAhead});
            x += 30;
        }
    }
}

void Carmovement::Describe(TypeBuilder<Carmovement>& t) { (void)t; }

void Carmovement::EngineStart() {
    // Reads z at start, so the car has to be in its row by then; SpawnCar passes the position to
    // Instantiate. A car at 187.5 has an odd integer part and gets 270.
    transform().SetRotation(Yaw(OddInteger(transform().Position().z) ? 270.0f : 90.0f));
}

}  // namespace Selvaran
