/*
 * Builds clips from raw samples, WAV bytes, Ogg Vorbis files or a function that makes the samples
 * later, and encodes clips back to Ogg Vorbis. Decoded samples end up as interleaved 16-bit values
 * in one vector, while a long Ogg clip keeps only its file name and length. Decoders return null
 * and set the error text on bad input. Samples() is the common way to the data, and it runs a
 * postponed maker under a lock.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace audio_detail {
void ReleaseBuffer(unsigned id, uint32_t generation);
}

// The generation goes along with the id because a buffer belongs to the device opening that made
// it; after a reopen the same number may name another clip's buffer.
AudioClip::~AudioClip() {
    if (alBuffer) audio_detail::ReleaseBuffer(alBuffer, alGeneration);
}

// Any channel count but 2 is stored as 1 and a rate below 1000 is raised to 1000; the samples
// themselves are not converted.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<int16_t> s, int ch, int rate, const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->samples_ = std::move(s);
    c->channels = ch == 2 ? 2 : 1;
    c->sampleRate = std::max(1000, rate);
    c->name = name;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::OnNeed(int64_t frames, int ch, int rate, std::function<std::vector<int16_t>()> make,
                                             std::function<std::unique_ptr<ClipReader>()> reader) {
    auto c = FromSamples({}, ch, rate);
    c->openReader_ = std::move(reader);
    c->onNeed_ = true;
    c->onNeedFrames_ = std::max<int64_t>(0, frames);
    c->make_ = std::move(make);
    return c;
}

// make_ doubles as the mark that the samples are still to be made. Once it is cleared samples_ no
// longer changes, so the returned reference can be read after the lock is gone. If the maker
// throws, make_ stays set and the next call tries again.
const std::vector<int16_t>& AudioClip::Samples() const {
    if (onNeed_) {
        std::lock_guard<std::mutex> lock(makeLock_);
        if (make_) {
            samples_ = make_();
            // Cuts or pads with silence so that Frames() stays true: 100 stereo frames always give
            // 200 values.
            samples_.resize(size_t(onNeedFrames_) * size_t(channels));  // exactly the length told before
            make_ = nullptr;
        }
    }
    return samples_;
}

// Takes the same lock as Samples(), so it waits if another thread is making the samples at that
// moment.
bool AudioClip::SamplesMade() const {
    if (!onNeed_) return true;
    std::lock_guard<std::mutex> lock(makeLock_);
    return !make_;
}

// ---- WAV: every chunk length is checked against the bytes that remain ----

std::shared_ptr<AudioClip> DecodeWav(const std::vector<uint8_t>& b, std::string& error) {
    // Values are put together byte by byte as little-endian, whatever the host's order. Neither
    // helper checks bounds, so callers must know that the bytes exist.
    auto u16 = [&](size_t o) { return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8; };
    auto u32 = [&](size_t o) { return u16(o) | u16(o + 2) << 16; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    size_t pos = 12;
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    while (pos + 8 <= b.size()) {
        uint32_t size = u32(pos + 4);
        size_t body = pos + 8;
        // Compares with the bytes left instead of adding to body, so a huge size cannot wrap
        // around. The loop condition keeps the subtraction from going below zero.
        if (size > b.size() - body) {
            error = "chunk runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            if (size < 16) {
                error = "format chunk too short";
                return nullptr;
            }
            format = int(u16(body));
            channels = int(u16(body + 2));
            rate = int(u32(body + 4));
            bits = int(u16(body + 14));
            // The sub-format identifier starts at byte 24 and its first two bytes hold the plain
            // format number, hence the minimum of 26 bytes.
            if (format == 0xFFFE && size >= 26) format = int(u16(body + 24));  // extensible: the sub-format
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // Only noted here and decoded after the loop, so the format chunk may come later in
            // the file.
            data = &b[body];
            dataSize = size;
        }
        // Chunks are padded to an even length: a 5-byte body at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    if (!data || channels < 1 || channels > 2 || rate < 1000 || rate > 384000) {
        error = "missing or unsupported format or data (mono or stereo PCM expected)";
        return nullptr;
    }
    bool isFloat = format == 3;
    if (!((format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (isFloat && bits == 32))) {
        error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
        return nullptr;
    }
    size_t bytesPer = size_t(bits / 8);
    size_t count = dataSize / bytesPer;
    // Drops an incomplete last frame: 11 bytes of 16-bit stereo hold 5 whole samples, of which 4
    // are kept as 2 frames.
    count -= count % size_t(channels);
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytesPer;
        // 16-bit samples are copied as they are, with no rounding through float.
        if (bits == 16 && !isFloat) {
            out[i] = int16_t(uint16_t(p[0] | p[1] << 8));
            continue;
        }
        float v;
        if (isFloat) {
            float f;
            std::memcpy(&f, p, 4);
            v = f;
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1.
            v = (float(p[0]) - 128.0f) / 128.0f;
        } else if (bits == 16) {
            v = float(int16_t(uint16_t(p[0] | p[1] << 8))) / 32768.0f;
        } else if (bits == 24) {
            // The three bytes go into the top of the word, and the shift back down extends the
            // sign: FF FF FF becomes -1.
            int32_t s = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
            v = float(s) / 8388608.0f;
        } else {
            int32_t s;
            std::memcpy(&s, p, 4);
            v = float(double(s) / 2147483648.0);
        }
        if (!(v == v)) v = 0;  // NaN in float data
        // Float data may go beyond full scale; without the clamp the conversion to 16 bits would
        // overflow.
        v = v < -1 ? -1 : v > 1 ? 1 : v;
        out[i] = int16_t(std::lround(v * 32767.0f));
    }
    return AudioClip::FromSamples(std::move(out), channels, rate);
}

// ---- Ogg Vorbis ----

constexpr double kStreamAbove = 20.0;  // seconds

std::shared_ptr<AudioClip> DecodeOggFile(const std::string& file, std::string& error, bool allowStreaming) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(&vf);
        error = "only mono and stereo Vorbis is supported";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = info->channels;
    clip->sampleRate = int(info->rate);
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    // Strictly above the limit: at 44100 Hz a clip of 882000 frames is decoded whole and one of
    // 882001 is streamed. A total that is not positive means the length is unknown, and the clip
    // is then decoded whole.
    if (allowStreaming && total > 0 && double(total) / double(info->rate) > kStreamAbove) {
        clip->streamFile = file;
        clip->streamFrames = total;
        ov_clear(&vf);
        return clip;
    }
    char buf[16384];
    int section = 0;
    std::vector<int16_t> out;
    if (total > 0) out.reserve(size_t(total) * size_t(info->channels));
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The result is a byte count, 0 at the end
        // and negative on an error; a hole is a gap in the data, and decoding goes on after it.
        long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            if (n == OV_HOLE) continue;
            ov_clear(&vf);
            error = "corrupt Vorbis data";
            return nullptr;
        }
        size_t k = size_t(n) / 2;
        size_t base = out.size();
        out.resize(base + k);
        std::memcpy(&out[base], buf, k * 2);
        // Stops beyond 268435456 samples, which is 512 MiB of memory.
        if (out.size() > (size_t(1) << 28)) {
            ov_clear(&vf);
            error = "clip too long";
            return nullptr;
        }
    }
    ov_clear(&vf);
    clip->samples_ = std::move(out);
    return clip;
}

bool WriteOggFile(const AudioClip& clip, const std::string& file, std::string& error, float quality) {
    if (clip.Streamed() || clip.Samples().empty()) {
        error = "nothing to encode";
        return false;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, clip.channels, clip.sampleRate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(out);
        error = "the encoder refused the format";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    // The three header packets must come first, and flushing them right away makes the audio start
    // on a fresh page, as the format requires.
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    bool ok = true;
    // Once a write has failed, ok stays false and later pages are skipped.
    auto write = [&](const ogg_page& p) {
        ok = ok && std::fwrite(p.header, 1, size_t(p.header_len), out) == size_t(p.header_len) &&
             std::fwrite(p.body, 1, size_t(p.body_len), out) == size_t(p.body_len);
    };
    while (ogg_stream_flush(&os, &og)) write(og);
    const auto& samples = clip.Samples();
    const int64_t frames = clip.Frames();
    const int64_t chunk = 4096;
    // Runs one pass beyond the samples, because the encoder learns of the end through a count of
    // 0: 10000 frames go in as 4096, 4096, 1808 and then 0.
    for (int64_t at = 0;; at += chunk) {
        int64_t n = std::min(chunk, frames - at);
        if (n <= 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (int64_t i = 0; i < n; ++i)
                for (int c = 0; c < clip.channels; ++c)
                    buf[c][i] = samples[size_t((at + i) * clip.channels + c)] / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
        }
        // The encoder buffers its input, so a chunk may yield no block or several; all that are
        // ready are drained before more is fed in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) write(og);
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&os, &og)) write(og);
    ogg_stream_clear(&os);
    // The block and the encoder state refer to vi, so vi is cleared last.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing comes first in the expression so that it happens even after a failed write; it can
    // also reveal an error in data still buffered.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) error = "writing " + file + " failed";
    return ok;
}

}  // namespace engine
