#include "app/game_app.h"

#include "app/register_all.h"
#include "app/boot.h"
#include "core/away_earnings.h"
#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/scene_builders.h"
#include "engine/clock.h"
#include "engine/game_loop.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/raycast.h"
#include "engine/scenes.h"
#include "shell/sound_manager.h"

namespace {
eng::GameLoop& Loop() {
    static eng::GameLoop loop;
    return loop;
}
}  // namespace

GameApp::GameApp(AppServices services) : services_(services) {
    // The quit request outlives a game: a new game must not end at its first frame.
    eng::GameLoop::ClearQuit();
    ProtectedPrefs::SetStore(services_.store);
    ProtectedPrefs::SetIndexSource([](int lo, int hi) { return eng::Random::Range(lo, hi); });
    // The logo and the title install them again; a save before either must work too.
    InstallHashKeys();
    SoundManager::Install(services_.audio);
    eng::Random::Seed(services_.seed);
    RegisterAllBehaviours();
    RegisterGameScenes();
    RegisterClassWideOperations();
}

GameApp::~GameApp() {
    eng::Scenes::Unload();
    SoundManager::Install(nullptr);
}

void GameApp::Boot() {
    booted_ = true;
    away::Forget();  // a new start looks at the time away afresh
    SetScreenShape(eng::Scenes::screen().w, eng::Scenes::screen().h);  // the settings' insets
    eng::Scenes::LoadNow("Logo");
}

void GameApp::Frame(float real_dt, const FrameInput& input) {
    eng::Input::Feed(input.touches);
    eng::Input::SetBack(input.back);
    Loop().Step(real_dt);
    // Answers of outside requests reach the game on its own thread, once a frame.
    eng::TheHttp().Poll();
    if (eng::GameLoop::QuitRequested()) quit_requested_ = true;
}

void GameApp::OnPause(bool paused) { Loop().NotifyPause(paused); }
void GameApp::OnFocus(bool focused) { Loop().NotifyFocus(focused); }
void GameApp::OnQuit() {
    Loop().NotifyQuit();
    quit_requested_ = true;
}

eng::Scene* GameApp::scene() const { return eng::Scenes::Current(); }

void GameApp::SetScreenShape(float w, float h) {
    eng::Screen s;
    s.w = w;
    s.h = h;
    s.inset_top = float(GameSettings().safe_inset_top);
    s.inset_bottom = float(GameSettings().safe_inset_bottom);
    if (!(eng::Scenes::screen() == s)) eng::Scenes::SetScreen(s);
}

eng::Vec2 GameApp::DigFieldPoint() {
    // The middle of the shaft, below the top bar and above the bottom bar.
    const eng::Screen& s = eng::Scenes::screen();
    return {s.w / 2, s.h / 2 + eng::kDesignHeight * 0.05f};
}

std::optional<eng::Vec2> GameApp::ScreenPointOf(const std::string& name) const {
    eng::Scene* s = scene();
    eng::Node* n = s ? s->Find(name) : nullptr;
    if (!n) return std::nullopt;
    return ScreenPointOf(*n);
}

std::optional<eng::Vec2> GameApp::ScreenPointOf(const eng::Node& n) const {
    eng::Scene* s = scene();
    if (!s) return std::nullopt;
    eng::Vec3 p = n.WorldPos();
    return n.space() == eng::Space::Canvas ? s->CanvasToScreen({p.x, p.y}) : s->WorldToScreen({p.x, p.y});
}
