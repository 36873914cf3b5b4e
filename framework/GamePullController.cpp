/*
 * Hands out scene objects by kind and takes them back for reuse. A creation goes through
 * CreateKind(), which tries the pool, falls back to instantiating a template, gives the object a
 * fresh numbered name and records in the shared history how to return it. The matching Destroy
 * function parks the object in the same pool and drops its history entry, so Destroy() without
 * arguments can return whatever is still out. Buttons and expensive alpha images are renamed
 * objects of the plain image pools, and Preorder() fills pools ahead of use.
 */
#include "framework/GamePullController.h"

#include "engine/physics3d/Body3D.h"
#include "engine/render/Renderer.h"
#include "framework/PullController.h"
#include "framework/ResourcesController.h"

namespace Ostrevane {

using namespace engine;

// Starts with an empty history without returning what it held. The name counters are not reset, so
// numbering runs on.
GamePullController::GamePullController() {
    history = {};
    PullController::Create();
    if (!preorders) BuildPreorders();
}

// The map holds the next number to give: the first call for a key returns 0 and stores 1, the
// second returns 1 and stores 2.
int GamePullController::GetId(const std::string& key) {
    auto it = id.find(key);
    if (it == id.end()) {
        id[key] = 1;
        return 0;
    }
    return it->second++;
}

void GamePullController::AddToHistory(Ref<Object> object, Actions::VoidSceneObject returnOperation) {
    // The first return operation recorded for an object stays until its entry is removed. This is
    // why the Destroy functions must remove it: otherwise the next user of the object could not
    // record its own.
    if (!object || history.Contains(object)) return;
    history.Set(object, std::move(returnOperation));
}

void GamePullController::Destroy() {
    auto copy = history;  // each return removes its own entry from the live map
    for (auto& [object, ret] : copy)
        if (ret) ret(object);
    // Also drops entries that had no return operation and so were not removed by the loop.
    history = {};
}

// ---------------------------------------------------------------- creation

Ref<Object> GamePullController::CreateKind(const std::string& poolKey, const std::string& templateName,
                                           const std::string& nameKey, const std::string& prefix,
                                           Actions::VoidSceneObject returnOperation) {
    // The template is loaded only when the pool gives nothing. If the template or the instance
    // fails, an empty reference is returned before a name number is used or history is touched.
    Ref<Object> o = PullController::GetObject(poolKey);
    if (!o) {
        auto tpl = ResourcesController::Load<Template>(templateName);
        if (!tpl) {
            Log::Error("No object template '" + templateName + "'");
            return {};
        }
        o = Instantiate(*tpl);
        if (!o) return {};
    }
    // A reused object is renamed as well, so the number counts times handed out, not objects in
    // existence.
    Rename(o, nameKey, prefix);
    if (returnOperation) AddToHistory(o, std::move(returnOperation));
    return o;
}

void GamePullController::Rename(const Ref<Object>& object, const std::string& nameKey, const std::string& prefix) {
    if (object) object->SetName(prefix + std::to_string(GetId(nameKey)));
}

Ref<Object> GamePullController::CreateImage() {
    return CreateKind("GUIImageUndestroyable", "GUIObject", "GUIImageUndestroyable", "GUIImage", DestroyImage);
}
Ref<Object> GamePullController::CreateButton() {
    Ref<Object> o = CreateImage();
    // Only the name changes. The object still belongs to the image pool and its history entry
    // still returns it there, and the image counter has advanced too.
    Rename(o, "GUIButtonUndestroyable", "GUIButton");
    return o;
}
Ref<Object> GamePullController::CreateImageAlpha() {
    return CreateKind("GUIImageAlphaUndestroyable", "GUIObjectExpensive", "GUIImageAlphaUndestroyable",
                      "GUIImageAlpha", DestroyImageAlpha);
}
Ref<Object> GamePullController::CreateImageAlphaExpensive() {
    Ref<Object> o = CreateImageAlpha();
    Rename(o, "GUIImageAlphaExpensiveUndestroyable", "GUIImageAlphaExpensive");
    return o;
}
Ref<Object> GamePullController::CreateButtonAlpha() {
    Ref<Object> o = CreateImageAlpha();
    Rename(o, "GUIButtonAlphaUndestroyable", "GUIButtonAlpha");
    return o;
}
Ref<Object> GamePullController::CreateLetter() {
    return CreateKind("GUILetterUndestroyable", "Letter", "GUILetterUndestroyable", "GUIButtonLetter", DestroyLetter);
}
Ref<Object> GamePullController::CreateText() {
    return CreateKind("TextUndestroyable", "GUI/TextMeshObject", "TextUndestroyable", "Text", DestroyText);
}
Ref<Object> GamePullController::CreateAudio() {
    // With no return operation, audio objects stay out of the history, so Destroy() does not bring
    // them back; DestroyAudio() has to be called for each.
    return CreateKind("AudioUndestroyable", "Audio", "AudioUndestroyable", "Audio", nullptr);
}
Ref<Object> GamePullController::CreateBlock() { return CreateKind("Block", "Block", "Block", "Block", DestroyBlock); }
Ref<Object> GamePullController::CreateCoin() { return CreateKind("Coin", "Coin", "Coin", "Coin", DestroyCoin); }
// The number picks the pool, the template and the name counter, so each player kind is reused
// separately. The counter is appended to it: the first two objects of player 3 are named
// "Player30" and "Player31".
Ref<Object> GamePullController::CreatePlayer(int number) {
    const std::string n = std::to_string(number);
    // A return operation receives just the object, so the number is captured to find the right
    // pool again.
    return CreateKind("Player" + n, "Player/Player" + n, "Player" + n, "Player" + n,
                      [number](Ref<Object> o) { DestroyPlayer(o, number); });
}
Ref<Object> GamePullController::CreateCoolEffect() {
    return CreateKind("CoolEffect", "CoolLetterEffect", "CoolEffect", "CoolEffect", DestroyCoolEffect);
}

// ---------------------------------------------------------------- returns

void GamePullController::Park(const std::string& poolKey, const Ref<Object>& object) {
    PullController::AddObject(poolKey, object);
}

void GamePullController::ResetQuadMaterial(const Ref<Object>& object) {
    if (!object) return;
    auto r = object->GetComponent<Renderer>();
    if (!r) return;
    const auto& m = r->material();
    if (!m) return;
    // Only the alpha is restored, so that a faded quad is visible when reused; its red, green and
    // blue stay as the last user left them, and so does the texture.
    if (m->HasProperty("_Color")) m->SetColor("_Color", m->GetColor("_Color").WithAlpha(1));
    m->SetTextureScale("_MainTex", {1, 1});
    m->SetTextureOffset("_MainTex", {0, 0});
    m->mainTextureOffset = {0, 0};
}

// Parks under the same key that CreateImage() takes from; the two strings must stay equal or
// returned quads would never be found again.
void GamePullController::DestroyImage(Ref<Object> object) {
    Park("GUIImageUndestroyable", object);
    ResetQuadMaterial(object);
    history.Remove(object);
}
void GamePullController::DestroyButton(Ref<Object> object) { DestroyImage(object); }
void GamePullController::DestroyImageAlpha(Ref<Object> object) {
    Park("GUIImageAlphaUndestroyable", object);
    ResetQuadMaterial(object);
    history.Remove(object);
}
void GamePullController::DestroyImageAlphaExpensive(Ref<Object> object) { DestroyImageAlpha(object); }
void GamePullController::DestroyButtonAlpha(Ref<Object> object) { DestroyImageAlpha(object); }
void GamePullController::DestroyLetter(Ref<Object> object) {
    if (object) Park("GUILetterUndestroyable", object);
    history.Remove(object);
}
void GamePullController::DestroyText(Ref<Object> object) {
    if (object) Park("TextUndestroyable", object);
    history.Remove(object);
}
void GamePullController::DestroyAudio(Ref<Object> object) {
    Park("AudioUndestroyable", object);
    history.Remove(object);
}
void GamePullController::DestroyBlock(Ref<Object> object) {
    // Out of the world at once (a removal waits for the end of the frame).
    if (object)
        if (auto body = object->GetComponent<Body3D>()) {
            body->SetEnabled(false);
            // A block taken from the pool in a later frame therefore comes without this body.
            engine::Destroy(Ref<Component>(body));
        }
    Park("Block", object);
    history.Remove(object);
}
void GamePullController::DestroyCoin(Ref<Object> object) {
    Park("Coin", object);
    history.Remove(object);
}
void GamePullController::DestroyCoolEffect(Ref<Object> object) {
    Park("CoolEffect", object);
    history.Remove(object);
}
void GamePullController::DestroyPlayer(Ref<Object> object, int number) {
    Park("Player" + std::to_string(number), object);
    history.Remove(object);
}

// ---------------------------------------------------------------- pre-creation

void GamePullController::BuildPreorders() {
    // Maps kinds that share a pool to the kind that owns it, so asking for "GUIButton" in advance
    // stocks "GUIImage".
    preoderNameTranslates = {
        {"GUIButton", "GUIImage"}, {"GUIImageAlphaExpensive", "GUIImageAlpha"}, {"GUIButtonAlpha", "GUIImageAlpha"}};
    preorders.emplace();
    (*preorders)["GUIImageAlpha"] = {CreateImageAlpha, DestroyImageAlpha};
    (*preorders)["GUIButtonLetter"] = {CreateLetter, DestroyLetter};
    (*preorders)["GUIImage"] = {CreateImage, DestroyImage};
    (*preorders)["Audio"] = {CreateAudio, DestroyAudio};
    (*preorders)["Text"] = {CreateText, DestroyText};
}

// Stocks the pools for a list of items. A target that is neither an alias nor in the table logs a
// warning and skips that item alone; blocks, coins, players and the cool effect are not in the
// table.
void GamePullController::Preorder(const std::vector<PreoderItem>& items) {
    if (!preorders) {
        Log::Error("Preorders are not created");
        return;
    }
    std::vector<Ref<Object>> made;
    for (const auto& item : items) {
        made.clear();
        auto alias = preoderNameTranslates.find(item.target);
        const std::string kind = alias != preoderNameTranslates.end() ? alias->second : item.target;
        auto it = preorders->find(kind);
        if (it == preorders->end()) {
            Log::Warning("No such target: '" + item.target + "' as '" + kind + "'");
            continue;
        }
        if (item.count < 1) continue;
        for (int i = 0; i < item.count; ++i) {
            // The objects are all held until the count is reached. Returning each one at once
            // would let the next creation take the same object back, and a count of 3 would leave
            // a single new one. Objects already in the pool are used first, so the count is a
            // stock to reach, not an amount to add.
            made.push_back(it->second.first());
            // Called after each object rather than once per item, so a count of 3 reports three
            // steps of progress.
            if (item.onEnd) item.onEnd();
        }
        // Returning through the kind's own function also clears the history entries made during
        // creation.
        for (auto& o : made) it->second.second(o);
    }
}

}  // namespace Ostrevane
