// One descriptor per subsystem: the hub, the shared components, the framework and each
// game end in one of these, and the app holds one list of them in subsystem order.
// The owner number is written here and nowhere else: the registry scopes the
// subsystem's types to it, and scenes and templates under data/*/<folder>/ take it from
// their folder.
//
//   // games/my-game/MyGameTypes.h
//   void RegisterMyGameTypes(engine::TypeRegistry& reg);   // reg.Add<T>("Ns.T") ...
//   inline constexpr engine::GameInfo kGame{33, "my-game", "MyScene", "My Game",
//                                           RegisterMyGameTypes};
//
//   engine::Types().Register(kGame);   // once; a second call does nothing
#pragma once

namespace engine {

class TypeRegistry;

struct GameInfo {
    int owner;                            // subsystem number (types, resources, scenes)
    const char* folder;                   // games/<folder>, data/{scenes,templates,resources}/<folder>
    const char* firstScene;               // the scene the hub's button opens; "" for non-games
    const char* name;                     // for people: logs, tools, docs
    void (*registerTypes)(TypeRegistry&); // adds the subsystem's component types
};

}  // namespace engine
