#include "games/block-builder/AppInfo.h"

#include "games/block-builder/SingleInstance.h"

namespace Pardavel {

using namespace engine;

void AppInfo::Describe(TypeBuilder<AppInfo>& t) {
    t.Field("APP_NAME", &AppInfo::APP_NAME);
    t.Field("SUPPORT_EMAIL", &AppInfo::SUPPORT_EMAIL);
    t.Field("APPSTORE_HOMEPAGE", &AppInfo::APPSTORE_HOMEPAGE);
    t.Field("PLAYSTORE_HOMEPAGE", &AppInfo::PLAYSTORE_HOMEPAGE);
    t.Field("FACEBOOK_ID", &AppInfo::FACEBOOK_ID);
    t.Field("FACEBOOK_LINK", &AppInfo::FACEBOOK_LINK);
    t.Field("TWITTER_NAME", &AppInfo::TWITTER_NAME);
    t.Field("TWITTER_LINK", &AppInfo::TWITTER_LINK);
}

void AppInfo::EngineCreate() { ClaimSingleInstance(this, Instance); }

// The surviving instance starts once, so the page names are appended once per app run.
void AppInfo::EngineStart() {
    FACEBOOK_LINK += FACEBOOK_ID;
    TWITTER_LINK += TWITTER_NAME;
}

}  // namespace Pardavel
