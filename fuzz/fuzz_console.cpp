// Console command lines, as a test script or a person types them, on a game
// that has booted and entered the game scene once for the whole run (booting
// per line would take most of the time). The lines of an input, and the
// inputs, follow one another on the same game, as they do in a script; a game
// asked to quit is booted anew, and must boot as the first one did.
//
// Lines that would write files (screenshot) are skipped, and waits, frames and
// taps are kept short so that a run tries many lines, not a few long ones.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/console.h"
#include "app/game_app.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"

namespace {

const char* const kBoot[] = {"set STORY_SEE true", "wait 2", "press title_bg", "wait 0.6"};

struct Game {
    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    std::shared_ptr<eng::ManualClock> clock =
        std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
    std::unique_ptr<GameApp> app;
    std::unique_ptr<Console> console;

    Game() {
        eng::SetClock(clock);
        app = std::make_unique<GameApp>(AppServices{&store, &audio, clock.get(), 1, &audio});
        console = std::make_unique<Console>(*app);
        for (const char* line : kBoot)
            if (!console->Execute(line).value("ok", false)) std::abort();
    }
    bool over() const { return console->quit_requested() || app->quit_requested(); }
};

// How much time one fuzzed line may ask for.
bool TooLong(const std::vector<std::string>& w) {
    if (w.size() < 2) return false;
    const double v = std::strtod(w[1].c_str(), nullptr);
    if (w[0] == "wait") return !(v <= 1.0);
    if (w[0] == "frames") return !(v <= 60);
    if (w[0] == "tap") return !(v <= 20);
    return false;
}

// A few lines an input: enough for a short script (open, act, close).
constexpr int kMaxLines = 8;

void RunLine(std::unique_ptr<Game>& game, const std::string& line) {
    const auto words = SplitCommandLine(line);
    if (!words.empty() && (words[0] == "screenshot" || TooLong(words))) return;
    if (!game || game->over()) {
        game.reset();
        game = std::make_unique<Game>();
    }
    const nlohmann::json answer = game->console->Execute(line);
    // Run() prints every answer; invalid UTF-8 in an echoed word is replaced.
    (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!answer.is_null() && !answer.contains("ok")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Game> game;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int n = 0; n < kMaxLines && start <= input.size(); ++n) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        RunLine(game, input.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
