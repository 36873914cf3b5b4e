// The app's link settings used by the screen-button handlers of Utilities: app name,
// support mail, store pages and social pages. A single instance that survives scene
// loads; at its start the social links get their page names appended.
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Pardavel {

class AppInfo : public engine::Component {
public:
    std::string APP_NAME = "[YOUR_APP_NAME]";
    std::string SUPPORT_EMAIL = "[YOUR_SUPPORT_EMAIL]";
    std::string APPSTORE_HOMEPAGE = "[YOUR_APPSTORE_HOMEPAGE]";
    std::string PLAYSTORE_HOMEPAGE = "[YOUR_PLAYSTORE_HOMEPAGE]";
    std::string FACEBOOK_ID = "[YOUR_FACEBOOK_ID]";
    std::string FACEBOOK_LINK = "https://www.facebook.com/";
    std::string TWITTER_NAME = "[YOUR_TWITTER_NAME]";
    std::string TWITTER_LINK = "https://twitter.com/";

    static inline engine::Ref<AppInfo> Instance;

    static void Describe(engine::TypeBuilder<AppInfo>& t);
    void EngineCreate() override;
    void EngineStart() override;
};

}  // namespace Pardavel
