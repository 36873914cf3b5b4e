/*
 * Loads and dumps block skins as scene data and keeps the index of the active skin in the
 * preference store. The index is not cached: reads go to the store, and both reading and writing
 * pass through the same wrap.
 */
#include "games/block-builder/CubesManager.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "games/block-builder/SingleInstance.h"

namespace engine {

void FieldCodec<Pardavel::CubeType>::Load(Pardavel::CubeType& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a block skin {name, material, particleEffect, worldSpaceParticle}, got " + j.dump());
        return;
    }
    // A field the object leaves out keeps the value `v` already had. An unknown key is reported
    // and the remaining keys are still read.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "name") FieldCodec<std::string>::Load(v.name, *it, ctx);
        else if (it.key() == "material") FieldCodec<std::shared_ptr<Material>>::Load(v.material, *it, ctx);
        else if (it.key() == "particleEffect") FieldCodec<std::shared_ptr<Template>>::Load(v.particleEffect, *it, ctx);
        else if (it.key() == "worldSpaceParticle") FieldCodec<bool>::Load(v.worldSpaceParticle, *it, ctx);
        else ctx.Error("unknown block skin field " + it.key());
    }
}

void FieldCodec<Pardavel::CubeType>::DumpInto(const Pardavel::CubeType& v, const DumpContext& ctx, json& out) {
    out = {{"name", v.name},
            {"material", FieldCodec<std::shared_ptr<Material>>::Dump(v.material, ctx)},
            {"particleEffect", FieldCodec<std::shared_ptr<Template>>::Dump(v.particleEffect, ctx)},
            {"worldSpaceParticle", v.worldSpaceParticle}};
}

}  // namespace engine

namespace Pardavel {

using namespace engine;

void CubesManager::Describe(TypeBuilder<CubesManager>& t) { t.Field("cubeTypes", &CubesManager::cubeTypes); }

void CubesManager::EngineCreate() { ClaimSingleInstance(this, Instance); }

// This is no modulo: with 3 skins, 3 and 7 both give 0, while -1 and -5 both give 2. With an empty
// list a negative value gives -1.
int CubesManager::Wrap(int v) const {
    int n = int(cubeTypes.size());
    if (v >= n) return 0;
    if (v < 0) return n - 1;
    return v;
}

int CubesManager::ActiveCubeTypeIndex() const {
    // The lower bound turns the -1 that an empty list can produce into 0.
    return std::max(0, Wrap(Prefs::GetInt(kActiveCubeTypeKey, 0)));
}

void CubesManager::SetActiveCubeTypeIndex(int v) { Prefs::SetInt(kActiveCubeTypeKey, Wrap(v)); }

CubeType CubesManager::ActiveCubeType() const {
    // Needed because the index is 0 for an empty list, where there is no element 0.
    if (cubeTypes.empty()) return {};
    return cubeTypes[size_t(ActiveCubeTypeIndex())];
}

}  // namespace Pardavel
