// The single-instance rule of the block builder's survivors: when such a component comes
// to life while a live instance of its class exists, it destroys its own object at once
// (not at the end of the frame); otherwise it becomes the class's instance and its
// object survives scene loads. So each survivor sits on an object of its own.
#pragma once

#include "engine/core/Core.h"

namespace Pardavel {

// True when `self` became the instance; false when its object was destroyed.
template <class T>
bool ClaimSingleInstance(T* self, engine::Ref<T>& instance) {
    if (instance && instance.Get() != self) {
        engine::DestroyImmediate(engine::Ref<engine::Object>(&self->object()));
        return false;
    }
    instance = engine::Ref<T>(self);
    self->object().KeepAcrossScenes();
    return true;
}

}  // namespace Pardavel
