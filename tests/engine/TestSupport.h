// Shared fixture for engine tests: a fresh engine per test, frames run headless at
// 1/60 s, and a recorder component that logs its hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests read state dumps and write scene documents.
#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/Core.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace enginetest {

using namespace engine;

// Hooks log "<id>.<hook>" into a shared list.
class Recorder : public Component {
public:
    std::string id;
    Ref<Object> other;
    Ref<Recorder> peer;
    int counter = 0;
    static std::vector<std::string>& Log();
    static void Describe(TypeBuilder<Recorder>& t);

    void EngineCreate() override { Log().push_back(id + ".create"); }
    void EngineEnable() override { Log().push_back(id + ".enable"); }
    void EngineStart() override { Log().push_back(id + ".start"); }
    void EngineUpdate() override { Log().push_back(id + ".update"); }
    void EngineLateUpdate() override { Log().push_back(id + ".late"); }
    void EnginePhysicsStep() override { Log().push_back(id + ".step"); }
    void EngineDisable() override { Log().push_back(id + ".disable"); }
    void EngineDestroy() override { Log().push_back(id + ".destroy"); }
    void EngineSceneLoaded() override { Log().push_back(id + ".loaded"); }

    void Ping() { Log().push_back(id + ".ping"); ++counter; }
    void Add(int n) { counter += n; Log().push_back(id + ".add" + std::to_string(n)); }
    void Fail() { throw std::runtime_error("deliberate failure"); }
};

// A plain component that only counts.
class Counter : public Component {
public:
    int value = 0;
    float speed = 1.5f;
    std::string label = "x";
    std::vector<int> list;
    Ref<Object> target;
    static void Describe(TypeBuilder<Counter>& t);
    void Bump() { ++value; }
    void BumpBy(int n) { value += n; }
};

void RegisterTestTypes();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) App::Get().RunFrame();
    }
    std::vector<std::string>& log() { return Recorder::Log(); }
    // The log entries with this prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const;
    static Ref<Object> Make(const std::string& name, const std::string& id, Ref<Object> parent = {});
};

}  // namespace enginetest
