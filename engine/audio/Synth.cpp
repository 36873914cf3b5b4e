#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

namespace engine::Synth {

namespace {

using json = nlohmann::json;
constexpr double kTau = 6.283185307179586;
constexpr double kMaxSeconds = 120;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    double freq = 440, to = 0;
    double start = 0, duration = 0.1, volume = 1;
    double attack = 0.002, release = 0.02, decay = 0;
    double lowpass = 0;
    double vibRate = 0, vibDepth = 0;
};

bool ParseWave(const std::string& s, Wave& w) {
    if (s == "sine") w = Wave::Sine;
    else if (s == "square") w = Wave::Square;
    else if (s == "triangle") w = Wave::Triangle;
    else if (s == "saw") w = Wave::Saw;
    else if (s == "noise") w = Wave::Noise;
    else return false;
    return true;
}

bool ReadFreq(const json& j, double& out) {
    if (j.is_number()) out = j.get<double>();
    else if (j.is_string()) out = NoteFrequency(j.get<std::string>());
    else return false;
    return out > 0 && out < 30000;
}

bool ReadEnvelope(const json& j, Tone& t, std::string& error) {
    std::string w = j.value("wave", std::string("sine"));
    if (!ParseWave(w, t.wave)) {
        error = "unknown wave \"" + w + "\"";
        return false;
    }
    t.volume = j.value("volume", 1.0);
    t.attack = std::max(0.0, j.value("attack", t.attack));
    t.release = std::max(0.0, j.value("release", t.release));
    t.decay = std::max(0.0, j.value("decay", 0.0));
    t.lowpass = std::max(0.0, j.value("lowpass", 0.0));
    if (j.contains("vibrato") && j["vibrato"].is_array() && j["vibrato"].size() == 2) {
        t.vibRate = j["vibrato"][0].get<double>();
        t.vibDepth = j["vibrato"][1].get<double>();
    }
    return true;
}

// Every sample is computed with exactly the operations of the plain formula (the same
// samples on every build); only what is the same for the whole tone is taken out of the loop.
void RenderTone(const Tone& t, int rate, std::vector<float>& mix, Rng& rng) {
    const size_t begin = size_t(std::max(0.0, t.start) * rate);
    const double total = t.duration + t.release;
    const size_t n = size_t(total * rate);
    if (begin >= mix.size()) return;
    const size_t count = std::min(n, mix.size() - begin);
    float* out = mix.data() + begin;
    double phase = 0, lp = 0;
    const double lpAlpha = t.lowpass > 0 ? 1 - std::exp(-kTau * t.lowpass / rate) : 1;
    const bool glide = t.to > 0 && t.duration > 0;
    const double glideRatio = t.to / t.freq;
    const double vibOmega = kTau * t.vibRate;
    const bool steady = !glide && !(t.vibRate > 0);
    const double steadyStep = t.freq / rate;  // f / rate when f stays t.freq
    for (size_t i = 0; i < count; ++i) {
        double time = double(i) / rate;
        if (steady) {
            phase += steadyStep;
        } else {
            double f = t.freq;
            if (glide) f = t.freq * std::pow(glideRatio, std::min(1.0, time / t.duration));
            if (t.vibRate > 0) f *= std::pow(2.0, t.vibDepth * std::sin(vibOmega * time) / 12.0);
            phase += f / rate;
        }
        if (phase >= 1) phase -= std::floor(phase);  // the phase never falls below 0
        double s;
        switch (t.wave) {
            case Wave::Sine: s = std::sin(kTau * phase); break;
            case Wave::Square: s = phase < 0.5 ? 1 : -1; break;
            case Wave::Triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
            case Wave::Saw: s = 2 * phase - 1; break;
            default: s = rng.NextDouble() * 2 - 1; break;
        }
        lp += (s - lp) * lpAlpha;
        double env = 1;
        if (t.attack > 0 && time < t.attack) env = time / t.attack;
        if (time > t.duration) env *= t.release > 0 ? std::max(0.0, 1 - (time - t.duration) / t.release) : 0;
        if (t.decay > 0) env *= std::exp(-time / t.decay);
        out[i] += float(lp * env * t.volume);
    }
}

}  // namespace

double NoteFrequency(const std::string& name) {
    if (name.empty()) return 0;
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, semitones from C
    char l = char(std::toupper(name[0]));
    if (l < 'A' || l > 'G') return 0;
    int semis = base[l - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semis += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= name.size()) return 0;
    int octave = 0;
    bool neg = false;
    if (name[i] == '-') neg = true, ++i;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
        octave = octave * 10 + (name[i] - '0');
    }
    if (neg) octave = -octave;
    int midi = (octave + 1) * 12 + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// A checked description: everything needed to mix its samples, which cannot fail.
