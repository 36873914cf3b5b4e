/*
 * Has an object remove itself once `time` has passed after its start, and registers the
 * components' members by name.
 */
#include "games/turn-path/Effects.h"

namespace turn_path {

using namespace engine;

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& t) { t.Field("time", &AutoDestroy::time); }

void AutoDestroy::EngineStart() { Destroy(Ref<Object>(&object()), time); }

void PlainVideoAds::Describe(TypeBuilder<PlainVideoAds>& t) { t.Method("ShowAdNormal", &PlainVideoAds::ShowAdNormal); }

}  // namespace turn_path
