// GamePullController: the typed factory over the pool. Every kind of scene object the
// framework and its game use has a create operation, which reuses a parked object of
// that kind or instantiates the kind's template, names it with a fresh running number
// and records how to return it, and a return operation, which resets what the kind
// needs and parks it again. Destroy() returns every recorded object at once (a restart).
//
//   kind                       pool key                       template              name
//   CreateImage                GUIImageUndestroyable          GUIObject             GUIImage<n>
//   CreateButton               (CreateImage's)                                      GUIButton<n>
//   CreateImageAlpha           GUIImageAlphaUndestroyable     GUIObjectExpensive    GUIImageAlpha<n>
//   CreateImageAlphaExpensive  (CreateImageAlpha's)                                 GUIImageAlphaExpensive<n>
//   CreateButtonAlpha          (CreateImageAlpha's)                                 GUIButtonAlpha<n>
//   CreateLetter               GUILetterUndestroyable         Letter                GUIButtonLetter<n>
//   CreateText                 TextUndestroyable              GUI/TextMeshObject    Text<n>
//   CreateAudio                AudioUndestroyable             Audio                 Audio<n> (never recorded)
//   CreateBlock                Block                          Block                 Block<n>
//   CreateCoin                 Coin                           Coin                  Coin<n>
//   CreatePlayer(k)            Player<k>                      Player/Player<k>      Player<k><n>
//   CreateCoolEffect           CoolEffect                     CoolLetterEffect      CoolEffect<n>
//
// Names matter: an object whose name contains "GUIButton" is a click target. Templates
// are found through ResourcesController (the running scene's folder, then the
// framework's). Running numbers never restart during a run of the app.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "framework/Actions.h"
#include "framework/InsertionMap.h"

namespace Ostrevane {

class GamePullController {
public:
    // One order of pre-creation: `count` objects of `target` (a kind or an alias),
    // `onEnd` invoked after each one is created (may be empty).
    class PreoderItem {
    public:
        PreoderItem(std::string target, int count, Actions::VoidVoid onEnd)
            : target(std::move(target)), count(count), onEnd(std::move(onEnd)) {}
        std::string target;
        int count = 0;
        Actions::VoidVoid onEnd;
    };

    // Resets the per-scene state: a new history and an empty pool (and, the first time,
    // the running numbers and the pre-creation tables). Built at every scene start.
    GamePullController();

    static inline std::map<std::string, int> id;
    static inline framework::InsertionMap<engine::Ref<engine::Object>, Actions::VoidSceneObject> history;
    static inline std::optional<std::map<std::string, std::pair<Actions::SceneObjectVoid, Actions::VoidSceneObject>>>
        preorders;
    static inline std::map<std::string, std::string> preoderNameTranslates;

    // 0 the first time for a key, then 1, 2, ...
    static int GetId(const std::string& key);
    // Records the return operation unless the object is recorded already.
    static void AddToHistory(engine::Ref<engine::Object> object, Actions::VoidSceneObject returnOperation);
    // Returns every recorded object, then starts an empty history.
    static void Destroy();
    // Pre-creates objects, leaving them parked.
    static void Preorder(const std::vector<PreoderItem>& items);

    static engine::Ref<engine::Object> CreateImage();
    static engine::Ref<engine::Object> CreateButton();
    static engine::Ref<engine::Object> CreateImageAlpha();
    static engine::Ref<engine::Object> CreateImageAlphaExpensive();
    static engine::Ref<engine::Object> CreateButtonAlpha();
    static engine::Ref<engine::Object> CreateLetter();
    static engine::Ref<engine::Object> CreateText();
    static engine::Ref<engine::Object> CreateAudio();
    static engine::Ref<engine::Object> CreateBlock();
    static engine::Ref<engine::Object> CreateCoin();
    static engine::Ref<engine::Object> CreatePlayer(int number);
    static engine::Ref<engine::Object> CreateCoolEffect();

    // GUI quads come back with the alpha of "_Color" at 1 and "_MainTex" at scale (1, 1),
    // offset (0, 0); a block loses its 3D rigid body; letters and texts ignore a missing
    // object. Each removes the object from history.
    static void DestroyImage(engine::Ref<engine::Object> object);
    static void DestroyButton(engine::Ref<engine::Object> object);
    static void DestroyImageAlpha(engine::Ref<engine::Object> object);
    static void DestroyImageAlphaExpensive(engine::Ref<engine::Object> object);
    static void DestroyButtonAlpha(engine::Ref<engine::Object> object);
    static void DestroyLetter(engine::Ref<engine::Object> object);
    static void DestroyText(engine::Ref<engine::Object> object);
    static void DestroyAudio(engine::Ref<engine::Object> object);
    static void DestroyBlock(engine::Ref<engine::Object> object);
    static void DestroyCoin(engine::Ref<engine::Object> object);
    static void DestroyCoolEffect(engine::Ref<engine::Object> object);
    static void DestroyPlayer(engine::Ref<engine::Object> object, int number);

private:
    static engine::Ref<engine::Object> CreateKind(const std::string& poolKey, const std::string& templateName,
                                                  const std::string& nameKey, const std::string& prefix,
                                                  Actions::VoidSceneObject returnOperation);
    static void Rename(const engine::Ref<engine::Object>& object, const std::string& nameKey, const std::string& prefix);
    static void Park(const std::string& poolKey, const engine::Ref<engine::Object>& object);
    static void ResetQuadMaterial(const engine::Ref<engine::Object>& object);
    static void BuildPreorders();
};

}  // namespace Ostrevane