struct Plan {
    int rate = 44100;
    std::vector<Tone> tones;
    double length = 0;
    float volume = 0.8f;
    size_t Frames() const { return size_t(length * rate); }
};

std::vector<int16_t> Mix(const Plan& p) {
    std::vector<float> mix(p.Frames(), 0.0f);
    Rng rng(12345);
    for (auto& t : p.tones) RenderTone(t, p.rate, mix, rng);
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    float gain = p.volume;
    if (peak * gain > 1) gain = 1 / peak;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = int16_t(std::clamp(mix[i] * gain, -1.0f, 1.0f) * 32767.0f);
    return out;
}

bool Parse(const json& d, Plan& plan, std::string& error) {
    if (!d.is_object()) {
        error = "a synth description must be a JSON object";
        return false;
    }
    int rate = std::clamp(d.value("sampleRate", 44100), 8000, 96000);
    std::vector<Tone> tones;
    for (const json& j : d.value("tones", json::array())) {
        Tone t;
        if (!ReadEnvelope(j, t, error)) return false;
        if (t.wave != Wave::Noise && !ReadFreq(j.value("freq", json(440)), t.freq)) {
            error = "bad frequency " + j.value("freq", json(nullptr)).dump();
            return false;
        }
        if (j.contains("to") && !ReadFreq(j["to"], t.to)) {
            error = "bad glide target " + j["to"].dump();
            return false;
        }
        t.start = j.value("start", 0.0);
        t.duration = std::max(0.0, j.value("duration", 0.1));
        tones.push_back(t);
    }
    for (const json& m : d.value("melody", json::array())) {
        Tone proto;
        if (!ReadEnvelope(m, proto, error)) return false;
        double beat = 60.0 / std::clamp(m.value("tempo", 120.0), 10.0, 1000.0);
        double at = m.value("start", 0.0);
        std::istringstream notes(m.value("notes", std::string()));
        std::string tok;
        while (notes >> tok) {
            auto colon = tok.find(':');
            std::string pitch = tok.substr(0, colon);
            double len = beat;
            if (colon != std::string::npos) {
                std::string v = tok.substr(colon + 1);
                bool dotted = !v.empty() && v.back() == '.';
                if (dotted) v.pop_back();
                int div = 0;
                for (char c : v) {
                    if (!std::isdigit(static_cast<unsigned char>(c))) {
                        error = "bad note length in \"" + tok + "\"";
                        return false;
                    }
                    div = div * 10 + (c - '0');
                    if (div > 256) break;
                }
                if (div <= 0 || div > 256) {
                    error = "bad note length in \"" + tok + "\"";
                    return false;
                }
                len = beat * 4.0 / div * (dotted ? 1.5 : 1.0);
            }
            if (pitch != "R" && pitch != "r") {
                std::istringstream chord(pitch);
                std::string one;
                while (std::getline(chord, one, '+')) {
                    Tone t = proto;
                    t.freq = NoteFrequency(one);
                    if (t.freq <= 0) {
                        error = "bad note \"" + one + "\"";
                        return false;
                    }
                    t.start = at;
                    t.duration = std::max(0.0, len - proto.release * 0.5);
                    tones.push_back(t);
                }
            }
            at += len;
            if (at > kMaxSeconds) {
                error = "melody longer than " + std::to_string(int(kMaxSeconds)) + " s";
                return false;
            }
        }
    }
    double end = 0;
    for (auto& t : tones) end = std::max(end, t.start + t.duration + t.release);
    double length = d.value("length", end);
    if (!(length > 0) || length > kMaxSeconds) {
        error = "length must be between 0 and " + std::to_string(int(kMaxSeconds)) + " seconds";
        return false;
    }
    plan.rate = rate;
    plan.tones = std::move(tones);
    plan.length = length;
    plan.volume = float(d.value("volume", 0.8));
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> Render(const json& d, std::string& error) {
    Plan plan;
    if (!Parse(d, plan, error)) return nullptr;
    return AudioClip::FromSamples(Mix(plan), 1, plan.rate);
}

std::shared_ptr<AudioClip> RenderOnNeed(const json& d, std::string& error) {
    Plan plan;
    if (!Parse(d, plan, error)) return nullptr;
    const int64_t frames = int64_t(plan.Frames());
    const int rate = plan.rate;
    return AudioClip::OnNeed(frames, 1, rate, [plan = std::move(plan)] { return Mix(plan); });
}

}  // namespace engine::Synth
