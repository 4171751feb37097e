// Every text of the collection and the pickaxe card stays inside its plate at
// the longest values it can take: every piece owned and at level 20, the
// largest treasure counts, the longest pickaxe names, the last drill stage.
#include "tests/progress/dogam_fixture.h"

#include <SDL2/SDL_ttf.h>

#include <limits>
#include <sstream>

#include "platform/font.h"
#include "tests/progress/text_extent.h"
#include "progress/equipment.h"

namespace {

using GV = GameVar;

void CheckTexts(plat::FontLibrary& fonts, const eng::Node& root, int& checked) {
    for (const auto& c : root.children()) {
        const eng::Node& n = *c;
        if (n.font_size > 0 && !n.text.empty() && n.size.x > 0 && n.active_in_hierarchy()) {
            const Extent e = Measure(fonts, n);
            EXPECT_LE(e.w, n.size.x + 1) << n.Path() << " \"" << n.text << "\" " << e.w;
            // a line may use the plate's height and a little of the gap around it
            EXPECT_LE(e.h, n.size.y * 1.4f + 4) << n.Path() << " \"" << n.text << "\"";
            ++checked;
        }
        CheckTexts(fonts, n, checked);
    }
}

class DogamTextFit : public DogamFixture {
protected:
    void MaxEverything() {
        GV::kok_index = 47;
        GV::cur_kok_index = 36;  // "플라이 슈퍼액스", the longest name
        for (int i = 1; i <= 13; ++i) GV::COSTUME[size_t(i)] = true;
        for (const Equipment& e : Equipments()) *e.level = kEquipLevelLimit;
        GV::cur_armed_index_tugu = 5;
        GV::cur_armed_index_mask = 6;
        GV::cur_armed_index_sinbal = 13;
        for (int k = 1; k <= 6; ++k) GV::BOMUL[size_t(k)] = std::numeric_limits<int32_t>::max();
        GV::DRILL_1_1 = GV::DRILL_1_2 = GV::DRILL_1_3 = GV::DRILL_1_4 = true;
        GV::drill_index = 16;
    }
};

TEST_F(DogamTextFit, EveryPageHoldsItsLongestValues) {
    plat::FontLibrary fonts;
    MaxEverything();
    int checked = 0;
    for (int page = 0; page < 4; ++page) {
        Open(page);
        CheckTexts(fonts, *frame, checked);
    }
    EXPECT_GT(checked, 13 * 4);  // the equipment rows alone carry four texts each
}

TEST_F(DogamTextFit, PickaxeCardHoldsTheLongestNames) {
    plat::FontLibrary fonts;
    GV::kok_index = 47;
    int checked = 0;
    for (const char* n : {"36", "14", "47", "21"}) {  // the longest names, two-digit numbers
        card_frame->SetActive(true);
        eng::Messages::Send(card_frame, "OtherCall", n);
        CheckTexts(fonts, *card_frame, checked);
        card_frame->SetActive(false);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
