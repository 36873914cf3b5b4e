// Taps on pieces: the tapped piece leaves play with a burst of its colour and a sound;
// in the endless scene each removed piece scores 5.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Kestrune {

class InputHandler : public engine::Component {
public:
    static constexpr int kPiecePoints = 5;
    static inline engine::Ref<InputHandler> instance;

    int pieceLayer = 1 << 8;
    engine::Ref<engine::AudioSource> sound;
    int score = 0;

    static void Describe(engine::TypeBuilder<InputHandler>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;
    void DetectPiece();

    // The pause flag of the scene's interface (endless or level).
    static bool GuiPaused();
};

}  // namespace Kestrune
