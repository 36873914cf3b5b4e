// The list of block skins and the index of the active one, kept in the preference
// store ("ACTIVE_CUBETYPE"). A single instance that survives scene loads.
//
//   CubeType skin = CubesManager::Instance->ActiveCubeType();
//   CubesManager::Instance->SetActiveCubeTypeIndex(CubesManager::Instance->ActiveCubeTypeIndex() + 1);
#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "games/block-builder/CubeType.h"

namespace Pardavel {

class CubesManager : public engine::Component {
public:
    static inline const char* kActiveCubeTypeKey = "ACTIVE_CUBETYPE";
    static inline engine::Ref<CubesManager> Instance;

    std::vector<CubeType> cubeTypes;

    static void Describe(engine::TypeBuilder<CubesManager>& t);

    // The stored index, read back inside the list: an index the list no longer reaches
    // (a shorter list in the scene data) wraps the way the writer wraps.
    int ActiveCubeTypeIndex() const;
    // Stores v, wrapped: 0 past the end, the last index below 0.
    void SetActiveCubeTypeIndex(int v);
    // The active skin (a copy); an empty record when the list is empty.
    CubeType ActiveCubeType() const;

    void EngineCreate() override;

private:
    int Wrap(int v) const;
};

}  // namespace Pardavel
