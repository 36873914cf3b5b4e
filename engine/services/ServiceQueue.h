// The services' queue of results for the main thread: every listener event and
// callback of a stand-in is posted here and delivered in frame step 1 of a later frame.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine::ServiceQueue {

// Runs `fn` at the first frame after this one whose real time is at least `delay`
// seconds from now. With an owner, it is dropped if the owner is destroyed first.
void Post(std::string what, std::function<void()> fn, double delay = 0, Tracked* owner = nullptr);
void Pump();
void Clear();
size_t Pending();

}  // namespace engine::ServiceQueue
