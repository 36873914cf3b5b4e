// The replay button of the title: shown only when a replay video exists, which this
// build never records, so it stays hidden.
#pragma once

#include "engine/core/Core.h"

namespace dot_tail {

class ButtonReplay : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonReplay>& t) {
        t.Method("OnClickedOpenReplay", &ButtonReplay::OnClickedOpenReplay);
    }
    void EngineCreate() override;
    void OnClickedOpenReplay() {}
};

}  // namespace dot_tail
