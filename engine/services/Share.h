// The share sheet. On a phone it opens the system's chooser; on the desktop the request
// is recorded (report event "share") and nothing is launched.
//
//   Share::Text("Share to Friends", body, "Share via...");
//   Share::Image(DataFolder::Join("/shot.png"), "message", "SUBJECT");
//
// An image goes to the phone through a content provider with a temporary read grant,
// never as a "file://" address.
#pragma once

#include <string>

namespace engine::Share {

void Text(const std::string& subject, const std::string& text, const std::string& chooserTitle);
// `path` is a file in the persistent data folder; the type is "image/png".
void Image(const std::string& path, const std::string& text, const std::string& subject);

}  // namespace engine::Share
