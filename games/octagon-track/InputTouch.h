// Touch input split into the two halves of the screen. In every frame in which the
// first touch begins it raises OnTouchScreen, then OnTouchLeft (left half) or
// OnTouchRight (the rest, the middle column included). Only the first touch is read, so
// a second finger is never seen. Blocked from the end of play until a run starts again
// (or until the canvas clears the block after a continue).
#pragma once

#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class InputTouch : public engine::Component {
public:
    static inline engine::Event<> OnTouchLeft;
    static inline engine::Event<> OnTouchRight;
    static inline engine::Event<> OnTouchScreen;

    bool BLOCK_INPUT = false;

    static void Describe(engine::TypeBuilder<InputTouch>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineUpdate() override;

private:
    void OnGameStarted() { BLOCK_INPUT = false; }
    void OnGameEnded() { BLOCK_INPUT = true; }
};

}  // namespace Torvanel::Farrowen
