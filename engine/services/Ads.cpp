// The desktop stand-in of the video advert service.

#include <nlohmann/json.hpp>
#include "engine/services/Ads.h"

#include <algorithm>
#include <map>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

const char* AdResultName(AdResult r) {
    switch (r) {
        case AdResult::Failed: return "failed";
        case AdResult::Skipped: return "skipped";
        case AdResult::Finished: return "finished";
    }
    return "failed";
}

// Leaves `out` untouched when the text matches no result; matching is case-sensitive.
bool ParseAdResult(const std::string& text, AdResult& out) {
    if (text == "failed") out = AdResult::Failed;
    else if (text == "skipped") out = AdResult::Skipped;
    else if (text == "finished") out = AdResult::Finished;
    else return false;
    return true;
}

namespace Ads {

namespace {
// Everything the service remembers lives here, so StandIn::Reset can restore the defaults with one
// assignment.
struct State {
    bool initialized = false;
    std::string gameId;
    std::vector<Ref<Component>> listeners;
    std::map<std::string, bool> ready;
    std::map<std::string, bool> lastAnswer;  // readiness answers, to record changes only
    AdResult result = AdResult::Finished;
    float delay = 1.0f;
    StandIn::Record record;
};
State& S() {
    static State s;
    return s;
}

// Calls `fn` on every live listener, each inside the failure containment.
void Broadcast(const char* what, const std::function<void(AdListener&)>& fn) {
    // Iterates over a copy because a callback may add or remove listeners. One added during the
    // broadcast waits for the next event; one removed during it still gets this event while it is
    // alive.
    auto snapshot = S().listeners;
    for (auto& r : snapshot) {
        Component* c = r.Get();
        if (!c) continue;
        auto* l = dynamic_cast<AdListener*>(c);
        if (!l) continue;
        Guarded(c, what, [&] { fn(*l); });
    }
    // Dead references are purged only after the loop.
    std::erase_if(S().listeners, [](const Ref<Component>& r) { return !r; });
}

void PostReady(const std::string& placement) {
    // The placement is captured by value because the closure runs after the caller's string may be
    // gone.
    ServiceQueue::Post("OnVideoAdReady", [placement] {
        Broadcast("OnVideoAdReady", [&](AdListener& l) { l.OnVideoAdReady(placement); });
    });
}

void PostFinish(const std::string& placement, AdResult result, double delay, bool requested) {
    ServiceQueue::Post(
        "OnVideoAdFinish",
        [placement, result, requested] {
            // Recorded on delivery rather than when posted, so the report shows the result after
            // its delay. The "requested" field appears only for finishes sent by StandIn::Finish.
            nlohmann::json e{{"call", "result"}, {"placement", placement}, {"result", AdResultName(result)}};
            if (!requested) e["requested"] = false;
            RecordEvent("ad", e);
            Broadcast("OnVideoAdFinish", [&](AdListener& l) { l.OnVideoAdFinish(placement, result); });
        },
        delay);
}
}  // namespace

void Initialize(const std::string& gameId, bool testMode) {
    auto& s = S();
    s.record.initIds.push_back(gameId);
    RecordEvent("ad", {{"call", "init"}, {"id", gameId}, {"testMode", testMode}});
    // Repeated calls are still recorded above, but the first game id stays in force.
    if (s.initialized) return;
    s.initialized = true;
    s.gameId = gameId;
    // Placements switched on before initialisation were not announced by SetReady, so their ready
    // events go out now.
    for (auto& [placement, on] : s.ready)
        if (on) PostReady(placement);
}

bool IsInitialized() { return S().initialized; }

void AddListener(Component* listener) {
    if (!listener || !listener->Alive()) return;
    if (!dynamic_cast<AdListener*>(listener)) {
        Log::Warning(listener->LogName() + " is not an advert listener");
        return;
    }
    auto& s = S();
    ++s.record.listenersAdded;
    RecordEvent("ad", {{"call", "addListener"}, {"listener", listener->LogName()}});
    // Duplicates are counted and recorded as calls, but the list keeps one entry, so each event
    // arrives once per listener.
    for (auto& r : s.listeners)
        if (r.Get() == listener) return;
    s.listeners.emplace_back(listener);
}

void RemoveListener(Component* listener) {
    if (!listener) return;
    auto& s = S();
    ++s.record.listenersRemoved;
    RecordEvent("ad", {{"call", "removeListener"}, {"listener", listener->LogName()}});
    // Also sweeps out references to destroyed listeners.
    std::erase_if(s.listeners, [listener](const Ref<Component>& r) { return !r || r.Get() == listener; });
}

bool IsReady(const std::string& placement) {
    auto& s = S();
    ++s.record.readinessQueries;
    auto it = s.ready.find(placement);
    bool answer = s.initialized && it != s.ready.end() && it->second;
    auto last = s.lastAnswer.find(placement);
    // The first query of a placement counts as a change: answers false, false, true record two
    // events, while readinessQueries rises by three.
    if (last == s.lastAnswer.end() || last->second != answer) {
        s.lastAnswer[placement] = answer;
        RecordEvent("ad", {{"call", "ready"}, {"placement", placement}, {"value", answer}});
    }
    return answer;
}

void Show(const std::string& placement) {
    auto& s = S();
    s.record.shows.push_back(placement);
    RecordEvent("ad", {{"call", "show"}, {"placement", placement}});
    auto it = s.ready.find(placement);
    if (!s.initialized || it == s.ready.end() || !it->second) {
        Log::Warning("advert placement \"" + placement + "\" is not ready");
        // Even an immediate failure goes through the queue, so the caller is never re-entered from
        // inside Show.
        PostFinish(placement, AdResult::Failed, 0, true);
        return;
    }
    ServiceQueue::Post("OnVideoAdStart", [placement] {
        Broadcast("OnVideoAdStart", [&](AdListener& l) { l.OnVideoAdStart(placement); });
    });
    // Result and delay are copied now, so changing them later affects only later shows. Showing
    // does not use up the placement's readiness.
    PostFinish(placement, s.result, s.delay, true);
}

namespace StandIn {

void SetReady(const std::string& placement, bool ready) {
    auto& s = S();
    // An unknown placement is created here as not ready.
    bool was = s.ready[placement];
    s.ready[placement] = ready;
    // Announces only the change from off to on; before initialisation, Initialize does this
    // instead.
    if (ready && !was && s.initialized) PostReady(placement);
}
void SetResult(AdResult result) { S().result = result; }
void SetDelay(float seconds) { S().delay = std::max(0.0f, seconds); }
// Needs neither initialisation nor a ready placement.
void Finish(const std::string& placement, AdResult result) { PostFinish(placement, result, 0, false); }
const Record& Calls() { return S().record; }
size_t ListenerCount() {
    size_t n = 0;
    // Counts live listeners only, as destroyed ones can linger in the list until the next sweep.
    for (auto& r : S().listeners) n += bool(r);
    return n;
}
// References obtained from Calls stay valid but then see an empty record.
void Reset() { S() = State{}; }

}  // namespace StandIn
}  // namespace Ads
}  // namespace engine
