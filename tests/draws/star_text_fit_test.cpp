// Every name a star can show stays inside its plate, in the single reveal
// and in the six smaller ones, at its longest: the largest coin prize, the
// longest equipment and treasure names, the last drill piece.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_var.h"
#include "core/scene_builders.h"
#include "draws/register_stars.h"
#include "draws/star_draw.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "platform/font.h"
#include "platform/text.h"
#include "progress/equipment.h"

namespace {

using GV = GameVar;

// Widest line and total height of a laid-out text; empty text leaves the width at 0.
struct Extent {
    int w = 0, h = 0;
};

// The text as the renderer lays it out, one unit a pixel.
Extent Measure(plat::FontLibrary& fonts, const eng::Node& n, const std::string& text) {
    // The size is cut to a whole number, so a font_size of 28.7 is measured at 28.
    TTF_Font* f = fonts.Get(n.bold ? plat::FontFace::Bold : plat::FontFace::Regular, int(n.font_size));
    // The copy into a std::string supplies the terminating NUL that TTF_SizeUTF8 needs and a
    // string_view need not have. The same function also decides the line breaks below, so wrapping
    // and measuring cannot disagree.
    auto width = [f](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
        return w;
    };
    const auto lines = plat::WrapRuns(plat::ParseColorMarkup(text, n.color), int(n.wrap), width);
    Extent e;
    for (const plat::TextLine& line : lines) {
        std::string s;
        for (const plat::TextRun& r : line) s += r.text;
        // An outline with any alpha adds 4 to the line, so a line of 100 counts as 104. Without
        // the allowance, outlined names could pass here and still spill over.
        e.w = std::max(e.w, width(s) + (n.outline.a > 0 ? 4 : 0));
    }
    // Two lines at a line skip of 30 give 60. The outline is not counted in the height.
    e.h = int(lines.size()) * TTF_FontLineSkip(f);
    return e;
}

std::vector<std::string> NormalNames() {
    // Seventy nines stand for the largest prize; zero, below, covers the other end of the
    // formatter.
    const BigInt most = *BigInt::Parse(std::string(70, '9'));
    return {"<일반아이템>\n코인 " + GV::GetGoldText(most), "<일반아이템>\n코인 " + GV::GetGoldText(BigInt(0)),
            "<일반아이템>\n루비 X8", "<일반아이템>\n레드볼 X1"};
}

std::vector<std::string> AncientNames() {
    std::vector<std::string> out;
    for (const Equipment& e : Equipments()) out.push_back(e.name);
    // Treasures are numbered from 1, so the bound is inclusive.
    for (int k = 1; k <= kTreasureCount; ++k) out.push_back(TreasureName(k));
    for (int piece : {1, 19}) out.push_back(DrillPieceName(piece));
    return out;
}

TEST(StarTextFit, EveryPrizeNameFitsItsPlateInEveryReveal) {
    RegisterStarBehaviours();
    auto layout = eng::Layout::FromFile((AssetDir() / "scene" / "game" / "stars.json").string());
    eng::Node root("root");
    layout->Instantiate("gacha_contents", root);
    plat::FontLibrary fonts;

    // The single reveal comes first, then the six small ones, which nest one level deeper under
    // gacha_6.
    std::vector<eng::Node*> reveals = {root.Find("gacha_contents/gacha_1")};
    for (int k = 1; k <= 6; ++k) reveals.push_back(root.Find("gacha_contents/gacha_6/gacha_" + std::to_string(k)));
    struct Slot {
        const char* path;
        std::vector<std::string> texts;
    };
    const std::vector<Slot> slots = {
        {"item_normal/item_name_txt", NormalNames()},
        {"item_ancient/item_name_txt", AncientNames()},
        {"item_ancient/item_name_title_txt", {"<고대장비>", "<고대드릴>", "<고대보물>"}},
    };
    for (eng::Node* reveal : reveals) {
        ASSERT_NE(reveal, nullptr);
        for (const Slot& s : slots) {
            eng::Node* n = reveal->Find(s.path);
            ASSERT_NE(n, nullptr) << reveal->Path() << "/" << s.path;
            // The plate is a sibling of the text, so their positions share one parent space and
            // can be subtracted directly.
            eng::Node* plate = n->parent()->Find("plate");
            ASSERT_NE(plate, nullptr);
            for (const std::string& t : s.texts) {
                const Extent e = Measure(fonts, *n, t);
                SCOPED_TRACE(reveal->Path() + "/" + s.path + " \"" + t + "\"");
                // The slack is 1 in width and 4 in height: a box 200 wide accepts a measured 201.
                EXPECT_LE(e.w, n->size.x + 1) << e.w;
                EXPECT_LE(e.h, n->size.y + 4) << e.h;
                // and the box itself lies on the plate
                EXPECT_LE(std::abs(n->pos.x - plate->pos.x) + n->size.x / 2, plate->size.x / 2);
                // The distance between the centres plus half the box must stay within half the
                // plate. An offset of 10 with a box 100 high needs a plate at least 120 high.
                EXPECT_LE(std::abs(n->pos.y - plate->pos.y) + n->size.y / 2, plate->size.y / 2);
            }
        }
    }
}

}  // namespace
