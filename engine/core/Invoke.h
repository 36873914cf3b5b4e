// Delayed and repeating calls of a component's method by name (scaled time).
//
//   Invoke(this, "ClearLevel", 1.5f);              // fires even if the object is inactive
//   InvokeRepeating(this, "Add1Point", 0, 0.5f);   // first at the next frame's pass
//   CancelInvoke(this, "Add1Point");
//
// Calls fire in the frame loop's delayed-call pass, never inside the requesting call; a
// delay of 0 fires in this frame's pass when asked before it, else in the next one. None
// fire while the time scale is 0. Destroying the component cancels its calls.
#pragma once

#include <string>

#include "engine/core/Types.h"

namespace engine {

void Invoke(Component* owner, const std::string& method, float delay, const Arg& arg = {});
void InvokeRepeating(Component* owner, const std::string& method, float first, float period);
void CancelInvoke(Component* owner, const std::string& method);
void CancelInvoke(Component* owner);
bool IsInvoking(Component* owner, const std::string& method);
bool IsInvoking(Component* owner);

// Starts a routine method registered under `name` with an argument.
RoutineHandle StartRoutine(Component* owner, const std::string& name, const Arg& arg);

namespace Invokes {
void RunDue();  // the frame loop's delayed-call pass
void DropOwner(Component* owner);
void Clear();
}  // namespace Invokes

}  // namespace engine
