// A stand-in game for the panel's test scene "PanelDemo": it writes the records at
// start, scores points on a button, and takes a row of chips from the object pool while
// the menu is in (bound to the panel's events in the scene).
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "shared/ObjectPool.h"
#include "shared/SharedTypes.h"
#include "shared/UIController.h"

namespace sharedtest {

class PanelDemo : public engine::Component {
public:
    engine::AssetRef<engine::Template> chip;
    int count = 6;
    float spacing = 120;
    engine::Ref<engine::Object> row;
    int best = 0;
    int last = 0;
    int score = 0;

    static void Describe(engine::TypeBuilder<PanelDemo>& t) {
        t.Field("chip", &PanelDemo::chip).Required();
        t.Field("count", &PanelDemo::count);
        t.Field("spacing", &PanelDemo::spacing);
        t.Field("row", &PanelDemo::row).Required();
        t.Field("best", &PanelDemo::best);
        t.Field("last", &PanelDemo::last);
        t.Method("SpawnRow", &PanelDemo::SpawnRow);
        t.Method("RecycleRow", &PanelDemo::RecycleRow);
        t.Method("AddPoint", &PanelDemo::AddPoint);
    }
    void EngineStart() override {
        Torvanel::UI::UIController::SetUIBestScore(best);
        Torvanel::UI::UIController::SetUILastScore(last);
        Torvanel::UI::UIController::SetScore(score);
        Count();
    }
    void SpawnRow() {
        for (int i = 0; i < count; ++i)
            shared::ObjectPool::Spawn(Template(), row, engine::Vec3((float(i) - float(count - 1) / 2) * spacing, 0, 0));
        Count();
    }
    void RecycleRow() {
        shared::ObjectPool::RecycleAll(Template());
        Count();
    }
    void AddPoint() { Torvanel::UI::UIController::SetScore(++score); }

    // "pool: 4 idle, 2 out", as of the last change.
    std::optional<std::string> EngineShownText() const override { return status_; }

private:
    void Count() {
        status_ = "pool: " + std::to_string(shared::ObjectPool::CountPooled(Template())) + " idle, " +
                  std::to_string(shared::ObjectPool::CountSpawned(Template())) + " out";
    }
    std::string status_;
    engine::Ref<engine::Object> Template() const {
        return chip ? engine::Ref<engine::Object>(&chip->Root()) : engine::Ref<engine::Object>();
    }
};

// The shared components' types and the demo's, once per program (test binaries and the test app).
inline void RegisterSharedTestTypes(engine::TypeRegistry& reg) {
    reg.Register(shared::kGame);
    if (engine::detail::TypeSlot<PanelDemo>()) return;
    auto scope = reg.Owner(shared::kOwner, "shared");
    reg.Add<PanelDemo>("Test.PanelDemo");
}

}  // namespace sharedtest
