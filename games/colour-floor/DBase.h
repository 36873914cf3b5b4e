// Everything coloured on the colour floor: the four element colours and their cycle,
// the base of the tiles and the dots (a colour, shown by the element's sprite and, when
// it has one, its trail), the falling dot and the floor tile that judges the dot landing
// on it.
//
//   dot->SetColor(DColor::GREEN);   // sprite = the manager's green, trail tint at alpha 0.3
//   NextColor(DColor::YELLOW);      // RED: the cycle RED -> BLUE -> GREEN -> YELLOW -> RED
#pragma once

#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Torvanel::Mirrowel {

enum class DColor { RED = 0, BLUE = 1, GREEN = 2, YELLOW = 3 };
enum class TouchDirection { none = 0, left = 1, right = 2 };

// "RED", "BLUE", "GREEN", "YELLOW"; the number itself for any other value.
std::string ColorName(DColor c);
bool IsKnownColor(DColor c);
// The next and the previous colour of the cycle; nothing for a value outside it.
std::optional<DColor> NextColor(DColor c);
std::optional<DColor> PreviousColor(DColor c);

class GameManager;

class DBase : public engine::Component {
public:
    DColor color = DColor::RED;
    engine::Ref<GameManager> gm;               // found at creation
    engine::Ref<engine::SpriteRenderer> sr;    // on the element's own object
    engine::Ref<engine::TrailRenderer> tr;     // likewise; none for the tiles

    static void Describe(engine::TypeBuilder<DBase>& t);
    // Finds the manager, the sprite and the trail.
    void EngineCreate() override;
    // One of the four colours: the element takes it and its sprite shows the manager's
    // display colour of it; any other value changes neither. Then a trail, if any, is
    // tinted with the sprite's colour at alpha 0.3.
    virtual void SetColor(DColor c);
};

// A falling dot: a dynamic 2D body of the template; gravity brings it down.
class Dot : public DBase {
public:
    void EngineCreate() override;
};

// A tile of the floor: a trigger that a dot enters when it lands.
class FloorElement : public DBase, public engine::ContactListener2D {
public:
    // A dot of the tile's colour scores, any other ends the run; the dot goes either way.
    // A dot already on its way out (landed on a neighbour in the same step, or cleared by
    // the game over) counts no more.
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

}  // namespace Torvanel::Mirrowel

namespace engine {
// Colours are written by name in scene data ("RED"); a number is read as the value itself.
template <>
struct FieldCodec<Torvanel::Mirrowel::DColor> : DumpReturns<Torvanel::Mirrowel::DColor> {
    static void Load(Torvanel::Mirrowel::DColor& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Torvanel::Mirrowel::DColor& v, const DumpContext&, json& out);
    static void Copy(Torvanel::Mirrowel::DColor& d, const Torvanel::Mirrowel::DColor& s, const RemapContext&) {
        d = s;
    }
};
}  // namespace engine
