/*
 * Turns a colour pair into JSON and back; loading overlays only the keys that are present, so the
 * target's earlier values act as the defaults.
 */
#include "games/flip-runner/KqColor.h"

#include <nlohmann/json.hpp>

using Torvanel::Ombrastel::KqColor;

void engine::FieldCodec<KqColor>::Load(KqColor& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        // A value that is not an object leaves v untouched.
        ctx.Error("a colour pair is {\"colorA\": \"#RRGGBB\", \"colorB\": \"#RRGGBB\"}");
        return;
    }
    for (const auto& [key, value] : j.items())
        if (key != "colorA" && key != "colorB") ctx.Error("a colour pair has no field " + key);
    // A missing key keeps that colour as it was, white in a fresh pair.
    if (j.contains("colorA")) FieldCodec<Color>::Load(v.colorA, j["colorA"], ctx);
    if (j.contains("colorB")) FieldCodec<Color>::Load(v.colorB, j["colorB"], ctx);
}

void engine::FieldCodec<KqColor>::DumpInto(const KqColor& v, const DumpContext&, json& out) {
    out = {{"colorA", JsonColor(v.colorA)}, {"colorB", JsonColor(v.colorB)}};
}
