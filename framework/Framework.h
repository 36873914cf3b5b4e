// Front door of the quad-GUI framework: the update loop and timers, a GUI of textured
// quads with ray hit tests, typed pools of scene objects, resource and audio services,
// touch slide and zoom input, frame animations, language tables, the fade between
// screens with its menu queue and advert facade, and the settings store of the game
// that runs on it.
//
// How a game runs on it (see GameController.h for the plug itself):
//   1. The game's scene holds one Ostrevane.UpdateController (fields mainCamera and
//      gameCamera: two objects tagged "MainCamera", each with a Camera, the game camera
//      disabled), one Ostrevane.AudioController and, optionally, the scene passage
//      overlay (the template "framework/ScenePassage"). Its start step builds the
//      framework and then the game (GameControllerFace::Construct).
//   2. The game's constructor sets UpdateController::toUpdate / toFixedStep, creates
//      GUIController::Create(), SlideController::Create(...), calls
//      UpdateController::SetGameCamera() and constructs a CameraController, then builds
//      its screens from framework::GUIImage / GUIButton / GUIText and its world from
//      GamePullController's pools.
//   3. Its frame step calls SlideController::instance->Update(dt), which reports pointer
//      events to the game's four static handlers; those ray-cast through the main camera
//      (GUIController::RaycastButton) and pass "GUIButton" hits to GUIController, which
//      runs the button's callbacks.
//   4. A restart returns every pooled object (GamePullController::Destroy), clears the
//      sound effects (AudioController::instance->ClearSounds()), stops the timers
//      (UpdateController::StopAllTimers()) and constructs a new game.
//
// Names: the controllers live in namespace Ostrevane; the GUI classes, IUpdatable and
// CollisionDetector in namespace framework; the callable types in namespace Actions.
// Resources are looked up in the game's folder first, then the framework's
// (ResourcesController.h).
#pragma once

#include "framework/Actions.h"
#include "framework/AdsController.h"
#include "framework/AnimationBox.h"
#include "framework/AnimationController.h"
#include "framework/AudioController.h"
#include "framework/CameraController.h"
#include "framework/CollisionDetector.h"
#include "framework/FrameworkTypes.h"
#include "framework/GUIButton.h"
#include "framework/GUIController.h"
#include "framework/GUIImage.h"
#include "framework/GUIObject.h"
#include "framework/GUIText.h"
#include "framework/GameController.h"
#include "framework/GamePullController.h"
#include "framework/IUpdatable.h"
#include "framework/LanguageController.h"
#include "framework/MenusController.h"
#include "framework/ObjectAnimation.h"
#include "framework/PullController.h"
#include "framework/ResourcesController.h"
#include "framework/ScenePassageController.h"
#include "framework/Settings.h"
#include "framework/SlideController.h"
#include "framework/TranslationsController.h"
#include "framework/UpdateController.h"
#include "framework/WaveElement.h"
