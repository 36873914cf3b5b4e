// Front door of the canvas UI and the widget toolkit.
//
//   Canvas (overlay, camera or world) > RectTransform tree > UiImage, Text, Button, Slider,
//   CanvasGroup, EventTrigger, layout groups, ContentSizeFitter, LayoutElement, ScrollRect, masks;
//   WidgetSprite, WidgetButton, WidgetLabel for sprite-atlas menus.
//
//   auto b = FindObjectByPath("Canvas/Play")->GetComponent<Button>();
//   b->onClick.AddListener(this, [this] { StartGame(); });
//   if (EventSystem::IsPointerOverUI(-1)) return;   // a press on the interface
//
// Pointer events run in frame step 4 (before collider pointer events), the layout
// pass before them and again in step 12 before drawing.
#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine::UI {

// Registers the UI component types (owner 0) and joins the frame loop; idempotent.
void Install();
// Order of the UI pointer events in Stage::PointerEvents; collider events come after.
constexpr int kPointerEventsOrder = 0;
// Order of the layout pass in Stage::Render (after particles, before visibility and drawing).
constexpr int kLayoutOrder = 10;

}  // namespace engine::UI
