/*
 * Wraps a pooled text object, turning the given string into the one shown and choosing the font by
 * language. The string as given is kept in translatingText, so a language change can run it
 * through text() again. Both longer Create forms start from the plain one, which takes and
 * registers the object, and then apply settings in an order where later steps read earlier ones.
 */
#include "framework/GUIText.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render/Font.h"
#include "framework/GUIController.h"
#include "framework/GamePullController.h"
#include "framework/ResourcesController.h"
#include "framework/Settings.h"

namespace framework {

using namespace engine;
using Ostrevane::GamePullController;
using Ostrevane::GUIController;
using Ostrevane::ResourcesController;
using Ostrevane::Settings;

Ref<TextMesh> GUIText::TextComponent() const {
    return _sceneObject ? _sceneObject->GetComponent<TextMesh>() : Ref<TextMesh>();
}

std::shared_ptr<GUIText> GUIText::Create() {
    std::shared_ptr<GUIText> t(new GUIText());
    t->_sceneObject = GamePullController::CreateText();
    // isTranslatable is still false here, so this call sets only the font and leaves the text
    // alone.
    t->OnLanguageChange();
    GUIController::Add(t);
    if (t->_sceneObject)
        if (auto box = t->_sceneObject->GetComponent<BoxCollider3D>()) box->SetEnabled(false);
    return t;
}

std::shared_ptr<GUIText> GUIText::Create(const std::string& s, float layer_, Vec2 position, Vec2 size, FontName font,
                                         bool isStatic_, int anchor_, bool isTranslatable_) {
    auto t = Create();
    t->layer = layer_;
    // Must come before text(), which reads the flag to decide whether to look the string up;
    // likewise the layer must be set before positionInMeters().
    t->isTranslatable = isTranslatable_;
    t->sizeInMeters(size);
    t->isStatic(isStatic_);
    t->text(s);
    t->positionInMeters(position);
    t->anchor(anchor_);
    t->fontName(font);
    return t;
}

std::shared_ptr<GUIText> GUIText::Create(const std::string& s, std::optional<float> l, std::optional<float> tp,
                                         std::optional<float> r, std::optional<float> b, Vec2 sizeInPixels_,
                                         FontName font, float layer_, int anchor_, bool useScale_,
                                         bool isTranslatable_) {
    auto t = Create();
    t->layer = layer_;
    t->isTranslatable = isTranslatable_;
    // Set before the size and sides, because each of those setters applies the scale factor at the
    // moment it is called.
    t->useScale = useScale_;
    t->sizeInPixels(sizeInPixels_);
    if (l) t->left(l);
    if (tp) t->top(tp);
    if (r) t->right(r);
    if (b) t->bottom(b);
    t->text(s);
    t->anchor(anchor_);
    t->fontName(font);
    return t;
}

std::string GUIText::text() const {
    auto tm = TextComponent();
    return tm ? tm->text : std::string();
}

void GUIText::text(const std::string& s) {
    translatingText = s;
    std::string shown = isTranslatable ? Settings::GetText(s) : s;
    // The glyph remapping runs for untranslated strings too, so numbers and fixed captions also
    // pass through it.
    shown = Settings::TranslateText(shown, false, "English");
    if (auto tm = TextComponent()) tm->text = shown;
}

int GUIText::anchor() const {
    auto tm = TextComponent();
    return tm ? int(tm->anchor) : 0;
}

void GUIText::anchor(int a) {
    // Out-of-range values go to the nearest end: -3 becomes 0 and 12 becomes 8.
    if (auto tm = TextComponent()) tm->anchor = TextAnchor(Clamp(a, 0, 8));
}

void GUIText::fontName(FontName) { texture(ResourcesController::Load<Texture>("Fonts/Textures/TextFont7")); }

void GUIText::OnLanguageChange() {
    if (isTranslatable) text(translatingText);
    if (auto tm = TextComponent()) tm->font = ResourcesController::Load<Font>("Fonts/TextFont" + Settings::language());
}

void GUIText::Destroy() {
    // Removing the registration may release the last other shared pointer; this one keeps the
    // wrapper alive until the scene object has been returned and cleared.
    auto keep = shared_from_this();
    GUIController::Remove(this);
    GamePullController::DestroyText(_sceneObject);
    _sceneObject.Reset();
}

}  // namespace framework
