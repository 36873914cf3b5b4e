// The routine scheduler behind Routine.h (engine-internal).
#pragma once

#include "engine/core/Routine.h"

namespace engine::Scheduler {

RoutineHandle Adopt(Component* owner, Routine::Handle h, std::string name);
// Frame-loop passes.
void ResumeFramePass();       // next-frame, scaled, real and condition waits
void ResumeEndOfFrame();
void ResumePhysicsStep();
// Ends every routine of `owner` (deactivation).
void StopAll(Component* owner);
void DropOwner(Component* owner);
bool Running();  // a routine body is executing
size_t Count();
void Clear();

}  // namespace engine::Scheduler
