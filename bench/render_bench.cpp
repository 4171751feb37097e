// A heavy game frame drawn offscreen with SDL's software renderer at
// 640x960: full-screen backdrop layers, ~150 sprites (some rotated, some
// filled), 20 outlined HUD texts. Target: <= 8 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/scene.h"
#include "platform/renderer.h"

namespace {

// Writes seven small SVG pictures into a temporary folder and returns its path, so the benchmark
// needs no art from the game. The file stems are the sprite names HeavyFrame gives to Add; a new
// sprite there needs a file here.
std::string BenchArtDir() {
    namespace fs = std::filesystem;
    // The process id in the name keeps two benchmark processes running at once out of each other's
    // folder. Removal takes an error code because an exception leaving a destructor would end the
    // program.
    struct Folder {
        fs::path root = fs::temp_directory_path() / ("toseong-render-bench-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    };
    // Static, so the pictures stay on disk until the process exits. A second call rewrites the
    // same files in the same folder.
    static Folder folder;
    fs::path dir = folder.root / "art";
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of the statement, so each picture is
    // flushed before the path is returned.
    auto write = [&](const char* name, const std::string& body) { std::ofstream(dir / name) << body; };
    const std::string head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg";
    write("sky.svg", head + R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#E8A84C"/><stop offset="1" stop-color="#B8732C"/></linearGradient></defs><rect width="100" height="100" fill="url(#g)"/><path d="M-10 40 Q50 10 110 40" stroke="#F5E3B8" stroke-width="3" fill="none" opacity="0.6"/></svg>)svg");
    write("ground.svg", head + R"svg(<rect width="100" height="100" fill="#9C6B3C"/><circle cx="20" cy="30" r="4" fill="#7A5230"/><circle cx="70" cy="60" r="6" fill="#7A5230"/><path d="M10 80 L30 70 L45 85" stroke="#5E3E22" stroke-width="2" fill="none"/></svg>)svg");
    write("coin.svg", head + R"svg(<circle cx="50" cy="50" r="46" fill="#FFC83D" stroke="#B07A12" stroke-width="6"/><circle cx="50" cy="50" r="28" fill="none" stroke="#B07A12" stroke-width="4"/></svg>)svg");
    write("panel.svg", head + R"svg(<rect x="2" y="2" width="96" height="96" rx="14" fill="#2B2140" fill-opacity="0.85" stroke="#FFD86B" stroke-width="3"/></svg>)svg");
    write("pebble.svg", head + R"svg(<ellipse cx="50" cy="55" rx="45" ry="35" fill="#6E4A2A" stroke="#4A3018" stroke-width="4"/></svg>)svg");
    write("miner.svg", head + R"svg(<circle cx="50" cy="30" r="24" fill="#F2C9A0" stroke="#A0764F" stroke-width="3"/><rect x="28" y="52" width="44" height="44" rx="10" fill="#3D6FB5" stroke="#27497A" stroke-width="3"/><circle cx="42" cy="28" r="4" fill="#3A2A1A"/><circle cx="58" cy="28" r="4" fill="#3A2A1A"/></svg>)svg");
    write("gauge.svg", head + R"svg(<rect x="0" y="20" width="100" height="60" rx="20" fill="#E84A4A"/></svg>)svg");
    return dir.string();
}

// The parent takes ownership of the node; the returned pointer is only for setting further fields
// and must not outlive the scene.
eng::Node* Add(eng::Node& parent, const char* sprite, float x, float y, float w, float h) {
    auto n = std::make_unique<eng::Node>(sprite);
    n->sprite = sprite;
    n->pos = {x, y, 0};
    n->size = {w, h};
    return parent.AddChild(std::move(n));
}

eng::Node* AddText(eng::Node& parent, const std::string& text, float x, float y, float size) {
    auto n = std::make_unique<eng::Node>("txt");
    n->text = text;
    n->font_size = size;
    n->pos = {x, y, 0};
    n->outline = {40, 20, 10, 255};
    return parent.AddChild(std::move(n));
}

// Builds the whole scene once, so building it is not part of the timed loops. The world gets 118
// sprites and the canvas 33, 151 together, plus 20 texts. The counters point at nodes the scene
// owns.
struct HeavyFrame {
    eng::Scene scene{"bench"};
    std::vector<eng::Node*> counters;

    HeavyFrame() {
        eng::Node& w = scene.world();
        Add(w, "sky", 0, 300, 640, 960);                              // backdrop
        // The pieces are 220 high but only 200 apart, so neighbours overlap by 20 and leave no
        // gap.
        for (int i = 0; i < 6; ++i) Add(w, "ground", 0, -200.0f * i, 640, 220);  // ground pieces
        // The remainders scatter the pebbles the same way on every run, which keeps timings
        // comparable. Pebble 21 lands at x -300 + 177 = -123 and y -400 + 413 = 13, sized 30 by
        // 25, turned by 147. Only multiples of three are turned.
        for (int i = 0; i < 80; ++i)                                   // pebbles and debris
            Add(w, "pebble", -300.0f + (i * 37) % 600, -400.0f + (i * 53) % 700, 24.0f + i % 5 * 6, 20.0f + i % 4 * 5)
                ->rotation = float(i % 3 == 0 ? i * 7 : 0);
        Add(w, "miner", 0, 0, 180, 220);
        for (int i = 0; i < 30; ++i) Add(w, "coin", -250.0f + i * 17, 200.0f + (i % 6) * 30, 40, 40);

        eng::Node& c = scene.canvas();
        Add(c, "panel", 0, 430, 640, 100);                              // top bar
        Add(c, "panel", 0, -430, 640, 100);                             // bottom bar
        for (int i = 0; i < 8; ++i) Add(c, "panel", -280.0f + i * 80, -430, 72, 72);   // menu icons
        for (int i = 0; i < 6; ++i) Add(c, "coin", -280.0f + i * 110, 430, 48, 48);    // counters
        auto* hp = Add(c, "gauge", -160, 360, 280, 30);
        hp->fill_method = eng::FillMethod::Horizontal;
        hp->fill = 0.62f;
        auto* ox = Add(c, "gauge", 160, 360, 280, 30);
        ox->fill_method = eng::FillMethod::Horizontal;
        ox->fill = 0.4f;
        ox->color = {45, 140, 255, 255};
        auto* star = Add(c, "coin", 250, 300, 80, 80);
        star->fill_method = eng::FillMethod::Radial;
        star->fill = 0.66f;
        // Integer division makes two rows of seven: number 9 sits in column 2 of the second row,
        // at x -90, y 170.
        for (int i = 0; i < 14; ++i) Add(c, "panel", -250.0f + (i % 7) * 80, 250.0f - (i / 7) * 80, 60, 60);

        const char* labels[] = {"업그레이드", "도감", "제작소", "광고", "정보", "뽑기", "ON", "OFF"};
        for (int i = 0; i < 8; ++i) AddText(c, labels[i], -280.0f + i * 80, -455, 18)->bold = false;
        // Kept so that the changing-counter benchmark can rewrite the first of them between
        // frames.
        for (int i = 0; i < 6; ++i) counters.push_back(AddText(c, "1,234,567", -230.0f + i * 110, 430, 28));
        AddText(c, "첫번재 축복: 100m부근", 0, 320, 24);
        AddText(c, "<color=#FFC83D>+12,345</color> 코인", 0, 100, 30);
        AddText(c, "10:0", 250, 250, 22);
        AddText(c, "별을 사용하세요", 0, -300, 26);
        AddText(c, "12m", 0, 380, 30);
        auto* line = AddText(c, "투자자로부터  메시지가 도착했어요", 0, -200, 24);
        line->wrap = 400;
    }
};

// Draws an unchanged scene over and over, which gives the steady cost of a frame once everything
// is loaded.
void BM_HeavyFrame(benchmark::State& state) {
    static const std::string art = BenchArtDir();
    HeavyFrame frame;
    plat::OffscreenTarget target(640, 960, art);
    target.Draw(frame.scene);  // warm the caches
    for (auto _ : state) {
        target.Draw(frame.scene);
        // Makes the compiler treat memory as read here, so the drawing's writes cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
    // Taken from the last frame drawn; a count far from 151 sprites or 20 texts shows that the
    // timing covers a different load.
    state.counters["sprites"] = target.renderer().last_stats().sprites;
    state.counters["texts"] = target.renderer().last_stats().texts;
}
BENCHMARK(BM_HeavyFrame)->Unit(benchmark::kMillisecond);

// The same frame with the coin counter and the camera changing every frame.
void BM_HeavyFrameChangingCounter(benchmark::State& state) {
    // This static is separate from the one in BM_HeavyFrame, but both hold the same folder path,
    // so either benchmark can run alone or first.
    static const std::string art = BenchArtDir();
    HeavyFrame frame;
    plat::OffscreenTarget target(640, 960, art);
    target.Draw(frame.scene);
    long coins = 1000;
    std::string text;
    for (auto _ : state) {
        // Counts up from 1000, so every frame brings a string the previous one did not show.
        text = std::to_string(coins++);
        frame.counters[0]->text = text;
        frame.scene.camera.pos.y -= 0.5f;
        target.Draw(frame.scene);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HeavyFrameChangingCounter)->Unit(benchmark::kMillisecond);

}  // namespace
