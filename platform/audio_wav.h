#pragma once
// Writes mono samples as a 16-bit PCM WAV file, for listening to the synth.
#include <string>

#include "platform/synth.h"

namespace plat {

// False when the file cannot be written.
bool WriteWav(const std::string& path, const Samples& samples, int sample_rate = kSampleRate);

}  // namespace plat
