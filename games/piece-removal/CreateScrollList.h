// The skin shop panel of the game's menu: one button per skin with its picture, price,
// lock and a tick on the skin in use, the game points, and two social-page buttons
// that pay 10 game points once each.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/piece-removal/ListItems.h"

namespace Kestrune {

class CreateScrollList : public engine::Component {
public:
    static constexpr int kSocialReward = 10;
    static inline engine::Ref<CreateScrollList> instance;

    std::string fbPageLink;
    std::string twitterPageLink;
    engine::Ref<engine::Button> facebookLikeBtn;
    engine::Ref<engine::Button> twitterFollowBtn;
    engine::Ref<engine::Object> shopPanel;
    std::vector<Items> skins;
    engine::Ref<engine::Text> totalPointsShopPanel;
    engine::AssetRef<engine::Template> refButton;
    engine::Ref<engine::Object> scrollPanel;

    engine::Ref<engine::AudioSource> sound;

    static void Describe(engine::TypeBuilder<CreateScrollList>& t);
    void EngineCreate() override;
    void EngineStart() override;
    void EngineUpdate() override;

    void HomeButton();
    void FacebookLikeBtn();
    void TwitterFollowBtn();

    // True when the back key closed the shop in this frame.
    static bool ClosedByBackThisFrame();

private:
    static inline int64_t closedByBackFrame_ = -1;
};

}  // namespace Kestrune
