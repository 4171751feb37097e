// toseong [--console] [--prefs FILE] [--seed N] [--setting KEY=VALUE ...]
// toseong --simulate ... (app/simulate.h)
// The window by default; --console runs the same game headless, driven by
// commands on standard input (app/console.h).
#include <charconv>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/console.h"
#include "app/game_app.h"
#include "app/shutdown_signal.h"
#include "app/simulate.h"
#include "app/window_loop.h"
#include "core/economy.h"
#include "core/player_choices.h"
#include "core/game_settings.h"
#include "core/settings.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "platform/audio_sdl.h"
#include "platform/browser_sdl.h"
#include "platform/file_source_sdl.h"
#include "platform/http_curl.h"
#include "platform/pref_store_sqlite.h"
#include "platform/save_path.h"

namespace {

struct Options {
    bool console = false;
    std::string prefs;  // empty: default file (window) or memory (console)
    uint64_t seed = 0;
    bool seeded = false;
    std::vector<std::string> settings;  // --setting KEY=VALUE, in order
};

constexpr const char* kUsage = "usage: toseong [--console] [--prefs FILE] [--seed N] [--setting KEY=VALUE ...]";

// Digits only: no sign, no spaces, nothing after, and no more than 64 bits hold.
bool ParseWholeNumber(const std::string& text, uint64_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Says one line on stderr and returns false at the first bad argument.
bool ParseArgs(int argc, char** argv, Options& o) {
    auto bad = [](const std::string& line) {
        std::cerr << "toseong: " << line << "\n";
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--console") {
            o.console = true;
        } else if (a == "--prefs") {
            if (!has_value || !*argv[i + 1] || std::string(argv[i + 1]).rfind("--", 0) == 0)
                return bad("--prefs needs a file path");
            o.prefs = argv[++i];
        } else if (a == "--seed") {
            if (!has_value) return bad("--seed needs a non-negative whole number");
            const std::string v = argv[++i];
            if (!ParseWholeNumber(v, o.seed))
                return bad("--seed needs a non-negative whole number below 2^64, got '" + v + "'");
            o.seeded = true;
        } else if (a == "--setting") {
            if (!has_value) return bad("--setting needs KEY=VALUE");
            o.settings.push_back(argv[++i]);
        } else {
            return bad("unknown argument '" + a + "' (" + kUsage + ")");
        }
    }
    return true;
}

std::unique_ptr<eng::PrefStore> OpenStore(const Options& o) {
    if (o.console && o.prefs.empty()) return std::make_unique<eng::MemoryPrefStore>();
    if (o.prefs.empty()) return std::make_unique<platform::SqlitePrefStore>(plat::SavePath());
    return std::make_unique<platform::SqlitePrefStore>(o.prefs);
}

uint64_t TimeSeed() {
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}


// The hash texts and the service settings: without them no save can be read;
// the economy table: without it no rule can be played.
bool SettingsReadable() {
    try {
        (void)GameSettings();
    } catch (const std::exception& e) {
        const std::string what = e.what();
        const std::string file = DefaultSettingsPath().string();
        // SettingsError already names the file.
        std::cerr << "toseong: settings file " << (what.rfind(file, 0) == 0 ? what : file + ": " + what) << "\n";
        return false;
    }
    // The economy table the settings chose and those of the paces a player
    // may choose, each checked whole before play.
    try {
        ApplyStartingState(Economy());  // before the save is read: a key it lacks starts from the table
        for (const char* p : kPaces) (void)LoadEconomy(p);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "toseong: economy table " << e.what() << "\n";
        return false;
    }
}

// A folder, a device or a pipe in the store's place is refused and left as it is.
bool StorePathUsable(const Options& o) {
    if (o.console && o.prefs.empty()) return true;
    const std::filesystem::path path =
        o.prefs.empty() ? plat::SavePath() : std::filesystem::path(o.prefs);
    const std::string why = platform::SqlitePrefStore::UnusablePathReason(path);
    if (why.empty()) return true;
    std::cerr << "toseong: " << (o.prefs.empty() ? "preference file " : "--prefs ") << path.string() << " " << why
              << "\n";
    return false;
}

int Run(const Options& o) {
    std::unique_ptr<eng::PrefStore> store = OpenStore(o);
    // The daily check asks the real date server, in the window and the console alike.
    plat::CurlHttpClient http;
    eng::InstallHttp(&http);
    struct UninstallHttp {
        ~UninstallHttp() { eng::InstallHttp(nullptr); }
    } uninstall_http;

    if (o.console) {
        // The console hears nothing: a recording device answers `sounds`.
        plat::NullAudio silent(plat::LoadSoundCatalog(plat::DefaultSoundDir()));
        eng::RecordingAudio audio(&silent);
        auto clock = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
        eng::SetClock(clock);
        GameApp app({store.get(), &audio, clock.get(), o.seeded ? o.seed : 1, &audio});
        Console console(app);
        // Nothing else reads standard input: a buffered read skips a huge line quickly.
        std::ios::sync_with_stdio(false);
        const int status = console.Run(std::cin, std::cout);
        // Saves as the window's close does, when the game has started.
        if (ShutdownSignal()) app.OnQuit();
        return status;
    }

    std::unique_ptr<eng::AudioDevice> device = plat::OpenAudio();
    plat::SdlBrowser browser;
    eng::InstallBrowser(&browser);
    struct Uninstall {
        ~Uninstall() { eng::InstallBrowser(nullptr); }
    } uninstall;
    eng::RecordingAudio audio(device.get());
    GameApp app({store.get(), &audio, &eng::CurrentClock(), o.seeded ? o.seed : TimeSeed(), &audio});
    return RunWindow(app);
}

}  // namespace

int main(int argc, char** argv) {
    // The balance simulator has flags of its own (app/simulate.h).
    if (argc > 1 && std::string(argv[1]) == "--simulate") {
        InstallShutdownSignals();
        return SimulateMain(std::vector<std::string>(argv + 2, argv + argc));
    }
    Options o;
    if (!ParseArgs(argc, argv, o)) return 1;
    // Data files through SDL's streams, which also read from inside a phone's app package.
    static plat::SdlFileSource files;  // to the end of the process
    eng::files::Install(&files);
    // The settings with their overrides are checked before anything starts.
    try {
        SetSettingOverrides(o.settings);
    } catch (const SettingsError& e) {
        std::cerr << "toseong: " << e.what() << "\n";
        return 1;
    }
    if (!SettingsReadable() || !StorePathUsable(o)) return 1;
    InstallShutdownSignals();
    try {
        const int status = Run(o);
        // Ended by a signal: the game has saved; tell the parent which one.
        if (const int sig = ShutdownSignal()) return 128 + sig;
        return status;
    } catch (const std::exception& e) {
        std::cerr << "toseong: " << e.what() << "\n";
        return 1;
    }
}
