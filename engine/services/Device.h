// Facts about the device and the app, and quitting. The platform kind and the screen
// are in engine/core/Platform.h.
//
//   Log::Info(Platform::AppVersion());          // "0.1.0", from the build
//   if (Platform::SystemLanguage() == "French") ...
//   Application::Quit();
#pragma once

#include <string>

#include "engine/core/Platform.h"

namespace engine {

namespace Platform {
// The version of the app, from the build configuration.
std::string AppVersion();
// The device language by its English name ("English", "French", ...): the override when
// one is set, else from the process locale (LC_ALL, LC_MESSAGES, LANG), else "English".
std::string SystemLanguage();
// "" removes the override.
void SetLanguageOverride(const std::string& name);
// "fr_FR.UTF-8" -> "French"; "English" for C, POSIX, empty or unknown codes.
std::string LanguageFromLocale(const std::string& locale);
}  // namespace Platform

namespace Application {
// Saves the preferences, then ends the run at the end of this frame: quit hooks on every
// live component, every object destroyed, the preferences saved again. Recorded as the
// report event "quit".
void Quit();
}  // namespace Application

}  // namespace engine
