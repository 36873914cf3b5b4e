// Hooks by which the engine modules serve the automation driver (headless runs,
// scripted input, the report) without the driver knowing their insides.
//
// Modules register providers once at install time:
//   Automation::AddScreenPointProvider(5, [](const Object& o) -> std::optional<Vec2> {...});
//   Automation::SetCapture([](const std::string& png) { ... return true; });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

namespace Automation {

// The screen point (pixels, lower-left origin) at which a tap hits `object`, or none
// when the provider does not know the object (a UI rectangle's centre, a renderer's or
// collider's bounds centre projected through the main camera). Lower priority first.
using ScreenPointFn = std::function<std::optional<Vec2>(const Object&)>;
void AddScreenPointProvider(int priority, ScreenPointFn fn);
std::optional<Vec2> ScreenPointOf(const Object& object);

// True when `object` carries an active, interactable button whose click handler list
// calls `method` of a component of type `typeName`.
using ButtonMatchFn = std::function<bool(const Object&, const std::string& typeName, const std::string& method)>;
void AddButtonMatcher(ButtonMatchFn fn);
bool IsButtonFor(const Object& object, const std::string& typeName, const std::string& method);

// Draws the current frame (offscreen when headless) and writes it as a PNG.
using CaptureFn = std::function<bool(const std::string& pngPath)>;
void SetCapture(CaptureFn fn);
bool Capture(const std::string& pngPath);
bool HasCapture();

// When set, every frame is drawn even headless (--bench).
void SetDrawEveryFrame(bool on);
bool DrawEveryFrame();

// The layout check (`expect layout`): every text a player reads and every button a
// player presses, as a rectangle on the screen (pixels, lower-left origin) as drawn this
// frame (clipped by masks; nothing fully clipped, transparent or parked off screen), and
// the opaque-enough panels drawn over them. Providers (the UI, 3D texts, a GUI framework)
// add what they draw; `order` is the drawing order (higher draws later, on top).
struct LayoutItem {
    enum Kind { Text, Button, Cover } kind = Text;
    const Object* object = nullptr;
    Rect rect;
    double order = 0;
    // The rectangle of the panel or button the item sits on (a text's card); a text whose
    // ink leaves it spills out of it. Empty: none.
    std::optional<Rect> backing;
    const Object* backingObject = nullptr;
};
using LayoutFn = std::function<void(std::vector<LayoutItem>&)>;
void AddLayoutProvider(LayoutFn fn);
std::vector<LayoutItem> LayoutItems();
// What is wrong with the layout now, one line each: a text or button that is partly off
// the screen, two that overlap (an item and its own descendants excepted; an item
// hidden under a panel drawn later is left out), a text that spills out of its backing
// or lies across the edge of another panel.
// With a scope, only items whose path starts with it.
std::vector<std::string> LayoutProblems(const std::string& scope = {});

// Device tilt, focus and stand-in services are driven through the modules' own
// injection functions; these let the driver reach services it cannot link directly.
using CommandFn = std::function<bool(const std::string& args, std::string& error)>;
void AddCommand(const std::string& verb, CommandFn fn);  // e.g. "ad", "service"
bool RunCommand(const std::string& verb, const std::string& args, std::string& error, bool& known);

}  // namespace Automation
}  // namespace engine
