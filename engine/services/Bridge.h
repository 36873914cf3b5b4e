// The bridge to the phone's own classes: static methods called by class name with text
// arguments, and activities started with intents. The desktop stand-in records each call
// (report event "bridge": class, method, args) and does nothing else.
//
//   Bridge::CallStatic(Bridge::SharePluginClass(), "ShareImage", {"Head Line", "my Subject", path});
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::Bridge {

// The class of the share plug-in, a build-time setting (ARCADE_SHARE_PLUGIN_CLASS).
const std::string& SharePluginClass();

void CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args);

struct Intent {
    std::string action;                                       // "android.intent.action.SEND"
    std::string type;                                         // "image/png"
    std::vector<std::pair<std::string, std::string>> extras;  // EXTRA_TEXT, EXTRA_SUBJECT ...
    std::string stream;  // a file of the data folder, served through a content provider
};
void StartActivity(const Intent& intent);

}  // namespace engine::Bridge
