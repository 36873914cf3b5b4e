// The game's one-instance lookup: the scene's first active component of a type, cached
// until its object goes. It never creates one (the hub's Singleton does; this is not it).
//
//   if (auto sound = SoundManager::Instance()) sound->PlayHit();
#pragma once

#include "engine/core/Core.h"

namespace Brenwold {

template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        return instance;
    }

protected:
    static inline engine::Ref<T> instance;
};

}  // namespace Brenwold
