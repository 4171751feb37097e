/*
 * Connects the sound library and the mixer to an SDL output device. Three threads meet here:
 * callers, the render worker and SDL's audio thread. The mixer is touched only under the device
 * lock, and the wanted tune only under music_mutex_; where both are needed, music_mutex_ is taken
 * first. OpenAudio loads the recipes, tries Start and falls back to NullAudio.
 */
#include "platform/audio_sdl.h"

#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/audio_null.h"

namespace plat {
namespace {

// Without a sound card, ALSA prints a screenful of its own complaints while
// SDL probes it; our one line after the probe says all that matters.
class QuietStderr {
public:
    QuietStderr() {
#if defined(__unix__)
        // Sends text already buffered to the real stderr before the descriptor is switched.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        // Without a saved copy there would be no way back, so stderr is then left as it is.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

bool SdlAudio::Start() {
    // Lasts until Start returns, so the message OpenAudio prints on failure is visible again.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    // Float samples in one channel are what Mixer writes; Callback casts the stream on the
    // strength of this.
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Everything is rendered ahead on a worker; a sound asked for before the
    // worker reaches it is rendered by the caller instead.
    renderer_ = std::thread(
        [this] { library_->RenderAll(quitting_, [this](const std::string& t) { TuneReady(t); }); });
    // SDL opens a device paused; the callback runs from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudio::~SdlAudio() {
    // The worker is stopped before the device is closed, since TuneReady may still lock the device
    // and start a tune. Closing it then ends the callbacks before mixer_ is destroyed.
    quitting_ = true;
    if (renderer_.joinable()) renderer_.join();
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL holds the device lock around the callback, so none is taken here. The length comes in
    // bytes: 2048 bytes are 512 floats.
    audio->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

eng::VoiceId SdlAudio::Play(const std::string& name, float pitch, bool loop) {
    // Fetched before locking, because a first use may render the clip and would hold up the audio
    // thread meanwhile.
    Clip clip = library_->Effect(name);
    if (!clip) return eng::kNoVoice;
    Lock lock(device_);
    return mixer_.Play(std::move(clip), pitch, loop);
}

void SdlAudio::Stop(eng::VoiceId voice) {
    Lock lock(device_);
    mixer_.Stop(voice);
}

void SdlAudio::StopAll() {
    Lock lock(device_);
    mixer_.StopAll();
}

bool SdlAudio::IsPlaying(eng::VoiceId voice) const {
    Lock lock(device_);
    return mixer_.IsPlaying(voice);
}

void SdlAudio::PlayMusic(const std::string& name, float fade_in) {
    // Decided before the guard is taken: StopMusic locks the same mutex, which is not recursive.
    if (!library_->HasTune(name)) return StopMusic();
    std::lock_guard guard(music_mutex_);
    wanted_music_ = name;
    wanted_fade_ = fade_in;
    StartWantedMusic();
}

void SdlAudio::StopMusic() {
    std::lock_guard guard(music_mutex_);
    // Forgetting the name also keeps TuneReady from starting the tune later.
    wanted_music_.clear();
    Lock lock(device_);
    mixer_.StopMusic();
}

std::string SdlAudio::CurrentMusic() const {
    std::lock_guard guard(music_mutex_);
    // The tune asked for, which may still be waiting for its clip.
    return wanted_music_;
}

void SdlAudio::SetMusicVolume(float volume) {
    Lock lock(device_);
    mixer_.SetMusicVolume(volume);
}

void SdlAudio::SetEffectVolume(float volume) {
    Lock lock(device_);
    mixer_.SetEffectVolume(volume);
}

// A tune asked for before it is rendered starts as soon as it is.
void SdlAudio::StartWantedMusic() {
    // If the clip is not there yet the mixer is left alone, and TuneReady calls again. The worker
    // keeps the clip before it takes music_mutex_, so a request cannot fall between the two.
    Clip clip = library_->TuneIfReady(wanted_music_);
    if (!clip) return;
    Lock lock(device_);
    mixer_.PlayMusic(std::move(clip), wanted_fade_);
}

void SdlAudio::TuneReady(const std::string& name) {
    std::lock_guard guard(music_mutex_);
    // Compared under the mutex, so a tune replaced or stopped in the meantime is not started.
    if (wanted_music_ == name) StartWantedMusic();
}

std::unique_ptr<eng::AudioDevice> OpenAudio(const std::string& sound_dir) {
    std::unique_ptr<SoundLibrary> library;
    try {
        library = SoundLibrary::Load(sound_dir);
    } catch (const RecipeError& e) {
        std::fprintf(stderr, "audio: %s; playing no sound\n", e.what());
        return std::make_unique<NullAudio>();
    }
    // Copied before the library is moved away, for the silent device below.
    auto catalog = library->Catalog();
    auto audio = std::make_unique<SdlAudio>(std::move(library));
    if (audio->Start()) return audio;
    std::fprintf(stderr, "audio: no output device (%s); playing no sound\n", SDL_GetError());
    return std::make_unique<NullAudio>(std::move(catalog));
}

}  // namespace plat
