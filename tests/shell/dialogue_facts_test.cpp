// The story's own lines agree with what the player sees: the store by the
// name on its button, buttons on the side where they are drawn, and no
// promise that the water is near while it is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/dialogue_book.h"
#include "tests/shell/hud_scene_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StoryFacts : public HudSceneFixture {
protected:
    const DialogueBook& book = DialogueBook::Default();
    std::string Line(const std::string& sort) {
        auto place = book.Find(sort);
        EXPECT_TRUE(place.has_value()) << sort;
        return place ? book.LineOf(place->page()) : std::string();
    }
};

TEST_F(StoryFacts, TheStoreIsCalledWhatItsButtonSays) {
    const std::string store = N("menu_store_txt")->text;
    ASSERT_EQ(store, "제작소");
    int naming = 0;
    for (const DialogueScene& s : book.scenes())
        for (const DialoguePage& p : s.pages) {
            const std::string line = book.LineOf(p);
            for (const char* other : {"상점", "가게", "스토어", "매장"})
                EXPECT_FALSE(Has(line, other)) << p.sort << ": " << line;
            naming += Has(line, store);
        }
    EXPECT_GE(naming, 3) << "the three furniture wishes send the miner to the store";
}

struct SideCase {
    const char* sort;
    const char* button;
};

TEST_F(StoryFacts, ButtonsAreOnTheSideTheLinesSay) {
    const std::vector<SideCase> cases{{"bisuk_2", "egg"}, {"bisuk_2_7", "arti_on"}, {"bisuk_3_4", "StarGage"}};
    for (const SideCase& c : cases) {
        const std::string line = Line(c.sort);
        const float x = ScreenPointOf(*N(c.button)).x;
        const char* side = x > eng::kDesignWidth * 0.66f ? "오른쪽" : x < eng::kDesignWidth * 0.33f ? "왼쪽" : "가운데";
        EXPECT_TRUE(Has(line, side)) << c.sort << " sends the player to " << c.button << " drawn at x " << x
                                     << ", but says: " << line;
        for (const char* wrong : {"위쪽", "아래쪽"}) EXPECT_FALSE(Has(line, wrong)) << c.sort << ": " << line;
    }
}

// Every scene the miner can meet before the water: none may say it is close.
TEST_F(StoryFacts, NoLineBeforeTheWaterSaysItIsNear) {
    const std::vector<std::string> after_water{"find_Water", "end", "find_girum", "real_end"};
    for (const DialogueScene& s : book.scenes()) {
        if (std::find(after_water.begin(), after_water.end(), s.stem) != after_water.end()) continue;
        for (const DialoguePage& p : s.pages) {
            const std::string line = book.LineOf(p);
            for (const char* near : {"코앞", "거의 다 왔", "조금만 더", "곧 찾", "바로 밑", "바로 아래"})
                EXPECT_FALSE(Has(line, near)) << p.sort << ": " << line;
        }
    }
}

}  // namespace
