// What kind of device the games run on. A run-time setting (desktop by default), so
// that tests can select the phone paths with --platform.
#pragma once

#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android, IPhone };

namespace Platform {
PlatformKind Kind();
void SetKind(PlatformKind kind);
inline bool IsMobile() { return Kind() != PlatformKind::Desktop; }
inline bool IsEditor() { return false; }
const char* KindName(PlatformKind kind);  // "desktop", "android", "iphone"
bool ParseKind(const std::string& text, PlatformKind& out);
}  // namespace Platform

// The logical screen in pixels: fixed for the whole run and never 0.
namespace Screen {
int Width();
int Height();
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine
