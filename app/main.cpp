// toseong [--console] [--prefs FILE] [--seed N] [--setting KEY=VALUE ...]
// The window by default; --console runs the same game headless, driven by
// commands on standard input (app/console.h).
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/console.h"
#include "app/game_app.h"
#include "app/window_loop.h"
#include "core/game_settings.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/audio_sdl.h"
#include "platform/browser_sdl.h"
#include "platform/http_curl.h"
#include "platform/pref_store_sqlite.h"

namespace {

struct Options {
    bool console = false;
    std::string prefs;  // empty: default file (window) or memory (console)
    uint64_t seed = 0;
    bool seeded = false;
    std::vector<std::string> settings;  // --setting KEY=VALUE, in order
};

bool ParseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--console") {
            o.console = true;
        } else if (a == "--prefs" && i + 1 < argc) {
            o.prefs = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            try {
                o.seed = std::stoull(argv[++i]);
                o.seeded = true;
            } catch (...) {
                std::cerr << "toseong: --seed needs a whole number\n";
                return false;
            }
        } else if (a == "--setting" && i + 1 < argc) {
            o.settings.push_back(argv[++i]);
        } else {
            std::cerr << "usage: toseong [--console] [--prefs FILE] [--seed N] [--setting KEY=VALUE ...]\n";
            return false;
        }
    }
    return true;
}

std::unique_ptr<eng::PrefStore> OpenStore(const Options& o) {
    if (o.console && o.prefs.empty()) return std::make_unique<eng::MemoryPrefStore>();
    if (o.prefs.empty()) return std::make_unique<platform::SqlitePrefStore>(platform::SqlitePrefStore::DefaultPath());
    return std::make_unique<platform::SqlitePrefStore>(o.prefs);
}

uint64_t TimeSeed() {
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseArgs(argc, argv, o)) return 2;
    // The settings with their overrides are checked before anything starts.
    try {
        SetSettingOverrides(o.settings);
        InstallGameSettings(LoadSettings(DefaultSettingsPath()));
    } catch (const SettingsError& e) {
        std::cerr << "toseong: " << e.what() << "\n";
        return 1;
    }
    std::unique_ptr<eng::PrefStore> store = OpenStore(o);

    if (o.console) {
        // The console hears nothing: a recording device answers `sounds`.
        plat::NullAudio silent(plat::LoadSoundCatalog(plat::DefaultSoundDir()));
        eng::RecordingAudio audio(&silent);
        auto clock = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
        eng::SetClock(clock);
        GameApp app({store.get(), &audio, clock.get(), o.seeded ? o.seed : 1, &audio});
        Console console(app);
        return console.Run(std::cin, std::cout);
    }

    std::unique_ptr<eng::AudioDevice> device = plat::OpenAudio();
    plat::CurlHttpClient http;
    plat::SdlBrowser browser;
    eng::InstallHttp(&http);
    eng::InstallBrowser(&browser);
    struct Uninstall {
        ~Uninstall() {
            eng::InstallHttp(nullptr);
            eng::InstallBrowser(nullptr);
        }
    } uninstall;
    eng::RecordingAudio audio(device.get());
    GameApp app({store.get(), &audio, &eng::CurrentClock(), o.seeded ? o.seed : TimeSeed(), &audio});
    return RunWindow(app);
}
