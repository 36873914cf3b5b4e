// The ring cross's own small buttons, and its single-instance lookup.
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "hub/Singleton.h"

namespace Torvanel::Vessiko {

// There is no leaderboard: the button hides itself, and a click only logs.
class ButtonLeaderboard : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ButtonLeaderboard>& t);
    void EngineCreate() override;
    void OnClickedOpenLeaderboard();
};

// Opens the game's social page: the app link, and the web page as well when the app
// link returned at once. Both links are settings; an empty one is not opened.
class ButtonLike : public engine::Component {
public:
    std::string facebookApp;
    std::string facebookAddress;

    static void Describe(engine::TypeBuilder<ButtonLike>& t);
    void OnClickedFacebookLikeButton();
};

// The single-instance lookup of the hub, under this game's name.
template <class T>
using SingletonVessiko = hub::Singleton<T>;

}  // namespace Torvanel::Vessiko
