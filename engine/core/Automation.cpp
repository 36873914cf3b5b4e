#include "engine/core/Automation.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine::Automation {

namespace {
struct State {
    std::vector<std::pair<int, ScreenPointFn>> points;
    std::vector<ButtonMatchFn> buttons;
    CaptureFn capture;
    bool drawEveryFrame = false;
    std::map<std::string, CommandFn> commands;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void AddScreenPointProvider(int priority, ScreenPointFn fn) {
    auto& p = S().points;
    p.emplace_back(priority, std::move(fn));
    std::stable_sort(p.begin(), p.end(), [](auto& a, auto& b) { return a.first < b.first; });
}
std::optional<Vec2> ScreenPointOf(const Object& object) {
    for (auto& [prio, fn] : S().points)
        if (auto p = fn(object)) return p;
    return std::nullopt;
}

void AddButtonMatcher(ButtonMatchFn fn) { S().buttons.push_back(std::move(fn)); }
bool IsButtonFor(const Object& object, const std::string& typeName, const std::string& method) {
    for (auto& fn : S().buttons)
        if (fn(object, typeName, method)) return true;
    return false;
}

void SetCapture(CaptureFn fn) { S().capture = std::move(fn); }
bool Capture(const std::string& pngPath) { return S().capture && S().capture(pngPath); }
bool HasCapture() { return bool(S().capture); }

void SetDrawEveryFrame(bool on) { S().drawEveryFrame = on; }
bool DrawEveryFrame() { return S().drawEveryFrame; }

void AddCommand(const std::string& verb, CommandFn fn) { S().commands[verb] = std::move(fn); }
bool RunCommand(const std::string& verb, const std::string& args, std::string& error, bool& known) {
    auto it = S().commands.find(verb);
    known = it != S().commands.end();
    if (!known) return false;
    return it->second(args, error);
}

}  // namespace engine::Automation
