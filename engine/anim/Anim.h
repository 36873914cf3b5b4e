// Front door of the animation module: animator state machines (Animator.h), clip
// animation (Animation.h), clips and their events (AnimationClip.h), the animatable
// properties (AnimProperty.h) and float curves (AnimationCurve.h).
//
//   auto animator = object->GetComponent<Animator>();
//   animator->SetTrigger("GameFinished");
//   object->GetComponent<Animation>()->Play("Wheel");
//   float speed = animSpeed.Evaluate(progress);   // an AnimationCurve field
//
// Animators and clip players advance in frame step 9 (Stage::Animation), animators
// first, each in the order it was enabled.
#pragma once

#include "engine/anim/AnimProperty.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"

namespace engine::Anim {
// Registers the component types, asset loaders and engine properties, and joins the
// frame loop. Safe to call more than once.
void Install();
}  // namespace engine::Anim
