// The star draw played through the console with a fixed seed: one draw and
// six (stars taken, each prize credited as its reveal names it), the
// fallbacks when an item kind is complete, the refusals, a pause and an
// early close in the middle of a reveal, and the drill's introduction.
#include "tests/console/play_support.h"

#include <algorithm>

using nlohmann::json;
using play::Played;

namespace {

constexpr const char* kSeed = "--seed 7";

// Accepts a value given either as a JSON string or as a number. Text that is no number, or does
// not fit an int, makes std::stoi throw and the test fail.
int Int(const json& v) { return v.is_string() ? std::stoi(v.get<std::string>()) : v.get<int>(); }
long long Long(const json& v) { return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<long long>(); }

// What a list of normal-prize texts credits, given the coins a coin prize gives.
struct Credit {
    long long coin = 0;
    int gold = 0, balls = 0, prizes = 0;
};

// Matches whole texts, amount included. With coin_prize 500, the coin text ending in 500 adds 500
// coins and one prize, while one ending in 400 matches no branch, adds nothing and leaves prizes
// one short.
Credit CreditOf(const std::vector<std::string>& texts, long long coin_prize) {
    Credit c;
    for (const std::string& t : texts) {
        if (t == "<일반아이템>\n코인 " + std::to_string(coin_prize)) c.coin += coin_prize;
        else if (t == "<일반아이템>\n루비 X8") c.gold += 8;
        else if (t == "<일반아이템>\n레드볼 X1") c.balls += 1;
        else continue;
        ++c.prizes;
    }
    return c;
}

std::vector<std::string> SixTexts(const Played& p) {
    std::vector<std::string> out;
    for (int k = 1; k <= 6; ++k) out.push_back(p.Text("six_text_" + std::to_string(k)));
    return out;
}

TEST(PlayStars, OneDrawAndSixTakeTheirStarsAndCreditWhatTheyShow) {
    const Played p = Played::File("stars_draws.txt", kSeed);
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("rate"), "고대아이템 확률: 0.0%");
    EXPECT_EQ(p.Field("one", "hit"), "gacha_1_btn");
    // One draw costs 3 stars, as 15 going to 12 in the refusal test shows. The 16 left are exactly
    // the price of the six-draw that follows, which is why star_6 must be 0.
    EXPECT_EQ(p.Value("star_1"), 16);
    EXPECT_EQ(p.Text("gauge_count"), "16");
    EXPECT_EQ(p.Text("top_count"), "16") << "the top bar's counter follows the stars spent";
    EXPECT_FALSE(p.Shown("gauge_hidden"));
    EXPECT_FALSE(p.Shown("buttons_hidden"));

    // The reveal: whole, cracked at 1.5 s, broken in two at 3 s, the button 1.5 s later.
    EXPECT_TRUE(p.Shown("whole"));
    EXPECT_TRUE(p.Shown("cracked"));
    EXPECT_FALSE(p.Shown("whole_gone"));
    EXPECT_EQ(play::WithoutScenery(p.Value("crack_sounds")), json::array({"break"}));
    EXPECT_GT(p.Field("half_up", "pos")[1].get<float>(), 45) << "the top half flies up";
    EXPECT_LT(p.Field("half_down", "pos")[1].get<float>(), -78) << "the bottom half flies down";
    EXPECT_TRUE(p.Shown("one_item"));
    EXPECT_FALSE(p.Shown("one_get_early"));
    EXPECT_TRUE(p.Shown("one_get"));
    for (const char* s : {"star_break", "touch_star"}) EXPECT_TRUE(play::Contains(p.Value("one_sounds"), s)) << s;

    // A coin prize is ten times the earnings read from the run: earnings of 50 would make it 500.
    const long long coin_prize = 10 * Long(p.Value("earn"));
    const Credit one = CreditOf({p.Text("one_text")}, coin_prize);
    // Fatal, because with no recognised prize the choice of message below would fall through to
    // the red ball and add a misleading second failure.
    ASSERT_EQ(one.prizes, 1) << p.Text("one_text");
    const auto one_said = play::TextsOf(p.Value("one_messages"));
    const char* expected_said = one.coin ? "코인 획득" : one.gold ? "루비 획득" : "레드볼 획득";
    EXPECT_NE(std::find(one_said.begin(), one_said.end(), expected_said), one_said.end());

