// One block skin: the material of every block of a run in it and the particle shown
// where a block is placed. A value record, set in scene data:
//
//   {"name": "Coral", "material": "Materials/Coral", "particleEffect": "Particles/Coral",
//    "worldSpaceParticle": false}
#pragma once

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Material.h"

namespace Pardavel {

struct CubeType {
    std::string name;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Template> particleEffect;
    // The particle stays where it was created instead of following the block.
    bool worldSpaceParticle = false;
};

}  // namespace Pardavel

namespace engine {

template <>
struct FieldCodec<Pardavel::CubeType> : DumpReturns<Pardavel::CubeType> {
    static void Load(Pardavel::CubeType& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Pardavel::CubeType& v, const DumpContext& ctx, json& out);
    static void Copy(Pardavel::CubeType& d, const Pardavel::CubeType& s, const RemapContext&) { d = s; }
};

}  // namespace engine
