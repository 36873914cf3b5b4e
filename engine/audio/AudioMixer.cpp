/*
 * Loads mixer files from JSON and keeps the current gain of their named groups, moving those gains
 * over time when a snapshot is applied. A mixer owns its groups and snapshots, which point back to
 * it weakly and pass their calls on to it. A finished mixer goes into the list behind Live(), and
 * UpdateAll walks that list to advance running transitions. Path lookups split off the last path
 * part, load the mixer through Assets and search it by name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Weak pointers, so the list keeps no mixer alive; UpdateAll drops the expired ones.
std::vector<std::weak_ptr<AudioMixer>>& Live() {
    static std::vector<std::weak_ptr<AudioMixer>> l;
    return l;
}
}  // namespace

// Once the mixer is gone the gain reads 1, so the source's volume passes through unchanged.
float AudioMixerGroup::Gain() const {
    auto m = mixer.lock();
    return m ? m->GroupGain(name) : 1.0f;
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (auto m = mixer.lock()) m->TransitionTo(*this, seconds);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& n) const {
    for (auto& g : groups)
        if (g->name == n) return g;
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::FindSnapshot(const std::string& n) const {
    for (auto& s : snapshots)
        if (s->name == n) return s;
    return nullptr;
}

float AudioMixer::GroupGain(const std::string& n) const {
    auto it = gains_.find(n);
    return it == gains_.end() ? 1.0f : it->second;
}

// While a transition runs, the next Update writes over a value set here for a group in to_.
void AudioMixer::SetGroupGain(const std::string& n, float g) { gains_[n] = Clamp01(g); }

void AudioMixer::TransitionTo(const AudioMixerSnapshot& s, float seconds) {
    // Starts from the gains as they stand, so a transition begun in the middle of another carries
    // on without a jump.
    from_ = gains_;
    to_.clear();
    // Walking the defaults rather than the snapshot gives a target to the groups it leaves out
    // too: with Music at 0.8 in the file and a snapshot naming just Effects, Music moves to 0.8.
    for (auto& [g, d] : defaults) {
        auto it = s.gains.find(g);
        to_[g] = it == s.gains.end() ? d : it->second;
    }
    if (seconds <= 0) {
        gains_ = to_;
        transitionLeft_ = transitionLength_ = 0;
        return;
    }
    transitionLength_ = transitionLeft_ = seconds;
}

void AudioMixer::Update(float dt) {
    if (transitionLeft_ <= 0) return;
    transitionLeft_ = std::max(0.0f, transitionLeft_ - dt);
    // The share of the transition done so far. Music going from 1 to 0.4 over 2 s has 1.5 s left
    // after 0.5 s, so t is 0.25 and the gain 0.85.
    float t = transitionLength_ > 0 ? 1 - transitionLeft_ / transitionLength_ : 1;
    for (auto& [g, target] : to_) {
        auto f = from_.find(g);
        // A group with no starting gain sits at its target from the first step.
        float start = f == from_.end() ? target : f->second;
        gains_[g] = start + (target - start) * t;
    }
}

void AudioMixer::UpdateAll(float dt) {
    auto& l = Live();
    l.erase(std::remove_if(l.begin(), l.end(), [](auto& w) { return w.expired(); }), l.end());
    for (auto& w : l)
        if (auto m = w.lock()) m->Update(dt);
}

std::shared_ptr<Asset> LoadMixerFile(const std::string& file, const std::string& path, int) {
    std::ifstream in(file);
    // With exceptions off, malformed or unreadable input gives a discarded value, which fails the
    // object test below and ends in the same error.
    json j = json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("groups") || !j["groups"].is_object())
        throw std::runtime_error(file + ": a mixer needs \"groups\"");
    auto m = std::make_shared<AudioMixer>();
    for (auto& [n, v] : j["groups"].items()) {
        if (!v.is_number()) throw std::runtime_error(file + ": group " + n + " needs a gain");
        m->defaults[n] = Clamp01(v.get<float>());
        auto g = std::make_shared<AudioMixerGroup>();
        g->name = n;
        g->path = path + "/" + n;
        // Weak because the mixer owns the group; a shared pointer here would form a cycle that
        // keeps both alive.
        g->mixer = m;
        m->groups.push_back(g);
    }
    m->gains_ = m->defaults;
    if (j.contains("snapshots") && j["snapshots"].is_object())
        for (auto& [n, v] : j["snapshots"].items()) {
            auto s = std::make_shared<AudioMixerSnapshot>();
            s->name = n;
            s->path = path + "/" + n;
            s->mixer = m;
            if (v.is_object())
                for (auto& [g, gain] : v.items()) {
                    // A misspelt group fails the load, while a gain that isn't a number is skipped
                    // and leaves the group to its default.
                    if (!m->defaults.count(g)) throw std::runtime_error(file + ": snapshot " + n + " names no group " + g);
                    if (gain.is_number()) s->gains[g] = Clamp01(gain.get<float>());
                }
            m->snapshots.push_back(s);
        }
    if (j.contains("startSnapshot") && j["startSnapshot"].is_string()) {
        auto s = m->FindSnapshot(j["startSnapshot"].get<std::string>());
        if (!s) throw std::runtime_error(file + ": unknown start snapshot");
        // Zero seconds puts the start gains in place at once, with no transition to run.
        m->TransitionTo(*s, 0);
    }
    // Registered last, so a file that throws above leaves nothing in the list.
    Live().push_back(m);
    return m;
}

namespace {
template <class T, class F>
std::shared_ptr<T> FromMixer(const std::string& path, int owner, F find) {
    // "Audio/Main/Music" splits into the mixer "Audio/Main" and the name "Music".
    auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return nullptr;
    auto m = Assets::Load<AudioMixer>(path.substr(0, slash), owner);
    return m ? find(*m, path.substr(slash + 1)) : nullptr;
}
}  // namespace

std::shared_ptr<AudioMixerGroup> LoadMixerGroup(const std::string& path, int owner) {
    return FromMixer<AudioMixerGroup>(path, owner, [](AudioMixer& m, const std::string& n) { return m.FindGroup(n); });
}
std::shared_ptr<AudioMixerSnapshot> LoadMixerSnapshot(const std::string& path, int owner) {
    return FromMixer<AudioMixerSnapshot>(path, owner, [](AudioMixer& m, const std::string& n) { return m.FindSnapshot(n); });
}

// Null clears the field, a value of the wrong type leaves it as it was, and an unknown path leaves
// it empty; the last two report an error.
void FieldCodec<std::shared_ptr<AudioMixerGroup>>::Load(std::shared_ptr<AudioMixerGroup>& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) return v.reset();
    if (!j.is_string()) return ctx.Error("expected a mixer group path, got " + j.dump());
    v = LoadMixerGroup(j.get<std::string>(), LoadContextOwner(ctx));
    if (!v) ctx.Error("mixer group " + j.get<std::string>() + " not found");
}

void FieldCodec<std::shared_ptr<AudioMixerSnapshot>>::Load(std::shared_ptr<AudioMixerSnapshot>& v, const json& j,
                                                           LoadContext& ctx) {
    if (j.is_null()) return v.reset();
    if (!j.is_string()) return ctx.Error("expected a mixer snapshot path, got " + j.dump());
    v = LoadMixerSnapshot(j.get<std::string>(), LoadContextOwner(ctx));
    if (!v) ctx.Error("mixer snapshot " + j.get<std::string>() + " not found");
}

void RegisterMixerLoader() { Assets::RegisterLoader(typeid(AudioMixer), {"resources", {".mixer"}, LoadMixerFile}); }

}  // namespace engine
