// Destroys its object once no camera sees it any more.
#pragma once

#include "engine/core/Core.h"

namespace Pardavel {

class AutoDestroy : public engine::Component {
public:
    void EngineBecameInvisible() override { engine::Destroy(engine::Ref<engine::Object>(&object())); }
};

}  // namespace Pardavel
