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
constexpr double kMixWhilePlayingAbove = 3.0;  // seconds: longer clips are mixed as they play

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

// Where a tone's rendering stands: its next sample and its running state.
struct ToneCursor {
    size_t i = 0;
    double phase = 0, lp = 0;
};

// The tone's first frame in the mix and how many of its samples fall in a mix of `frames`.
size_t ToneBegin(const Tone& t, int rate) { return size_t(std::max(0.0, t.start) * rate); }
size_t ToneCount(const Tone& t, int rate, size_t frames) {
    const size_t begin = ToneBegin(t, rate);
    const size_t n = size_t((t.duration + t.release) * rate);
    return begin >= frames ? 0 : std::min(n, frames - begin);
}

// Adds the tone's samples from the cursor up to mix frame `to` (exclusive) into `out`, whose
// first element is mix frame `origin`. Every sample is computed with exactly the operations of
// the plain formula (the same samples on every build, whole or in pieces); only what is the same
// for the whole tone is taken out of the loop.
void RenderTone(const Tone& t, int rate, size_t frames, ToneCursor& cur, float* out, size_t origin, size_t to,
                Rng& rng) {
    const size_t begin = ToneBegin(t, rate);
    const size_t count = ToneCount(t, rate, frames);
    if (begin >= to) return;
    const size_t end = std::min(count, to - begin);
    const double lpAlpha = t.lowpass > 0 ? 1 - std::exp(-kTau * t.lowpass / rate) : 1;
    const bool glide = t.to > 0 && t.duration > 0;
    const double glideRatio = t.to / t.freq;
    const double vibOmega = kTau * t.vibRate;
    const bool steady = !glide && !(t.vibRate > 0);
    const double steadyStep = t.freq / rate;  // f / rate when f stays t.freq
    double phase = cur.phase, lp = cur.lp;
    size_t i = cur.i;
    for (; i < end; ++i) {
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
        out[begin + i - origin] += float(lp * env * t.volume);
    }
    cur.i = i;
    cur.phase = phase;
    cur.lp = lp;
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

int16_t ToSample(float v, float gain) { return int16_t(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f); }

std::vector<int16_t> Mix(const Plan& p) {
    const size_t frames = p.Frames();
    std::vector<float> mix(frames, 0.0f);
    Rng rng(12345);
    for (auto& t : p.tones) {
        ToneCursor cur;
        RenderTone(t, p.rate, frames, cur, mix.data(), 0, frames, rng);
    }
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::abs(v));
    float gain = p.volume;
    if (peak * gain > 1) gain = 1 / peak;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = ToSample(mix[i], gain);
    return out;
}

// The most the tone's envelope reaches over its samples [i0, i1), i0 < i1: the product of each
// factor's most over the span (the attack ramp rises, the release and the decay fall), computed
// from the same times as in RenderTone.
double EnvelopeMost(const Tone& t, int rate, size_t i0, size_t i1) {
    const double first = double(i0) / rate, last = double(i1 - 1) / rate;
    double env = 1;
    if (t.attack > 0 && last < t.attack) env = last / t.attack;
    if (first > t.duration) env *= t.release > 0 ? std::max(0.0, 1 - (first - t.duration) / t.release) : 0;
    if (t.decay > 0) env *= std::exp(-first / t.decay);
    return env;
}

// Whether the mix provably never needs scaling down. A tone's sample is at most its volume times its
// envelope (each wave stays within 1, and so does the low-pass of it), so over each span of frames no
// sample's magnitude can exceed the sum, over the tones sounding in the span, of the volume times the
// envelope's most there. When the largest such sum times the volume stays at most 0.999 (the margin
// covers the float rounding of the mix), the gain is the volume, known before mixing.
bool GainKnownBeforeMixing(const Plan& p) {
    constexpr size_t kSpan = 256;  // frames; shorter spans bound decaying notes a little more tightly
    const size_t frames = p.Frames();
    std::vector<double> most((frames + kSpan - 1) / kSpan, 0.0);
    for (const auto& t : p.tones) {
        const size_t begin = ToneBegin(t, p.rate), end = begin + ToneCount(t, p.rate, frames);
        for (size_t at = begin; at < end;) {
            const size_t span = at / kSpan, next = std::min((span + 1) * kSpan, end);
            most[span] += std::abs(t.volume) * EnvelopeMost(t, p.rate, at - begin, next - begin);
            at = next;
        }
    }
    const double top = most.empty() ? 0 : *std::max_element(most.begin(), most.end());
    return top * double(p.volume) <= 0.999;
}

// Mixes a plan a piece at a time, the samples exactly those of Mix: the tones are added in the same
// order at every frame and each noise tone draws the same numbers (the draws of the noise tones
// before it are skipped when the reader starts).
class PlanReader : public ClipReader {
public:
    explicit PlanReader(std::shared_ptr<const Plan> plan) : plan_(std::move(plan)), frames_(plan_->Frames()) {
        Rng rng(12345);
        for (const auto& t : plan_->tones) {
            starts_.push_back(rng);
            if (t.wave == Wave::Noise)
                for (size_t n = ToneCount(t, plan_->rate, frames_); n > 0; --n) rng.NextDouble();
        }
        Seek(0);
    }
    int64_t Read(int16_t* out, int64_t want) override {
        const size_t n = size_t(std::clamp<int64_t>(want, 0, int64_t(frames_ - pos_)));
        if (n == 0) return 0;
        mix_.assign(n, 0.0f);
        for (size_t k = 0; k < plan_->tones.size(); ++k)
            RenderTone(plan_->tones[k], plan_->rate, frames_, cursors_[k], mix_.data(), pos_, pos_ + n, rngs_[k]);
        for (size_t i = 0; i < n; ++i) out[i] = ToSample(mix_[i], plan_->volume);
        pos_ += n;
        return int64_t(n);
    }
    void Seek(int64_t frame) override {
        cursors_.assign(plan_->tones.size(), ToneCursor{});
        rngs_ = starts_;
        pos_ = 0;
        // The tones' running state at a frame is known only by mixing up to it.
        std::vector<int16_t> skip(4096);
        for (int64_t left = std::clamp<int64_t>(frame, 0, int64_t(frames_)); left > 0;)
            left -= Read(skip.data(), std::min<int64_t>(left, int64_t(skip.size())));
    }

private:
    std::shared_ptr<const Plan> plan_;
    size_t frames_;
    std::vector<Rng> starts_, rngs_;
    std::vector<ToneCursor> cursors_;
    std::vector<float> mix_;
    size_t pos_ = 0;
};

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
    Plan parsed;
    if (!Parse(d, parsed, error)) return nullptr;
    auto plan = std::make_shared<const Plan>(std::move(parsed));
    const int64_t frames = int64_t(plan->Frames());
    std::function<std::unique_ptr<ClipReader>()> reader;
    if (frames >= int64_t(kMixWhilePlayingAbove * plan->rate) && GainKnownBeforeMixing(*plan))
        reader = [plan] { return std::make_unique<PlanReader>(plan); };
    return AudioClip::OnNeed(frames, 1, plan->rate, [plan] { return Mix(*plan); }, std::move(reader));
}

}  // namespace engine::Synth