    EXPECT_EQ(p.Field("take", "hit"), "get_btn");
    EXPECT_FALSE(p.Shown("closed"));
    EXPECT_TRUE(p.Shown("gauge_back"));
    EXPECT_EQ(p.Value("stored_after_one"), 16) << "closing saved";
    EXPECT_TRUE(p.Shown("buttons_again"));
    EXPECT_FALSE(p.Shown("no_reveal_left"));

    // Six for 16 stars, 0.5 s apart, the button 3.5 s after the last.
    EXPECT_EQ(p.Value("star_6"), 0);
    EXPECT_TRUE(p.Shown("second_shown"));
    EXPECT_FALSE(p.Shown("third_not_yet"));
    EXPECT_FALSE(p.Shown("six_get_early"));
    EXPECT_TRUE(p.Shown("six_get"));
    EXPECT_FALSE(p.Shown("six_single_get")) << "a six-draw has one button for all";
    const Credit six = CreditOf(SixTexts(p), coin_prize);
    EXPECT_EQ(six.prizes, 6);
    EXPECT_EQ(play::TextsOf(p.Value("six_messages")).size(), 6u);

    // The snapshots bracket both draws, so each difference must equal the single prize plus the
    // six. A prize credited twice, or shown but not credited, makes the two sides differ.
    EXPECT_EQ(Long(p.Value("coin_1")) - Long(p.Value("coin_0")), one.coin + six.coin);
    EXPECT_EQ(Int(p.Value("gold_1")) - Int(p.Value("gold_0")), one.gold + six.gold);
    EXPECT_EQ(Int(p.Value("ball_1")) - Int(p.Value("ball_0")), one.balls + six.balls);
    EXPECT_FALSE(p.Shown("closed_six"));

    // The counter takes the six prizes when the last star opens, not at the first.
    EXPECT_TRUE(p.Shown("first_open"));
    // The displayed text is compared here, not the balance: it must still read as before the draw
    // while stars are opening.
    EXPECT_EQ(p.Text("coin_txt_mid"), p.Text("coin_txt_before"));
    EXPECT_EQ(p.Text("coin_txt_end"), std::to_string(Long(p.Value("coin_1"))));
}

TEST(PlayStars, TheSameSeedDrawsTheSameStars) {
    const Played a = Played::File("stars_draws.txt", kSeed);
    const Played b = Played::File("stars_draws.txt", kSeed);
    EXPECT_EQ(SixTexts(a), SixTexts(b));
    EXPECT_EQ(a.Value("coin_1"), b.Value("coin_1"));
}

// A six-draw with every star ancient (chance 100) from the state of each row.
struct Fallback {
    const char* what;
    std::vector<std::string> owned;  // `set` lines before the boot
    int treasures;                   // how many of the six are treasures; -1: whatever the drill leaves
    std::vector<std::string> names;  // the other names, in order
};

// Builds one row's script: state is set before the title screen is pressed, then treasure counts
// are read on both sides of the draw under numbered labels the test looks up.
std::string FallbackScript(const Fallback& f) {
    std::string s = "set STORY_SEE true\nset BISUK_3_DESTROY true\nset FIRST_STAR_FULL true\nset STAR 16\n"
                    "set ancient_rate 100\n";
    for (const std::string& line : f.owned) s += "set " + line + "\n";
    s += "wait 2\npress title_bg\nwait 0.6\n";
    for (int k = 1; k <= 6; ++k) s += "#> bomul_0_" + std::to_string(k) + "\nget BOMUL[" + std::to_string(k) + "]\n";
    // 16 stars pay for exactly one six-draw. Counted from the first star, the sixth opens 5 x 0.5
    // = 2.5 s later and the button comes 3.5 s after that, at 6.0 s, so 6.1 s is just past the end
    // of the reveal.
    s += "press StarGage\npress gacha_6_btn\nwait 6.1\n";
    for (int k = 1; k <= 6; ++k) {
        const std::string r = "gacha_6/gacha_" + std::to_string(k) + "/item_ancient/";
        s += "#> title_" + std::to_string(k) + "\nnode " + r + "item_name_title_txt\n";
        s += "#> name_" + std::to_string(k) + "\nnode " + r + "item_name_txt\n";
    }
    for (int k = 1; k <= 6; ++k) s += "#> bomul_1_" + std::to_string(k) + "\nget BOMUL[" + std::to_string(k) + "]\n";
    s += "#> costume_7\nget COSTUME[7]\n#> drill_index\nget drill_index\n#> drill_avail\nget DRILL_AVAIL\n";
    return s;
}

