// Front door of the engine core: objects, components, transforms, lifecycle, scenes,
// routines, delayed calls, events, handler lists, time, random numbers, logging,
// resources and the type registry.
//
//   #include "engine/core/Core.h"
//   using namespace engine;
//   Ref<Object> o = Object::Create("Box");
//   o->transform().SetPosition({0, 1, 0});
//   StartRoutine(component, component->Blink(3));
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/DumpFields.h"
#include "engine/core/Event.h"
#include "engine/core/Events.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/core/Platform.h"
#include "engine/core/Automation.h"
