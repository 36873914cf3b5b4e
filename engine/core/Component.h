// Component: the base of every behaviour and built-in part of a scene object.
//
// A component type derives from Component, overrides the Engine* hooks it needs and
// describes its scene-data fields and callable methods once, in a static Describe:
//
//   class Spinner : public engine::Component {
//   public:
//       float speed = 90;
//       static void Describe(engine::TypeBuilder<Spinner>& t) {
//           t.Field("speed", &Spinner::speed);
//           t.Method("Reverse", &Spinner::Reverse);
//       }
//       void EngineUpdate() override { transform().Rotate({0, 0, speed * engine::Time::DeltaTime()}); }
//       void Reverse() { speed = -speed; }
//   };
//   // in the owner's registration file: reg.Add<Spinner>("Spinner");
//
// Hook names all start with "Engine" so that no game method can be mistaken for one.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Object;
class Transform;
struct TypeInfo;
struct RemapContext;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const TypeInfo& Type() const { return *type_; }
    const std::string& TypeName() const;

    bool Enabled() const { return enabled_; }
    // Runs the enable or disable hook when the object is active in the hierarchy.
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    // True once removal has been requested (the component still answers until it goes).
    bool BeingDestroyed() const { return pendingRemoval_ || destroyed_; }

    // "ObjectName/TypeName", for log lines.
    std::string LogName() const;

    // ---- lifecycle hooks (see the frame order in engine/app/App.h) ----
    virtual void EngineCreate() {}
    virtual void EngineEnable() {}
    virtual void EngineStart() {}
    virtual void EngineUpdate() {}
    virtual void EngineLateUpdate() {}
    virtual void EnginePhysicsStep() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}
    // Only components on objects that survive scene loads get this, after the new
    // scene's creation and enable hooks.
    virtual void EngineSceneLoaded() {}
    virtual void EnginePause(bool paused) { (void)paused; }
    virtual void EngineQuit() {}
    virtual void EngineBecameInvisible() {}

    // ---- built-in components: observable state and clone support ----
    // Adds observable state to the component's fields in a state dump.
    virtual void EngineDumpState(nlohmann::json& fields) const { (void)fields; }
    // The text this component shows, if it shows one (labels, 3D texts).
    virtual std::optional<std::string> EngineShownText() const { return std::nullopt; }
    // Called on a fresh copy after its declared fields were copied from `source`.
    virtual void EngineCloned(const Component& source, const RemapContext& remap) { (void)source, (void)remap; }

private:
    friend class World;
    friend class Object;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint64_t creationSeq_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingRemoval_ = false;
    bool destroyed_ = false;
    bool enabledHookRan_ = false;  // enable hook ran and no disable since
    uint32_t hooks_ = 0;
};

}  // namespace engine
