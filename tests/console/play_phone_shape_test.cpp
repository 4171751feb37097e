// The game at phone shapes: the 640x960 picture letterboxed whole into a tall
// phone and a tablet, black bars outside it and the game inside.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

#include "tests/console/play_support.h"

namespace {

TEST(PlayPhoneShape, ThePictureFillsTheLetterboxAndOnlyIt) {
    struct Shape {
        int w, h;
        SDL_Rect area;  // where the design space lands
    } shapes[] = {
        {1080, 2520, {0, 450, 1080, 1620}},  // 9:21: bars above and below
        {768, 1024, {42, 0, 683, 1024}},     // 3:4: bars left and right
    };
    const auto dir = console_test::TempDir();
    std::string script = "set STORY_SEE true\nwait 3\nsend ui_manager Btn_Title\nwait 2\n";
    for (const Shape& s : shapes)
        script += "screenshot " + (dir / ("shape_" + std::to_string(s.w) + ".png")).string() + " " +
                  std::to_string(s.w) + " " + std::to_string(s.h) + "\n";
    const play::Played p(script);
    p.ExpectAllOk();
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        SDL_Surface* raw = IMG_Load((dir / ("shape_" + std::to_string(s.w) + ".png")).string().c_str());
        ASSERT_NE(raw, nullptr);
        SDL_Surface* pic = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_EQ(pic->w, s.w);
        ASSERT_EQ(pic->h, s.h);
        auto lit = [&](int x, int y) {
            const auto* px = static_cast<const uint8_t*>(pic->pixels) + y * pic->pitch + x * 4;
            return px[0] + px[1] + px[2] > 0;
        };
        // Every pixel outside the area is black; the area's edges and middle are drawn.
        int bar_lit = 0, area_dark_lines = 0;
        for (int y = 0; y < s.h; y += 3)
            for (int x = 0; x < s.w; x += 3) {
                const bool inside = x >= s.area.x && x < s.area.x + s.area.w && y >= s.area.y && y < s.area.y + s.area.h;
                if (!inside && lit(x, y)) ++bar_lit;
            }
        const int mid_x = s.area.x + s.area.w / 2, mid_y = s.area.y + s.area.h / 2;
        for (int y : {s.area.y + 2, mid_y, s.area.y + s.area.h - 3}) {
            int row_lit = 0;
            for (int x = s.area.x; x < s.area.x + s.area.w; ++x) row_lit += lit(x, y);
            if (row_lit < s.area.w / 2) ++area_dark_lines;
        }
        int column_lit = 0;
        for (int y = s.area.y; y < s.area.y + s.area.h; ++y) column_lit += lit(mid_x, y);
        EXPECT_EQ(bar_lit, 0);
        EXPECT_EQ(area_dark_lines, 0);
        EXPECT_GT(column_lit, s.area.h * 9 / 10);
        SDL_FreeSurface(pic);
    }
}

}  // namespace
