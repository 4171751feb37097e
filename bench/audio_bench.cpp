// What sound costs: loading the recipes at start-up, rendering the tunes on
// the worker, and one audio callback's worth of mixing.
#include <benchmark/benchmark.h>

#include "platform/audio_library.h"
#include "platform/audio_mixer.h"
#include "platform/synth.h"
#include "platform/synth_music.h"

namespace {

const std::string& SoundDir() {
    static const std::string dir = plat::DefaultSoundDir();
    return dir;
}

// On the main thread before the first frame: parse and catalogue, no rendering.
void BM_AudioReadRecipes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::LoadSoundRecipes(SoundDir() + "/sounds.json"));
        benchmark::DoNotOptimize(plat::LoadMusicRecipes(SoundDir() + "/music.json"));
    }
}
BENCHMARK(BM_AudioReadRecipes)->Unit(benchmark::kMillisecond);

void BM_AudioRenderAllEffects(benchmark::State& state) {
    const auto recipes = plat::LoadSoundRecipes(SoundDir() + "/sounds.json");
    for (auto _ : state)
        for (const auto& r : recipes) benchmark::DoNotOptimize(plat::Render(r));
}
BENCHMARK(BM_AudioRenderAllEffects)->Unit(benchmark::kMillisecond);

void BM_AudioRenderTune(benchmark::State& state) {
    const auto tunes = plat::LoadMusicRecipes(SoundDir() + "/music.json");
    const auto& tune = tunes.at(static_cast<size_t>(state.range(0)));
    state.SetLabel(tune.name);
    for (auto _ : state) benchmark::DoNotOptimize(plat::RenderMusic(tune));
}
BENCHMARK(BM_AudioRenderTune)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One 512-frame callback with the mixer full and music on: must be far
// below the 11.6 ms the buffer lasts.
void BM_AudioMixCallback(benchmark::State& state) {
    const auto voices = static_cast<size_t>(state.range(0));
    plat::Mixer mixer(voices);
    const auto clip = std::make_shared<const plat::Samples>(plat::kSampleRate, 0.01f);
    for (size_t i = 0; i < voices; ++i) mixer.Play(clip, 1.0f + 0.1f * static_cast<float>(i), true);
    mixer.PlayMusic(clip, 0.0f);
    std::vector<float> out(512);
    for (auto _ : state) {
        mixer.Mix(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AudioMixCallback)->Arg(1)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
