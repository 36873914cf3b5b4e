// Opening links. Only http, https and mailto addresses are opened; anything else (an
// empty text, a bare file path, "Your link") is refused and logged. The address goes as
// one argument to the platform's link opener, never through a shell. On the desktop a
// browser opens only in a window run (never headless); every call is recorded (report
// event "url" with "opened").
//
//   Url::Open("mailto:" + mail + "?subject=" + Url::Escape(subject));
#pragma once

#include <string>

namespace engine::Url {

// True when `url` has an accepted scheme and nothing a link opener or a reader would
// misread (spaces of any kind, control characters, invisible or direction marks), and is
// not a mail link that asks for an attachment.
bool IsAllowed(const std::string& url);
// True when the address was accepted (whether or not a browser was started).
bool Open(const std::string& url);
// Form encoding: letters, digits and "-_.*" stay, a space becomes "+", every other
// byte of the UTF-8 text becomes %XX (upper-case hex).
std::string Escape(const std::string& text);

}  // namespace engine::Url
