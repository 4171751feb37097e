// The daily check-in asks a date server that takes the connection and never
// answers: opening the popup and every frame after must stay quick, since
// the request waits on the client's own thread.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "core/game_settings.h"
#include "core/settings.h"
#include "engine/game_loop.h"
#include "engine/http.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "platform/http_curl.h"
#include "rewards/day_check.h"
#include "rewards/register.h"

namespace {

// Listens on 127.0.0.1 and never accepts: connections wait in the backlog.
struct SilentPort {
    SilentPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        bind(fd, reinterpret_cast<sockaddr*>(&a), len);
        listen(fd, 64);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentPort() { close(fd); }
    int fd = -1, port = 0;
};

// One frame per iteration; the popup is closed and shown again every 30
// frames, so a new request starts while older ones still hang.
void BM_DailyCheckFrameWhileServerSilent(benchmark::State& state) {
    SilentPort silent;
    Settings s = GameSettings();
    const Settings before = s;
    s.date_server_url = "http://127.0.0.1:" + std::to_string(silent.port) + "/";
    InstallGameSettings(s);
    RegisterRewardsBehaviours();
    {
        plat::CurlHttpClient http;
        eng::InstallHttp(&http);
        eng::Scene scene("GameScene");
        eng::Layout::FromText(R"({"nodes": [{"name": "ChulCheckPop", "space": "canvas", "active": false,
                                 "behaviours": ["DayCheck"]}]})")
            ->BuildInto(scene);
        scene.Start();
        eng::Node* pop = scene.Find("ChulCheckPop");
        eng::GameLoop loop;
        double worst = 0;
        long frame = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            if (frame++ % 30 == 0) {
                pop->SetActive(false);
                pop->SetActive(true);
            }
            loop.Step(1.0f / 60);
            eng::TheHttp().Poll();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
        }
        state.counters["worst_frame_ms"] = worst;
        if (pop->Get<DayCheck>() && !pop->Get<DayCheck>()->INTERNET_LOADING)
            state.SkipWithError("the request should still be waiting");
        if (worst > 1.0) state.SkipWithError("a frame waited for the date server");
        eng::InstallHttp(nullptr);
    }
    InstallGameSettings(before);
}
BENCHMARK(BM_DailyCheckFrameWhileServerSilent)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
