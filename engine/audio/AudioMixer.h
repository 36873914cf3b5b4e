// Mixer groups and snapshots. Sources route to a named group of a mixer; a group's
// gain multiplies the volume of every source in it. A snapshot is a named set of group
// gains; moving to one interpolates every group's gain linearly in real time.
//
// Mixer files (.mixer, JSON, under data/resources):
//   {"groups": {"Master": 1, "Music": 0.8, "Effects": 1},   linear gains 0..1
//    "snapshots": {"Intro": {"Music": 1}, "Drums": {"Music": 0.4, "Effects": 1}},
//    "startSnapshot": "Intro"}
// Groups a snapshot leaves out go to their gain in "groups". Scene data and code name
// a group or a snapshot by the mixer's path and its name: "Audio/Main/Music",
// "Audio/Main/Intro".
//
//   auto s = LoadMixerSnapshot("Audio/Main/Drums");
//   s->TransitionTo(2.0f);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Asset {
public:
    std::weak_ptr<AudioMixer> mixer;
    float Gain() const;
};

class AudioMixerSnapshot : public Asset {
public:
    std::weak_ptr<AudioMixer> mixer;
    std::map<std::string, float> gains;
    // Moves the mixer to this snapshot over `seconds` of real time (0: at once).
    void TransitionTo(float seconds);
};

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    std::shared_ptr<AudioMixerSnapshot> FindSnapshot(const std::string& name) const;
    float GroupGain(const std::string& name) const;
    void SetGroupGain(const std::string& name, float gain);
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
    // Advances a running transition by `realSeconds`.
    void Update(float realSeconds);
    bool InTransition() const { return transitionLeft_ > 0; }

    // ---- loading ----
    std::map<std::string, float> defaults;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;

    static void UpdateAll(float realSeconds);

private:
    std::map<std::string, float> gains_, from_, to_;
    float transitionLength_ = 0, transitionLeft_ = 0;
    friend std::shared_ptr<Asset> LoadMixerFile(const std::string&, const std::string&, int);
};

std::shared_ptr<AudioMixerGroup> LoadMixerGroup(const std::string& path, int owner = -1);
std::shared_ptr<AudioMixerSnapshot> LoadMixerSnapshot(const std::string& path, int owner = -1);

template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> : DumpReturns<std::shared_ptr<AudioMixerGroup>> {
    static void Load(std::shared_ptr<AudioMixerGroup>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::shared_ptr<AudioMixerGroup>& v, const DumpContext&, json& out) {
        if (v) detail::WriteString(out, v->path);
        else detail::WriteNull(out);
    }
    static void Copy(std::shared_ptr<AudioMixerGroup>& d, const std::shared_ptr<AudioMixerGroup>& s, const RemapContext&) { d = s; }
    static bool IsMissing(const std::shared_ptr<AudioMixerGroup>& v) { return !v; }
};
template <>
struct FieldCodec<std::shared_ptr<AudioMixerSnapshot>> : DumpReturns<std::shared_ptr<AudioMixerSnapshot>> {
    static void Load(std::shared_ptr<AudioMixerSnapshot>& v, const json& j, LoadContext& ctx);
    static void DumpInto(const std::shared_ptr<AudioMixerSnapshot>& v, const DumpContext&, json& out) {
        if (v) detail::WriteString(out, v->path);
        else detail::WriteNull(out);
    }
    static void Copy(std::shared_ptr<AudioMixerSnapshot>& d, const std::shared_ptr<AudioMixerSnapshot>& s, const RemapContext&) { d = s; }
    static bool IsMissing(const std::shared_ptr<AudioMixerSnapshot>& v) { return !v; }
};

}  // namespace engine
