/*
 * Shows a skin's lock state and handles its purchase. Logic redraws the icon from the stored flag
 * and binds the click; a click pays if needed, redraws, and passes the sprite to the player.
 */
#include "games/stair-hop/MaskIcon.h"

#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/PlayerManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void MaskIcon::Describe(TypeBuilder<MaskIcon>& t) {
    t.Field("texts", &MaskIcon::texts);
    t.Field("images", &MaskIcon::images);
    t.Field("lockImage", &MaskIcon::lockImage);
    t.Field("id", &MaskIcon::id);
    t.Field("price", &MaskIcon::price);
    t.Field("spriteMask", &MaskIcon::spriteMask);
    t.Method("Logic", &MaskIcon::Logic);
    t.Method("ChangePlayerMask", &MaskIcon::ChangePlayerMask);
    t.Method("OnClicked", &MaskIcon::OnClicked);
}

void MaskIcon::EngineCreate() {
    // Takes the first child whose subtree holds a button; this must precede Logic, which fills and
    // binds it.
    for (Object* child : object().Children()) {
        if (auto b = child->GetComponentInChildren<Button>(true)) {
            button = b;
            break;
        }
    }
    if (button) buttonText = button->object().GetComponentInChildren<Text>(true);
    Logic();
}

void MaskIcon::EngineEnable() { Logic(); }

void MaskIcon::EngineDisable() {
    // Drops other objects' listeners on this button too; Logic restores only the icon's own on
    // enabling.
    if (button) button->onClick.RemoveAllListeners();
}

bool MaskIcon::IsUnlock() {
    if (id.empty()) id = object().Name();
    // A free skin is stored as unlocked on every query, so it stays unlocked if it is given a
    // price later.
    if (price == 0) {
        Prefs::SetInt(id, 1);
        Prefs::Save();
    }
    return Prefs::GetInt(id, 0) == 1;
}

void MaskIcon::IsUnlock(bool unlocked) {
    if (id.empty()) id = object().Name();
    Prefs::SetInt(id, unlocked ? 1 : 0);
    Prefs::Save();
}

void MaskIcon::Logic() {
    const bool unlocked = IsUnlock();
    const float a = unlocked ? 1.0f : 0.5f;
    for (auto& t : texts)
        if (t) t->SetAlpha(a);
    for (auto& i : images)
        if (i) i->SetAlpha(a);
    if (buttonText) buttonText->SetText(text());
    if (lockImage) lockImage->SetActive(!unlocked);
    if (button) {
        // One listener of this icon at a time, however often the icon refreshes.
        button->onClick.RemoveListeners(this);
        Ref<MaskIcon> self(this);
        button->onClick.AddListener(this, [self] { self->OnClicked(); });
    }
}

void MaskIcon::OnClicked() {
    auto gm = gameManager();
    if (!IsUnlock()) {
        // Without a GameManager the count is 0, so a skin with a positive price ends in the shake
        // before gm is used.
        int diamonds = gm ? gm->diamond() : 0;
        if (diamonds < price) {
            Tweens::ShakePosition(object(), 1, 10, 10, 90, false, true).SetLink(this);
            return;
        }
        // With 80 diamonds and price 50, 30 are left and the same click goes on to choose the
        // skin.
        gm->diamond(diamonds - price);
        IsUnlock(true);
        Logic();
    }
    ChangePlayerMask();
}

void MaskIcon::ChangePlayerMask() {
    auto player = playerManager();
    if (!player) return;
    Ref<Object> child = object().FindChild("Mask");
    auto image = child ? child->GetComponent<UiImage>() : Ref<UiImage>();
    // Without a "Mask" child or its image the player is given a null sprite.
    player->SetMask(image ? image->sprite : nullptr);
}

}  // namespace Torvanel::Plimsor
