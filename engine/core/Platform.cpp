/*
 * Keeps two run-time settings, the device kind and the logical screen size, each in a
 * function-local static, so a value exists from its first use no matter which static initialiser
 * asks first.
 */
#include "engine/core/Platform.h"

namespace engine {

namespace {
PlatformKind& KindRef() {
    static PlatformKind k = PlatformKind::Desktop;
    return k;
}
int& W() {
    static int w = 1080;
    return w;
}
int& H() {
    static int h = 1920;
    return h;
}
}  // namespace

namespace Platform {
PlatformKind Kind() { return KindRef(); }
void SetKind(PlatformKind kind) { KindRef() = kind; }
const char* KindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop: return "desktop";
        case PlatformKind::Android: return "android";
        case PlatformKind::IPhone: return "iphone";
    }
    return "desktop";
}
bool ParseKind(const std::string& text, PlatformKind& out) {
    if (text == "desktop") out = PlatformKind::Desktop;
    else if (text == "android") out = PlatformKind::Android;
    else if (text == "iphone") out = PlatformKind::IPhone;
    else return false;
    return true;
}
}  // namespace Platform

namespace Screen {
int Width() { return W(); }
int Height() { return H(); }
void SetSize(int width, int height) {
    // A zero or negative dimension leaves the stored one alone: SetSize(0, 1200) on 1080 x 1920
    // gives 1080 x 1200.
    if (width > 0) W() = width;
    if (height > 0) H() = height;
}
}  // namespace Screen

}  // namespace engine
