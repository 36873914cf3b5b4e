// Frame animations, the library side: TextureList is one named sequence of frame
// textures; AnimationBox loads the framework's sequences once per run of the app, each
// from the resource folder "Animations/<name>" (every texture in it, by file name).
//
//   AnimationBox::LoadAnimations();
//   if (auto seq = AnimationBox::GetAnimation("BtnStartOnButtonUp")) ... seq->textures->size()
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Ostrevane {

class TextureList {
public:
    explicit TextureList(std::string name) : name(std::move(name)) {}
    std::string name;
    // Shared with the players that load this sequence; an entry that is not a texture is null.
    std::shared_ptr<std::vector<std::shared_ptr<engine::Texture>>> textures =
        std::make_shared<std::vector<std::shared_ptr<engine::Texture>>>();
};

class AnimationBox {
public:
    AnimationBox() = delete;

    static inline std::vector<std::shared_ptr<TextureList>> animations_;
    // The ten sequences, in order; 7 and 8 are the start button's release and press.
    static inline const std::vector<std::string> names = {
        "HeroWalk",  "HeroRun",   "HeroKill",           "HeroAttack",           "HeroShot",
        "EnemyWalk", "EnemyKill", "BtnStartOnButtonUp", "BtnStartOnButtonDown", "ShotEffect"};
    static inline bool isLoaded = false;

    // Loads one sequence and appends it (a missing folder gives a sequence without frames).
    static void Load(const std::string& name);
    // The first loaded sequence of that name, or none.
    static std::shared_ptr<TextureList> GetAnimation(const std::string& name);
    // Loads every name once per run.
    static void LoadAnimations();
};

}  // namespace Ostrevane
