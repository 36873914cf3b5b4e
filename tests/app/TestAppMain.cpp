// The test app: the real driver and engine with the engine tests' component types (and
// the hub's and shared components' types, for their test scenes), run on the test data
// in tests/data.
#include "app/Driver.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "hub/HubTypes.h"
#include "tests/shared/PanelDemo.h"
#include "tests/engine/TestSupport.h"

namespace enginetest {

// A stand-in button: a screen rectangle (pixels, lower-left origin) that invokes its
// handler list on a press and release inside it, through the real input path.
class TestButton : public Component {
public:
    Rect rect;
    bool interactable = true;
    HandlerList onClick;
    static void Describe(TypeBuilder<TestButton>& t) {
        t.Field("rect", &TestButton::rect);
        t.Field("interactable", &TestButton::interactable);
        t.Field("onClick", &TestButton::onClick);
    }
    void EngineUpdate() override {
        Vec2 p = Input::MousePosition();
        if (Input::GetMouseButtonDown(0)) pressed_ = rect.Contains(p);
        if (Input::GetMouseButtonUp(0) && pressed_ && rect.Contains(p) && interactable) onClick.Invoke();
        if (Input::GetMouseButtonUp(0)) pressed_ = false;
    }

private:
    bool pressed_ = false;
};

// Shows a text (the `text` script condition reads it) and writes a preference when asked.
class TestLabel : public Component {
public:
    std::string text;
    static void Describe(TypeBuilder<TestLabel>& t) {
        t.Field("text", &TestLabel::text);
        t.Method("Count", &TestLabel::Count);
        t.Method("GoTo", &TestLabel::GoTo);
        t.Method("Quit", &TestLabel::Quit);
        t.Method("Note", &TestLabel::Note);
        t.Method("SlowMotion", &TestLabel::SlowMotion);
    }
    std::optional<std::string> EngineShownText() const override { return text; }
    void Count() {
        int n = Prefs::GetInt("clicks") + 1;
        Prefs::SetInt("clicks", n);
        text = "clicks " + std::to_string(n);
        Log::Info("counted " + std::to_string(n));
    }
    void GoTo(std::string scene) { Scenes::Load(scene); }
    void Quit() { App::Get().RequestQuit(); }
    // Appends a word to the preference "notes" (words in call order, blank-separated).
    void Note(std::string what) {
        std::string all = Prefs::GetString("notes");
        Prefs::SetString("notes", all.empty() ? what : all + " " + what);
    }
    void SlowMotion(float scale) { Time::SetTimeScale(scale); }
};

}  // namespace enginetest

int main(int argc, char** argv) {
    return arcade::RunMain(argc, argv, [](engine::TypeRegistry& reg) {
        using namespace enginetest;
        RegisterTestTypes();
        reg.Register(hub::kGame);
        sharedtest::RegisterSharedTestTypes(reg);
        auto s = reg.Owner(90);
        reg.Add<TestButton>("Test.Button");
        reg.Add<TestLabel>("Test.Label");
        engine::Automation::AddScreenPointProvider(100, [](const engine::Object& o) -> std::optional<engine::Vec2> {
            if (auto b = o.GetComponent<TestButton>()) return b->rect.Center();
            return std::nullopt;
        });
        engine::Automation::AddButtonMatcher([](const engine::Object& o, const std::string& type,
                                                const std::string& method) {
            auto b = o.GetComponent<TestButton>();
            return b && b->interactable && b->onClick.Calls(type, method);
        });
    });
}
