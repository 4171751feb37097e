#pragma once
// How much room a node's text takes when drawn at its font size, one unit a
// pixel, for the tests that check texts stay inside their plates.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/node.h"
#include "platform/font.h"

// Widest line and height of all its lines.
struct Extent {
    int w = 0, h = 0;
};

inline Extent Measure(plat::FontLibrary& fonts, const eng::Node& n) {
    TTF_Font* f = fonts.Get(n.bold ? plat::FontFace::Bold : plat::FontFace::Regular, int(n.font_size));
    Extent e;
    std::istringstream lines(n.text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, line.c_str(), &w, &h);
        if (n.outline.a > 0) w += 4;  // two units of outline on each side
        e.w = std::max(e.w, w);
        ++count;
    }
    e.h = count * TTF_FontLineSkip(f);
    return e;
}