std::vector<std::string> AllEquipment(bool but_7) {
    std::vector<std::string> out;
    for (int i = 1; i <= 13; ++i)
        if (!(but_7 && i == 7)) out.push_back("COSTUME[" + std::to_string(i) + "] true");
    return out;
}

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PlayStars, CompleteKindsFallBackToWhatIsLeft) {
    const std::vector<std::string> full_drill = {"DRILL_1_1 true", "DRILL_1_2 true", "DRILL_1_3 true",
                                                 "DRILL_1_4 true", "drill_index 16", "DRILL_AVAIL true"};
    // A row's counts add up to the six stars: 6 treasures and no name, or 5 treasures and one
    // name. The last row uses -1 because its split between treasures and drill pieces depends on
    // the seed, so it is checked by sums.
    const std::vector<Fallback> rows = {
        {"everything owned: six treasures", With(AllEquipment(false), full_drill), 6, {}},
        {"one piece of equipment missing: it comes once", With(AllEquipment(true), full_drill), 5, {"무지개마스크"}},
        {"equipment owned, three drill pieces: the fourth, then the fifth ...",
         With(AllEquipment(false), {"DRILL_1_1 true", "DRILL_1_2 true", "DRILL_1_3 true"}), -1, {}},
    };
    for (const Fallback& f : rows) {
        SCOPED_TRACE(f.what);
        const Played p(FallbackScript(f), kSeed);
        p.ExpectAllOk();
        int treasures = 0, pieces = 0, gained = 0;
        std::vector<std::string> others;
        for (int k = 1; k <= 6; ++k) {
            const std::string title = p.Text("title_" + std::to_string(k));
            const std::string name = p.Text("name_" + std::to_string(k));
            // k has two unrelated uses in this loop: the star whose title is read and the treasure
            // slot whose count is compared. The gain is therefore summed over all six slots and
            // checked after the loop, not star by star.
            gained += Int(p.Value("bomul_1_" + std::to_string(k))) - Int(p.Value("bomul_0_" + std::to_string(k)));
            if (title == "<고대보물>") {
                ++treasures;
            } else if (title == "<고대드릴>") {
                // pieces come in order from the fourth
                EXPECT_EQ(name, std::to_string(4 + pieces) + "번째 드릴조각");
                // Raised after the check, so the first piece seen is expected as number 4 and the
                // next as 5. A repeated or skipped piece breaks the sequence.
                ++pieces;
            } else {
                EXPECT_EQ(title, "<고대장비>") << name;
                others.push_back(name);
            }
        }
        EXPECT_EQ(gained, treasures) << "each treasure shown is a treasure counted";
        if (f.treasures >= 0) {
            EXPECT_EQ(treasures, f.treasures);
            EXPECT_EQ(others, f.names);
            EXPECT_EQ(pieces, 0);
            // True in both fixed rows for different reasons: the first owned it before the boot,
            // the second gained it from the draw.
            EXPECT_EQ(p.Value("costume_7"), true);
        } else {
            EXPECT_EQ(treasures + pieces, 6);
            // The index counts pieces gained in this draw, not pieces owned: the three flags set
            // beforehand leave it at 0, and the fourth piece makes it 1.
            EXPECT_EQ(p.Value("drill_index"), pieces);
            EXPECT_EQ(p.Value("drill_avail"), pieces > 0);
        }
    }
}

TEST(PlayStars, RefusalsSpendNothingAndASecondPressDrawsNothing) {
    const Played p = Played::File("stars_refusals.txt", kSeed);
    p.ExpectAllOk();
    EXPECT_EQ(play::TextsOf(p.Value("short_messages")), std::vector<std::string>{"별이 부족합니다"});
    // One star short of the price of 16, which makes this the highest count that must be refused.
    EXPECT_EQ(p.Value("star_kept"), 15) << "15 stars: six refused";
    EXPECT_TRUE(p.Shown("buttons_kept"));
    EXPECT_EQ(p.Value("star_12"), 12) << "and one allowed";

    EXPECT_EQ(play::TextsOf(p.Value("gauge_messages")),
              std::vector<std::string>{"별3개이상 모아야, 뽑기가 가능합니다"});
    EXPECT_FALSE(p.Shown("not_open"));
    // Two stars are one below the cheapest draw, so the popup stays shut. Sending the draw to it
    // anyway checks that the draw refuses by itself.
    EXPECT_EQ(p.Value("star_shut"), 2) << "a draw sent to the shut popup spends nothing";

    EXPECT_EQ(p.Value("star_twice"), 24) << "three draws sent in one frame: only the first ran";
    EXPECT_TRUE(p.Shown("twice_get"));
    EXPECT_FALSE(p.Shown("single_hidden"));
}

