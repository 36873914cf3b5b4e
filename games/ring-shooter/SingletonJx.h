// The ring shooter's single-instance lookup is the hub's (hub/Singleton.h): the live
// component of type T among the loaded objects, or a new one on an object named
// "(singleton) " + T's type name that survives scene loads; none once an instance of T
// has been destroyed.
#pragma once

#include "hub/Singleton.h"

namespace ring_shooter {

template <class T>
using SingletonJx = hub::Singleton<T>;

}  // namespace ring_shooter
