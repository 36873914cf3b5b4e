// The video advert service (rewarded and plain videos by placement), with a desktop
// stand-in driven by the automation script.
//
//   class Screen : public engine::Component, public engine::AdListener { ... };
//   Ads::AddListener(this);                 // a component that implements AdListener
//   if (!Ads::IsInitialized()) Ads::Initialize(adsId);
//   if (Ads::IsReady("rewardedVideo")) Ads::Show("rewardedVideo");
//   void OnVideoAdFinish(const std::string& placement, AdResult r) override { ... }
//
// Listener events run on the main thread in frame step 1, never inside the call that
// caused them (the earliest is the next frame), on every registered listener in the
// order they registered; a destroyed listener is dropped. A listener registers once
// however often it is added.
//
// The stand-in: nothing is ready until the script says so (`ad ready PLACEMENT on`), and
// only once the service is initialised. A show of a ready placement starts at the next
// frame and finishes after the delay (`ad delay S`, default 1 s of real time) with the
// result set by `ad result` (default finished); both hold for every later show until
// changed. A show of a placement that is not ready finishes at once as failed.
// `ad finish PLACEMENT RESULT` sends a finish nobody asked for. Every call is recorded
// in the report's events (kind "ad": init, show, result; readiness answers when they
// change; listener registrations).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* AdResultName(AdResult r);  // "failed", "skipped", "finished"
bool ParseAdResult(const std::string& text, AdResult& out);

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnVideoAdReady(const std::string& placementId) = 0;
    virtual void OnVideoAdError(const std::string& message) = 0;
    virtual void OnVideoAdStart(const std::string& placementId) = 0;
    virtual void OnVideoAdFinish(const std::string& placementId, AdResult result) = 0;
};

namespace Ads {

void Initialize(const std::string& gameId, bool testMode = false);
bool IsInitialized();
// `listener` must implement AdListener.
void AddListener(Component* listener);
void RemoveListener(Component* listener);
bool IsReady(const std::string& placementId);
void Show(const std::string& placementId);

// ---- the desktop stand-in (script commands and tests) ----
namespace StandIn {
void SetReady(const std::string& placementId, bool ready);
void SetResult(AdResult result);
void SetDelay(float seconds);
// An unrequested finish event, delivered at the next frame.
void Finish(const std::string& placementId, AdResult result);
struct Record {
    std::vector<std::string> initIds;
    int listenersAdded = 0;
    int listenersRemoved = 0;
    int readinessQueries = 0;
    std::vector<std::string> shows;
};
const Record& Calls();
size_t ListenerCount();
void Reset();
}  // namespace StandIn

}  // namespace Ads
}  // namespace engine
