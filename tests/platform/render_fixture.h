#pragma once
// Shared bits of the drawing tests: a folder of tiny SVGs and a scene builder.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/renderer.h"

namespace render_test {

inline std::string MakeArtDir() {
    namespace fs = std::filesystem;
    // One folder per test process, removed when the process ends.
    struct Folder {
        fs::path root = fs::temp_directory_path() / ("toseong-render-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    };
    static Folder folder;
    fs::path dir = folder.root / "art";
    fs::create_directories(dir);
    auto write = [&](const char* name, const char* body) { std::ofstream(dir / name) << body; };
    write("white.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)");
    write("red.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ff0000"/></svg>)");
    write("blue.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#0000ff"/></svg>)");
    // top half red, bottom half blue
    write("top_red.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="5" fill="#ff0000"/><rect y="5" width="10" height="5" fill="#0000ff"/></svg>)");
    // left half red, right half blue
    write("left_red.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/></svg>)");
    write("circle.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#00ff00"/></svg>)");
    return dir.string();
}

inline eng::Node* AddSprite(eng::Node& parent, const std::string& sprite, eng::Vec2 pos, eng::Vec2 size) {
    auto n = std::make_unique<eng::Node>(sprite);
    n->sprite = sprite;
    n->pos = {pos.x, pos.y, 0};
    n->size = size;
    return parent.AddChild(std::move(n));
}

inline eng::Node* AddText(eng::Node& parent, const std::string& text, eng::Vec2 pos, float font_size) {
    auto n = std::make_unique<eng::Node>("text");
    n->text = text;
    n->font_size = font_size;
    n->pos = {pos.x, pos.y, 0};
    return parent.AddChild(std::move(n));
}

// Canvas point to output pixel of a 640x960 output.
inline int ScreenX(float canvas_x) { return int(320 + canvas_x); }
inline int ScreenY(float canvas_y) { return int(480 - canvas_y); }

// How far two pictures drawn of one scene differ.
struct PictureDiff {
    int max = 0;    // largest channel difference
    long over = 0;  // pixels differing by more than 2
};

// Over [x0, x1) x [y0, y1) of two pictures of the same size; the whole picture by default.
inline PictureDiff Compare(const plat::OffscreenTarget& a, const plat::OffscreenTarget& b, int x0 = 0, int y0 = 0,
                           int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = a.width();
    if (y1 < 0) y1 = a.height();
    PictureDiff d;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const eng::Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            const int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.max = std::max(d.max, m);
            if (m > 2) ++d.over;
        }
    return d;
}

}  // namespace render_test
