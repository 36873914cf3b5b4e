// A count of the changes to every object's list of components (a component added to or
// removed from any object). What is worked out from an object's component types alone can
// be kept for as long as the count stays the same.
#pragma once

#include <cstdint>

namespace engine {

uint64_t ComponentListChanges();

}  // namespace engine
