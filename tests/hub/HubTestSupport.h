// Shared by the hub's test suites: the hub's types registered once per process, and a
// fixture that runs the hub's real scenes on a copy of the app's data in which the
// games without scenes have stand-ins (built by MenuData.cmake).
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Automation.h"
#include "engine/input/Input.h"
#include "hub/CommonData.h"
#include "hub/GameData.h"
#include "hub/HubTypes.h"
#include "hub/MobileAdsManager.h"
#include "hub/MusicController.h"
#include "tests/engine/TestSupport.h"

namespace hubtest {

using namespace engine;

inline void RegisterHubOnce() { Types().Register(hub::kGame); }

// A fresh engine with the hub's types and lookups reset.
class HubTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        RegisterHubOnce();
        EngineTest::SetUp();
        hub::Singleton<hub::GameData>::ResetLookupForTests();
        hub::MobileAdsManager::Instance.Reset();
        hub::MusicController::instance.Reset();
        hub::CommonData::UIPanelShow = false;
    }
    void TearDown() override {
        Clock::SetDateOverride(std::nullopt);
        EngineTest::TearDown();
    }
    // Switches to another data folder (its scene index and resources).
    void UseData(const std::string& dir) {
        Assets::SetDataDir(dir);
        Assets::ClearCache();
        std::string err;
        ASSERT_TRUE(Scenes::ReadIndex(err)) << err;
    }
    void StartScene(const std::string& name) {
        std::string err;
        ASSERT_TRUE(App::Get().Start(name, err)) << err;
        Frames(1);
    }
    // A tap on the centre of an object, as the automation driver does it (2 frames).
    void Tap(const std::string& path) {
        Ref<Object> o = FindObjectByPath(path);
        ASSERT_TRUE(o) << path;
        auto p = Automation::ScreenPointOf(*o);
        ASSERT_TRUE(p) << path;
        Input::QueuePointerMove(*p);
        Input::QueuePointerDown(*p);
        Frames(1);
        Input::QueuePointerUp();
        Frames(1);
    }
    static size_t CountEvents(const std::string& kind, const std::string& field, const std::string& value) {
        size_t n = 0;
        for (const auto& e : RecordedEvents())
            n += e.value("kind", std::string()) == kind && e.value(field, std::string()) == value;
        return n;
    }
    static size_t CountLog(const std::string& message) {
        size_t n = 0;
        for (const auto& e : Log::Captured()) n += e.message == message;
        return n;
    }
};

}  // namespace hubtest
