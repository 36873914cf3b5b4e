/*
 * Moves the music mix through its snapshots by counting the loops of a driving source, and applies
 * the stored music switch to the listener volume once, at creation. EngineUpdate notices a loop
 * when the playback time jumps back, and CanCycle must agree before the lists are indexed.
 */
#include "hub/MusicController.h"

#include "engine/audio/Audio.h"
#include "hub/GameData.h"

namespace hub {

using namespace engine;

void MusicController::Describe(TypeBuilder<MusicController>& t) {
    t.Field("drivingSource", &MusicController::drivingSource);
    t.Field("snapshots", &MusicController::snapshots);
    t.Field("segmentRepeats", &MusicController::segmentRepeats);
    t.Field("transitionTimes", &MusicController::transitionTimes);
    t.Field("drivingSourceLastTime", &MusicController::drivingSourceLastTime);
    t.Field("currSnapshot", &MusicController::currSnapshot);
    t.Field("segmentCounter", &MusicController::segmentCounter);
}

void MusicController::EngineCreate() {
    auto store = Singleton<GameData>::Instance();
    bool musicOff = store && store->GetGameMusic() != 0;
    AudioListenerSettings::SetVolume(musicOff ? 0.0f : 1.0f);
    // The first controller keeps the reference; later ones still set the volume and run their own
    // cycle.
    if (!instance) instance = this;
}

bool MusicController::CanCycle() {
    size_t n = snapshots.size();
    // The two other lists may be longer than snapshots but not shorter. currSnapshot is a
    // described field, so its range is checked as well.
    bool ok = n > 0 && segmentRepeats.size() >= n && transitionTimes.size() >= n && currSnapshot >= 0 &&
              size_t(currSnapshot) < n;
    if (!ok && !warned_) {
        warned_ = true;
        Log::Warning(LogName() + ": " + std::to_string(n) + " snapshots, " +
                     std::to_string(segmentRepeats.size()) + " repeat counts and " +
                     std::to_string(transitionTimes.size()) + " transition times do not make a cycle; the mix stays");
    }
    return ok;
}

void MusicController::EngineUpdate() {
    if (!drivingSource) return;
    float t = drivingSource->Time();
    // A time of 0.1 after 7.9 is a loop. The initial -1 keeps the first update from counting one.
    if (t < drivingSourceLastTime && CanCycle()) {
        ++segmentCounter;
        // With repeats of 2 and 4, the second loop moves the mix to snapshot 1 and the fourth
        // after that returns it to 0.
        if (segmentCounter == segmentRepeats[size_t(currSnapshot)]) {
            segmentCounter = 0;
            currSnapshot = (currSnapshot + 1) % int(snapshots.size());
            // An empty entry starts no transition, but still takes its turn in the cycle.
            if (auto& s = snapshots[size_t(currSnapshot)]) s->TransitionTo(transitionTimes[size_t(currSnapshot)]);
        }
    }
    drivingSourceLastTime = drivingSource->Time();
}

}  // namespace hub
