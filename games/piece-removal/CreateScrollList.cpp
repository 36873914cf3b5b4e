/*
 * Builds the skin shop from the skins list and the GameManager's state, then keeps it current.
 * EngineStart copies the unlock flags before it makes the buttons, so locks and prices match them.
 * EngineUpdate then refreshes the points and disables a social button once its flag is set. Points
 * and flags live in the GameManager; the social handlers change them there and save.
 */
#include "games/piece-removal/CreateScrollList.h"

#include "engine/input/Input.h"
#include "engine/services/Url.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/SampleOndrelButton.h"
#include "games/piece-removal/SoundSwitch.h"

namespace Kestrune {

using namespace engine;

void CreateScrollList::Describe(TypeBuilder<CreateScrollList>& t) {
    t.Field("fbPageLink", &CreateScrollList::fbPageLink);
    t.Field("twitterPageLink", &CreateScrollList::twitterPageLink);
    t.Field("facebookLikeBtn", &CreateScrollList::facebookLikeBtn);
    t.Field("twitterFollowBtn", &CreateScrollList::twitterFollowBtn);
    t.Field("shopPanel", &CreateScrollList::shopPanel);
    t.Field("skins", &CreateScrollList::skins);
    t.Field("totalPointsShopPanel", &CreateScrollList::totalPointsShopPanel);
    t.Field("refButton", &CreateScrollList::refButton);
    t.Field("scrollPanel", &CreateScrollList::scrollPanel);
    t.Method("HomeButton", &CreateScrollList::HomeButton);
    t.Method("FacebookLikeBtn", &CreateScrollList::FacebookLikeBtn);
    t.Method("TwitterFollowBtn", &CreateScrollList::TwitterFollowBtn);
}

void CreateScrollList::EngineCreate() {
    if (!instance) instance = Ref<CreateScrollList>(this);
}

// Comparing frame numbers makes the answer turn false by itself in the next frame, with nothing to
// reset. Other code that reads the back key can thus tell that this press already closed the shop.
bool CreateScrollList::ClosedByBackThisFrame() { return closedByBackFrame_ == Time::FrameCount(); }

void CreateScrollList::EngineStart() {
    auto gm = GameManager::instance;
    if (gm && totalPointsShopPanel) totalPointsShopPanel->SetText(std::to_string(gm->points));
    sound = object().GetComponent<AudioSource>();
    if (facebookLikeBtn) facebookLikeBtn->onClick.AddListener(this, [this] { FacebookLikeBtn(); });
    if (twitterFollowBtn) twitterFollowBtn->onClick.AddListener(this, [this] { TwitterFollowBtn(); });
    // Flags are matched by list position, not by skinIndex. Copying stops at the shorter list, so
    // entries beyond it keep the unLock value they had.
    if (gm)
        for (size_t i = 0; i < gm->skinUnlocked.size() && i < skins.size(); ++i) skins[i].unLock = gm->skinUnlocked[i];
    if (!refButton) return;
    for (const auto& entry : skins) {
        Ref<Object> clone = Instantiate(*refButton, scrollPanel, false);
        if (!clone) continue;
        clone->transform().SetLocalScale(Vec3(1));
        auto sb = clone->GetComponent<SampleOndrelButton>();
        if (!sb) continue;
        sb->skinIndex = entry.skinIndex;
        sb->starCost = entry.skinCost;
        if (sb->cost) sb->cost->SetText(std::to_string(entry.skinCost));
        if (sb->ondrelSkin && entry.skinSprite) sb->ondrelSkin->SetSprite(entry.skinSprite);
        if (sb->lockImg) sb->lockImg->SetActive(!entry.unLock);
        if (sb->costHolder) sb->costHolder->SetActive(!entry.unLock);
        if (sb->tickImg) sb->tickImg->SetActive(gm && entry.skinIndex == gm->selectedSkin);
        if (sb->button) {
            // The entry's own actions replace those the button template came with.
            sb->button->onClick.entries = entry.thingToDo.entries;
            sb->button->SetInteractable(true);
        }
    }
}

void CreateScrollList::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm) return;
    if (totalPointsShopPanel) totalPointsShopPanel->SetText(std::to_string(gm->points));
    // A flag that is already set when the shop opens disables the button on the first update;
    // nothing here enables it again.
    if (facebookLikeBtn && gm->fbBtnClicked) facebookLikeBtn->SetInteractable(false);
    if (twitterFollowBtn && gm->twitterBtnClicked) twitterFollowBtn->SetInteractable(false);
    if (Input::GetKeyDown(Key::Escape) && shopPanel && shopPanel->ActiveSelf()) {
        shopPanel->SetActive(false);
        closedByBackFrame_ = Time::FrameCount();
    }
}

void CreateScrollList::HomeButton() {
    PlayClick(sound);
    if (shopPanel) shopPanel->SetActive(false);
}

void CreateScrollList::FacebookLikeBtn() {
    PlayClick(sound);
    Url::Open(fbPageLink);
    auto gm = GameManager::instance;
    // The link opens even without a GameManager; only the reward needs one.
    if (!gm) return;
    gm->fbBtnClicked = true;
    gm->points += kSocialReward;
    // Saving comes last so that it follows both changes: with 25 points, the total is 35 and the
    // flag is set by then.
    gm->Save();
}

void CreateScrollList::TwitterFollowBtn() {
    PlayClick(sound);
    Url::Open(twitterPageLink);
    auto gm = GameManager::instance;
    if (!gm) return;
    // This flag is separate from the other button's, so using both pays 20 points in total.
    gm->twitterBtnClicked = true;
    gm->points += kSocialReward;
    gm->Save();
}

}  // namespace Kestrune
