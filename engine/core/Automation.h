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

// Device tilt, focus and stand-in services are driven through the modules' own
// injection functions; these let the driver reach services it cannot link directly.
using CommandFn = std::function<bool(const std::string& args, std::string& error)>;
void AddCommand(const std::string& verb, CommandFn fn);  // e.g. "ad", "service"
bool RunCommand(const std::string& verb, const std::string& args, std::string& error, bool& known);

}  // namespace Automation
}  // namespace engine
