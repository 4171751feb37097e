// Renders every sound and tune of the recipe files to WAV files, so that a
// person can listen to them, and prints a line of numbers about each.
//   render_sounds [out_dir] [sound_dir]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio_library.h"
#include "platform/audio_wav.h"
#include "platform/synth.h"
#include "platform/synth_music.h"

namespace {

// Summed in double, so that many small squares are not lost against a large total. An empty sound
// gives 0 instead of dividing by zero. Samples 0.5 and -0.5 give 0.5.
float Rms(const plat::Samples& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Reports a failure and returns false rather than throwing, so the caller can go on with the next
// sound.
bool Write(const std::string& dir, const std::string& name, const plat::Samples& s) {
    const std::string path = dir + "/" + name + ".wav";
    if (!plat::WriteWav(path, s)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-14s %6.3f s  peak %.3f  rms %.3f  -> %s\n", name.c_str(),
                static_cast<double>(s.size()) / plat::kSampleRate, plat::Peak(s), Rms(s),
                path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out_dir = argc > 1 ? argv[1] : "sounds";
    const std::string sound_dir = argc > 2 ? argv[2] : plat::DefaultSoundDir();
    // With an error code the call does not throw. If the folder cannot be made, the writes fail
    // and report it.
    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    try {
        // Write stands before && ok below, so it runs even after an earlier failure; the other
        // order would skip the remaining files.
        bool ok = true;
        for (const auto& r : plat::LoadSoundRecipes(sound_dir + "/sounds.json"))
            ok = Write(out_dir, r.name, plat::Render(r)) && ok;
        for (const auto& t : plat::LoadMusicRecipes(sound_dir + "/music.json"))
            ok = Write(out_dir, t.name, plat::RenderMusic(t)) && ok;
        return ok ? 0 : 1;
    } catch (const plat::RecipeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
