// The OpenAL Soft device behind the audio module (module-internal).
//
// Headless, and whenever no output device opens, the device is a loopback device
// (ALC_SOFT_loopback) that the frame renders into a scratch buffer: exactly the
// frame's delta of samples after every frame, thrown away, so that every source's
// state and time follow the frame clock (frames in which no source plays mix nothing).
// A window uses the default output device.
#pragma once

#include <cstdint>

namespace engine {
class AudioClip;
}

namespace engine::audio_detail {

// Opens the device (loopback when `loopback`); false when even a loopback device
// cannot be made (then sources keep their state on a virtual clock).
bool Open(bool loopback);
bool IsOpen();
bool IsLoopback();
// At shutdown, once every source has stopped.
void Close();
uint32_t Generation();
// Loopback: renders `seconds` of output (the fraction carries to the next call), or
// nothing while no source plays (the mix would be silence). An output device is paused
// while no source plays and resumed when one does.
void Render(double seconds);
void SetListenerGain(float gain);
// Loopback only: the loudest sample of the last render (0..1).
float LastPeak();

// The clip's whole-sample buffer (made at first use); 0 for streamed clips.
unsigned BufferFor(const AudioClip& clip);
// A source from the device's pool (0 when none is free).
unsigned AcquireSource();
void ReleaseSource(unsigned source);
void ReleaseBuffer(unsigned id, uint32_t generation);

}  // namespace engine::audio_detail
