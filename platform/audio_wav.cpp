/*
 * Turns float samples into a 44-byte header followed by 16-bit values, sending each number through
 * one helper that fixes the byte order.
 */
#include "platform/audio_wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace plat {
namespace {

// Low byte first, whatever the host's order: 0x1234 with bytes = 2 goes out as 34, 12.
void Put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const std::string& path, const Samples& samples, int sample_rate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte preamble: 44 - 8 = 36.
    Put(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);               // fmt chunk size
    Put(out, 1, 2);                // PCM
    Put(out, 1, 2);                // mono
    Put(out, static_cast<uint32_t>(sample_rate), 4);
    Put(out, static_cast<uint32_t>(sample_rate * 2), 4);
    Put(out, 2, 2);                // bytes per frame
    Put(out, 16, 2);               // bits per sample
    out.write("data", 4);
    Put(out, data_bytes, 4);
    for (float x : samples) {
        // Clamping first keeps the cast in range: 1.5 becomes 32767, -1 becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace plat
