// How an engine module joins the frame: work added to one of the frame loop's stages
// (the order of the stages within a frame is documented in engine/app/App.h), and work
// run once when the app shuts down.
//
//   Systems::Add(Stage::Physics, 10, "physics2d", [] { World2D::Get().Step(); });
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class Stage { Input, Physics, PointerEvents, Tweens, Animation, Render, EndOfFrame, Count };

namespace Systems {
// Adds a module's work to a stage; lower `order` runs first.
void Add(Stage stage, int order, const std::string& name, std::function<void()> fn);
void Run(Stage stage);
// Called once when the app shuts down (modules release windows, devices, worlds).
void AddShutdown(const std::string& name, std::function<void()> fn);
// The app's side: runs the shutdown work, the last added first.
void RunShutdown();
}  // namespace Systems

}  // namespace engine
