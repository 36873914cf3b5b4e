/*
 * Builds the level select by joining two lists by position: the entries set in scene data and the
 * progress held by GameManager. EngineStart first copies lock states and stars into the entries,
 * then clones refButton for each entry and dresses the clone from it. Progress is read only in
 * that one pass, while the points text follows GameManager every frame.
 */
#include "games/piece-removal/LevelScrollList.h"

#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "games/piece-removal/SampleButton.h"

namespace Kestrune {

using namespace engine;

void LevelScrollList::Describe(TypeBuilder<LevelScrollList>& t) {
    t.Field("points", &LevelScrollList::points);
    t.Field("levelSolved", &LevelScrollList::levelSolved);
    t.Field("homeBtn", &LevelScrollList::homeBtn);
    t.Field("homeScene", &LevelScrollList::homeScene);
    t.Field("refButton", &LevelScrollList::refButton);
    t.Field("scrollPanel", &LevelScrollList::scrollPanel);
    t.Field("levels", &LevelScrollList::levels);
    t.Method("LevelSolved", &LevelScrollList::LevelSolved);
    t.Method("HomeButton", &LevelScrollList::HomeButton);
}

void LevelScrollList::EngineCreate() {
    if (!instance) instance = Ref<LevelScrollList>(this);
}

void LevelScrollList::LevelSolved() {
    auto gm = GameManager::instance;
    if (!gm || !levelSolved) return;
    // Three true flags with a totalLevel of 20 give "3/20"; the total is a number of its own, not
    // the length of the list.
    int unlocked = 0;
    for (bool b : gm->levels) unlocked += b ? 1 : 0;
    levelSolved->SetText(std::to_string(unlocked) + "/" + std::to_string(gm->totalLevel));
}

void LevelScrollList::HomeButton() { Scenes::Load(homeScene); }

void LevelScrollList::EngineStart() {
    LevelSolved();
    if (homeBtn) homeBtn->onClick.AddListener(this, [this] { HomeButton(); });
    auto gm = GameManager::instance;
    // Copying stops at the shorter list. Entries beyond it, or all of them without a GameManager,
    // keep the lock state and stars they had from scene data. This must come before the cloning
    // below, which reads these values.
    if (gm)
        for (size_t i = 0; i < gm->levels.size() && i < levels.size(); ++i) {
            levels[i].unLock = gm->levels[i];
            levels[i].starAchieved = gm->StarsOf(int(i));
        }
    if (!refButton) return;
    for (const auto& entry : levels) {
        Ref<Object> clone = Instantiate(*refButton, scrollPanel, true);
        if (!clone) continue;
        clone->transform().SetLocalScale(Vec3(1));
        auto sb = clone->GetComponent<SampleButton>();
        if (!sb) continue;
        sb->levelIndex = entry.levelIndex;
        sb->levelName = entry.levelName;
        if (sb->levelNum) sb->levelNum->SetText(entry.levelNum);
        if (entry.unLock) {
            if (sb->lockObj) sb->lockObj->SetActive(false);
            if (sb->levelNum) sb->levelNum->SetColor(Color::Black());
            // With 2 stars achieved, images 0 and 1 take the colour; a count above the number of
            // images stops at the last one.
            for (int k = 0; k < entry.starAchieved && size_t(k) < sb->stars.size(); ++k)
                if (sb->stars[size_t(k)]) sb->stars[size_t(k)]->SetColor(LevelGuiManager::kStarColor);
            if (sb->button) sb->button->SetInteractable(true);
        } else {
            if (sb->lockObj) sb->lockObj->SetActive(true);
            if (sb->button) sb->button->SetInteractable(false);
        }
        if (sb->button) {
            // The entry's handlers replace those the template brought. Locked buttons get them
            // too; what holds them back is the interactable flag set above.
            sb->button->onClick.entries = entry.thingToDo.entries;
        }
    }
}

void LevelScrollList::EngineUpdate() {
    auto gm = GameManager::instance;
    if (gm && points) points->SetText(std::to_string(gm->points));
}

}  // namespace Kestrune
