// The generic single-instance lookup: finds the live component of type T among the
// loaded objects, or creates one on an object named "(singleton) " + T's type name that
// survives scene loads. Once an instance of T has been destroyed (for the hub store: at
// quit) the lookup returns none for the rest of the run.
#pragma once

#include <mutex>

#include "engine/core/Core.h"

namespace hub {

template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (applicationIsQuitting) return {};
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) _instance = engine::FindObjectOfType<T>(true);
        if (!_instance) {
            engine::Ref<engine::Object> o = engine::Object::Create("(singleton) " + engine::TypeOf<T>().name);
            _instance = o->AddComponent<T>();
            o->KeepAcrossScenes();
        }
        return _instance;
    }
    static engine::Ref<T> instance() { return Instance(); }

    void EngineDestroy() override { applicationIsQuitting = true; }

    // For tests that need a fresh lookup in one process.
    static void ResetLookupForTests() {
        _instance.Reset();
        applicationIsQuitting = false;
    }

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace hub
