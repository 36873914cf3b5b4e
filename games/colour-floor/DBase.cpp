/*
 * Holds the colour cycle, the painting of coloured elements and the judging of a landing.
 * EngineCreate has to find the manager and the sprite before SetColor can show a colour. A tile
 * entered by a dot compares the two colours, reports a point or the end of the run to the manager,
 * and destroys the dot.
 */
#include "games/colour-floor/DBase.h"

#include <nlohmann/json.hpp>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Material.h"
#include "games/colour-floor/GameManager.h"
#include "games/colour-floor/Utils.h"

namespace Torvanel::Mirrowel {

using namespace engine;

namespace {
const char* const kNames[] = {"RED", "BLUE", "GREEN", "YELLOW"};
}

bool IsKnownColor(DColor c) { return int(c) >= 0 && int(c) < 4; }

std::string ColorName(DColor c) { return IsKnownColor(c) ? kNames[int(c)] : std::to_string(int(c)); }

std::optional<DColor> NextColor(DColor c) {
    if (!IsKnownColor(c)) return std::nullopt;
    return DColor((int(c) + 1) % 4);
}

std::optional<DColor> PreviousColor(DColor c) {
    if (!IsKnownColor(c)) return std::nullopt;
    // Adding 3 steps back by one modulo 4 without going negative: RED, 0, gives 3, YELLOW, where 0
    // - 1 would give -1.
    return DColor((int(c) + 3) % 4);
}

// ---------------------------------------------------------------- base

void DBase::Describe(TypeBuilder<DBase>& t) {
    t.Field("color", &DBase::color);
}

void DBase::EngineCreate() {
    gm = FindObjectOfType<GameManager>();
    sr = object().GetComponent<SpriteRenderer>();
    tr = object().GetComponent<TrailRenderer>();
}

void DBase::SetColor(DColor c) {
    if (IsKnownColor(c)) {
        color = c;
        if (sr && gm) sr->color = gm->DisplayColor(c);
    }
    // Runs after the sprite is painted because it copies the sprite's colour; the alpha changes
    // only in the copy, so the sprite keeps its own.
    if (tr && sr) {
        Color tint = sr->color;
        tint.a = 0.3f;
        tr->material()->SetColor("_TintColor", tint);
    }
}

// ---------------------------------------------------------------- dot and tile

void Dot::EngineCreate() { DBase::EngineCreate(); }

void FloorElement::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other) return;
    auto dot = other->object().GetComponent<Dot>();
    if (!dot || dot->object().BeingDestroyed()) return;
    // Retries the lookup in case creation found none; with still no manager the dot goes without
    // being judged.
    if (!gm) gm = FindObjectOfType<GameManager>();
    if (gm) {
        if (Utils::HaveSameColor(*other, *this)) gm->Add1Point();
        else gm->GameOver();
    }
    Destroy(Ref<Object>(&dot->object()));
}

}  // namespace Torvanel::Mirrowel

namespace engine {

using Torvanel::Mirrowel::DColor;

void FieldCodec<DColor>::Load(DColor& v, const json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
        v = DColor(j.get<int>());
        return;
    }
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        // Compares against ColorName, so a name written by DumpInto loads back as the same value;
        // an unmatched one leaves v as it was.
        for (int i = 0; i < 4; ++i)
            if (s == Torvanel::Mirrowel::ColorName(DColor(i))) {
                v = DColor(i);
                return;
            }
    }
    ctx.Error("unknown colour " + j.dump() + " (RED, BLUE, GREEN or YELLOW)");
}

void FieldCodec<DColor>::DumpInto(const DColor& v, const DumpContext&, json& out) {
    if (Torvanel::Mirrowel::IsKnownColor(v)) out = Torvanel::Mirrowel::ColorName(v);
    else out = int(v);
}

}  // namespace engine