TEST(PlayStars, APauseMidRevealSavesStarsWithTheirPrizesAndTheRevealGoesOn) {
    const Played p = Played::File("stars_pause.txt", kSeed);
    p.ExpectAllOk();
    // Stars and prizes must be stored together: zero stars beside the old balances would lose the
    // prizes if the game ended during the pause.
    EXPECT_EQ(p.Value("saved_star"), 0);
    EXPECT_EQ(p.Value("saved_gold"), p.Value("gold_paused"));
    EXPECT_EQ(p.Value("saved_coin"), p.Value("coin_paused"));
    EXPECT_EQ(p.Value("saved_ball"), p.Value("ball_paused"));
    EXPECT_TRUE(p.Shown("six_get"));
    EXPECT_TRUE(p.Shown("last_item"));
    int prizes = 0;
    for (const std::string& t : play::TextsOf(p.Value("messages")))
        prizes += t == "코인 획득" || t == "루비 획득" || t == "레드볼 획득";
    EXPECT_EQ(prizes, 6);
    EXPECT_EQ(p.Value("star_after"), 0);
    EXPECT_EQ(p.Value("gold_after"), p.Value("gold_paused")) << "nothing credited twice";
    EXPECT_EQ(p.Value("coin_after"), p.Value("coin_paused"));
    EXPECT_EQ(p.Value("ball_after"), p.Value("ball_paused"));
}

// Closing one second into a six-draw keeps every prize the stars bought.
TEST(PlayStars, ClosingEarlyLosesNothing) {
    // Both runs share this opening and the seed, so they draw the same six prizes and differ just
    // in how they end.
    const std::string start =
        "set STORY_SEE true\nset BISUK_3_DESTROY true\nset FIRST_STAR_FULL true\nset STAR 16\n"
        "wait 2\npress title_bg\nwait 0.6\npress StarGage\npress gacha_6_btn\n";
    // The prefs line reads the stored value and the others the running game, so the comparison
    // also covers the save made on closing.
    const std::string end = "#> coin\nget COIN\n#> gold\nget GOLD\n#> ball\nget RED_BALL\n#> star\nget STAR\n"
                            "#> stored\nprefs GOLD\n";
    const Played early(start + "wait 1\n#> close\npress GachaPop/close_btn\n#> shut\nnode GachaPop\n" + end, kSeed);
    const Played full(start + "wait 6.1\n#> close\npress gacha_6/get_btn\n#> shut\nnode GachaPop\n" + end, kSeed);
    early.ExpectAllOk();
    full.ExpectAllOk();
    EXPECT_EQ(early.Field("close", "hit"), "close_btn");
    EXPECT_FALSE(early.Shown("shut"));
    for (const char* f : {"coin", "gold", "ball", "star", "stored"}) EXPECT_EQ(early.Value(f), full.Value(f)) << f;
}

TEST(PlayStars, TheDrillIsIntroducedOnceAndANegativeTreasureLoadsAsNone) {
    const Played p = Played::File("stars_drill_intro.txt", kSeed);
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("treasure_loaded"), 0);
    EXPECT_EQ(p.Field("close", "hit"), "close_btn");
    EXPECT_FALSE(p.Shown("closed"));
    EXPECT_EQ(play::TextsOf(p.Value("intro_messages")), std::vector<std::string>{"이제 고대드릴이 작동합니다"});
    EXPECT_EQ(p.Value("intro_flag"), true);
    // Storage keeps the flag as the number 1, while the running game gives true.
    EXPECT_EQ(p.Value("stored_flag"), 1);
    EXPECT_EQ(p.Field("close_again", "hit"), "close_btn");
    EXPECT_TRUE(play::TextsOf(p.Value("again_messages")).empty());
}

}  // namespace
