// Every text of the status popup stays inside its plate at the longest values
// it can take: every total at the largest amount the number text names, the
// most boxes a count can hold, every collection full, every chance shown.
#include "tests/progress/status_fixture.h"

#include <SDL2/SDL_ttf.h>

#include <limits>
#include <sstream>
#include <string>

#include "platform/font.h"
#include "tests/progress/text_extent.h"

namespace {

using GV = GameVar;

// The text's ink, from where its alignment puts it, lies inside its own box,
// and that box inside the plate it is drawn on (its parent's picture).
void CheckTexts(plat::FontLibrary& fonts, const eng::Node& root, int& checked) {
    for (const auto& c : root.children()) {
        const eng::Node& n = *c;
        if (n.font_size > 0 && !n.text.empty() && n.active_in_hierarchy()) {
            const Extent e = Measure(fonts, n);
            EXPECT_LE(e.w, n.size.x) << n.Path() << " \"" << n.text << "\" is " << e.w << " wide";
            EXPECT_LE(e.h, n.size.y) << n.Path() << " \"" << n.text << "\" is " << e.h << " high";
            const eng::Node* plate = n.sprite.empty() ? n.parent() : &n;
            if (plate && !plate->sprite.empty() && plate != &n) {
                EXPECT_LE(std::abs(n.pos.x) + n.size.x / 2, plate->size.x / 2) << n.Path() << " leaves its plate";
                EXPECT_LE(std::abs(n.pos.y) + n.size.y / 2, plate->size.y / 2) << n.Path() << " leaves its plate";
            }
            ++checked;
        }
        CheckTexts(fonts, n, checked);
    }
}

TEST_F(StatusFixture, EveryTextHoldsItsLongestValues) {
    plat::FontLibrary fonts;
    const BigInt largest = *BigInt::Parse(std::string(44, '9'));
    GV::TOTAL_EARN_KIM = GV::TOTAL_OX_KIM = GV::TOTAL_POWER_KIM = GV::TOTAL_HP_KIM = GV::TOTAL_RESTORE_KIM = largest;
    GV::YUMUL_OPEN_NUM = std::numeric_limits<int32_t>::max();
    GV::kok_index = 47;
    for (int i = 1; i <= 13; ++i) GV::COSTUME[size_t(i)] = true;
    GV::DRILL_1_1 = GV::DRILL_1_2 = GV::DRILL_1_3 = GV::DRILL_1_4 = true;
    GV::drill_index = 16;
    GV::BISUK_1_DESTROY = GV::BISUK_2_DESTROY = GV::BISUK_3_DESTROY = true;
    GV::YUMUL_RATE = GV::STAR_RATE_1 = GV::STAR_RATE_2 = GV::STAR_RATE_3 = true;
    GV::ancient_rate = 100.0f;  // past the upgrade's limit of about 40.1
    GV::ARTIFACT_SHOW_ON = false;
    Open();
    ASSERT_NE(Text("info_txt").find("9999간9999구9999가"), std::string::npos);
    int checked = 0;
    CheckTexts(fonts, *frame, checked);
    EXPECT_GE(checked, 5);  // the three sheets' texts, the switch and the bag button

    bag_node->SetActive(true);
    Frames(2);
    checked = 0;
    CheckTexts(fonts, *bag_node, checked);
    EXPECT_GE(checked, 2 * Pop_Bag::kSlots);
}

TEST_F(StatusFixture, TheWaitingLineFitsItsPlate) {
    plat::FontLibrary fonts;
    Open();
    int checked = 0;
    CheckTexts(fonts, *frame, checked);
    EXPECT_GE(checked, 3);
}

}  // namespace
