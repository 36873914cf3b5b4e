// The camera's background colour: restored from the store when the scene comes up, then
// cycled through the palette during a run (a 3 s blend after every 10 s wait), each
// blend stored when it ends.
#pragma once

#include <vector>

#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

class ColorManager : public ComponentHelper {
public:
    static inline const char* kBackgroundColor = "BACKGROUND_COLOR";

    std::vector<engine::Color> colors;  // entry 0 also serves when nothing is stored
    float timeChangeColor = 10;
    bool isGameOver = false;

    static void Describe(engine::TypeBuilder<ColorManager>& t);
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineQuit() override;

    void ChangeColor();

private:
    void RestoreColor();
    void OnGameStart();
    void OnGameOverStarted() { isGameOver = true; }
};

}  // namespace Torvanel::Plimsor
