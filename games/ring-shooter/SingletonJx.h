// The ring shooter's single-instance lookup: the live component of type T among the
// loaded objects, or a new one on an object named "(singleton) " + T's type name that
// survives scene loads; none once an instance of T has been destroyed.
#pragma once

#include <mutex>

#include "engine/core/Core.h"

namespace ring_shooter {

template <class T>
class SingletonJx : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (applicationIsQuitting) return {};
        std::lock_guard<std::mutex> guard(lock_);
        if (!instance_) instance_ = engine::FindObjectOfType<T>(true);
        if (!instance_) {
            engine::Ref<engine::Object> o = engine::Object::Create("(singleton) " + engine::TypeOf<T>().name);
            instance_ = o->AddComponent<T>();
            o->KeepAcrossScenes();
        }
        return instance_;
    }

    void EngineDestroy() override { applicationIsQuitting = true; }

    // For tests that need a fresh lookup in one process.
    static void ResetLookupForTests() {
        instance_.Reset();
        applicationIsQuitting = false;
    }

private:
    static inline engine::Ref<T> instance_;
    static inline std::mutex lock_;
    static inline bool applicationIsQuitting = false;
};

}  // namespace ring_shooter
