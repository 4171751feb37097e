// The coupon popup: codes typed into its field, what they pay, and what they
// leave in the store.
#include "tests/rewards/reward_popups_fixture.h"

namespace {

using Coupon = RewardPopups;

// Refusals come under "message2" and payouts under "message1", so comparing the pair checks the
// kind of message as well as its words.
const SaidMessage kUsed{"message2", "사용한 쿠폰입니다!"};

// The code joins four sums and turns each digit into a letter. For 29 September 2099 they are 9+9
// = 18, 0+9 = 9, 2+9 = 11 and 9+29 = 38, giving 1891138. Sums have one or two digits, so the
// length of the code varies with the date.
TEST_F(Coupon, TheCodeChangesWithThePhonesLocalDate) {
    const struct {
        eng::DateTime at;
        const char* numbers;  // before the letters
    } cases[] = {
        {{2026, 12, 24, 9, 0, 0}, "83636"},   // 2+6, 1+2, 2+4, 12+24
        {{2030, 1, 1, 0, 0, 0}, "3112"},      // the shortest: four one-digit sums
        {{2099, 9, 29, 23, 59, 59}, "1891138"},
        {{2026, 12, 31, 12, 0, 0}, "83443"},
    };
    for (const auto& c : cases) {
        clock->Set(c.at);
        std::string expected;
        // Converts digit by digit, because GetChar gives an empty string for anything but a single
        // digit, as checked at the end.
        for (const char* p = c.numbers; *p; ++p) expected += ComName::GetChar(std::string(1, *p));
        EXPECT_EQ(ComName::GetTodayCode(), expected) << c.numbers;
        EXPECT_EQ(expected.size(), std::string(c.numbers).size());
    }
    std::string letters;
    for (char d = '0'; d <= '9'; ++d) letters += ComName::GetChar(std::string(1, d));
    // Ten digits giving ten characters in all, none of them a digit, keeps the date from being
    // readable in the code.
    EXPECT_EQ(letters.size(), 10u);
    for (char ch : letters) EXPECT_FALSE(ch >= '0' && ch <= '9');
    EXPECT_EQ(ComName::GetChar("x"), "");
    EXPECT_EQ(ComName::GetChar(""), "");
}

// The player starts with 1 red ball and 10 rubies, so the reward of 2 and 30 gives 3 and 40. The
// text of the code itself is the key under which its use is stored.
TEST_F(Coupon, TheFixedCodePaysOnceThenSaysItIsUsed) {
    TypeCoupon("TAKOYAKI");
    EXPECT_EQ(GameVar::RED_BALL, 3);
    EXPECT_EQ(GameVar::GOLD, BigInt(40));
    EXPECT_EQ(Said(), (std::vector<SaidMessage>{{"message1", "레드볼2개 + 루비30개"}}));
    EXPECT_FALSE(coupon_node->active_self());
    EXPECT_EQ(prefs.GetInt("TAKOYAKI"), 1);
    TypeCoupon("TAKOYAKI");
    EXPECT_EQ(Said(), std::vector<SaidMessage>{kUsed});
    EXPECT_EQ(GameVar::RED_BALL, 3);
    EXPECT_EQ(GameVar::GOLD, BigInt(40));
    EXPECT_FALSE(coupon_node->active_self());
}

TEST_F(Coupon, EachDaySuffixPaysItsOwnRowOnce) {
    const std::string today = ComName::GetTodayCode();
    // The amounts are running totals from a start of 1, 1, 10 and 0, not single rewards. A suffix
    // that also paid something from another row would break the totals.
    const struct {
        const char* suffix;
        const char* message;
        int red, black;
        long long gold, coin;
    } rows[] = {
        {"#", "루비 - 50개!", 1, 1, 60, 0},
        {"#1", "에너지드링크 - 레드볼 40개!", 41, 1, 60, 0},
        {"#2", "에너지드링크 - 블랙볼 40개!", 41, 41, 60, 0},
        {"#3", "코인 - 100억", 41, 41, 60, 10000000000LL},
    };
    for (const auto& r : rows) {
        TypeCoupon(today + r.suffix);
        EXPECT_EQ(Said(), (std::vector<SaidMessage>{{"message1", r.message}})) << r.suffix;
        EXPECT_EQ(GameVar::RED_BALL, r.red) << r.suffix;
        EXPECT_EQ(GameVar::BLACK_BALL, r.black) << r.suffix;
        EXPECT_EQ(GameVar::GOLD, BigInt(r.gold)) << r.suffix;
        EXPECT_EQ(GameVar::COIN, BigInt(r.coin)) << r.suffix;
        // The mark is kept under the code together with its suffix, so using one suffix leaves the
        // other three open.
        EXPECT_EQ(prefs.GetInt(today + r.suffix), 1) << r.suffix;
    }
    // A second round over all four must find them used, and the totals checked after it must not
    // have moved.
    for (const auto& r : rows) {
        TypeCoupon(today + r.suffix);
        EXPECT_EQ(Said(), std::vector<SaidMessage>{kUsed}) << r.suffix;
    }
    EXPECT_EQ(GameVar::COIN, BigInt(10000000000LL));
    EXPECT_EQ(GameVar::GOLD, BigInt(60));
}

// The two days give 83636 and 83737 before the letters, so the second code has no mark yet. Both
// pay: 10 + 50 + 50 = 110.
TEST_F(Coupon, TheSameSuffixPaysAgainOnADayWithAnotherCode) {
    clock->Set({2026, 12, 24, 12, 0, 0});
    TypeCoupon(ComName::GetTodayCode() + "#");
    clock->Set({2026, 12, 25, 12, 0, 0});
    TypeCoupon(ComName::GetTodayCode() + "#");
    EXPECT_EQ(GameVar::GOLD, BigInt(110));
}

TEST_F(Coupon, ADayCodeTypedAfterLocalMidnightIsWrong) {
    clock->Set({2026, 12, 24, 23, 59, 50});
    const std::string yesterday = ComName::GetTodayCode() + "#1";
    clock->Advance(20);  // 00:00:10 on the 25th
    // If both days had the same code, the old text would still be valid and the test would prove
    // nothing.
    ASSERT_NE(ComName::GetTodayCode() + "#1", yesterday);
    TypeCoupon(yesterday);
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(GameVar::RED_BALL, 1);
    EXPECT_FALSE(prefs.HasKey(yesterday));
    EXPECT_FALSE(coupon_node->active_self());
}

// Refused without a word, the popup closed, and the store as it was.
TEST_F(Coupon, AnyOtherTextPaysNothingAndTouchesNoStoredEntry) {
    // Saving first fills the store, so the comparison below has real entries that a bad code could
    // disturb.
    GameVar::Save();
    const std::string today = ComName::GetTodayCode();
    std::string lower = today + "#2";
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Covers very long texts, near spellings, stray spaces and quotes, bytes that are not valid
    // UTF-8, and the day's code with no suffix or an unknown one. One long text begins with the
    // fixed code and is filled up to 10000 characters, so matching only the beginning would be
    // caught.
    const std::string cases[] = {
        "",
        std::string(10000, 'A'),
        "TAKOYAKI" + std::string(9992, '#'),
        "takoyaki",
        "Takoyaki",
        " TAKOYAKI",
        "TAKOYAKI ",
        "TAKO YAKI",
        "\"TAKOYAKI\"",
        "TAKOYAKI'; DROP TABLE prefs; --",
        "' OR '1'='1",
        "TAKOYAKI;",
        "TAKOYAKI\xFF",
        "\xC0\xD4\x41KOYAKI",
        "TAKOYAK\xC9",
        today,
        today + "#4",
        today + "# 1",
        " " + today + "#",
        lower,
        "MyPrize",
        "쿠폰",
    };
    const auto before = prefs.Entries();
    for (const std::string& text : cases) {
        TypeCoupon(text);
        EXPECT_TRUE(Said().empty()) << text.substr(0, 40);
        EXPECT_FALSE(coupon_node->active_self()) << text.substr(0, 40);
        // Compares the whole store and not just one key, so a mark left under any name is noticed.
        EXPECT_TRUE(prefs.Entries() == before) << text.substr(0, 40);
        EXPECT_EQ(GameVar::GOLD, BigInt(10));
        EXPECT_EQ(GameVar::RED_BALL, 1);
        EXPECT_EQ(GameVar::BLACK_BALL, 1);
        EXPECT_EQ(GameVar::COIN, BigInt(0));
    }
}

// Nothing here saves after the code is typed, so whatever survives the relaunch was written by the
// coupon itself. A mark without the reward would cost the player the prize, and a reward without
// the mark could be claimed again.
TEST_F(Coupon, TheMarkAndTheRewardAreSavedTogetherAtOnce) {
    GameVar::Save();
    TypeCoupon("TAKOYAKI");
    Relaunch();  // killed right after the message
    EXPECT_EQ(GameVar::GOLD, BigInt(40));
    EXPECT_EQ(GameVar::RED_BALL, 3);
    EXPECT_EQ(prefs.GetInt("TAKOYAKI"), 1);
}

// A store that takes nothing now: nothing is paid and the code stays unused.
class RefusingStore : public eng::MemoryPrefStore {
public:
    // Refusing at Begin() stops a write before it starts. The flag is off at first, so the test
    // can make a normal save before turning it on.
    bool Begin() override { return !refuse && eng::MemoryPrefStore::Begin(); }
    bool refuse = false;
};

TEST_F(Coupon, AStoreThatRefusesTheMarkPaysNothing) {
    RefusingStore store;
    ProtectedPrefs::SetStore(&store);
    GameVar::Save();
    store.refuse = true;
    TypeCoupon("TAKOYAKI");
    // The amounts in memory must be unchanged too, not only the stored ones.
    EXPECT_EQ(GameVar::GOLD, BigInt(10));
    EXPECT_EQ(GameVar::RED_BALL, 1);
    EXPECT_FALSE(store.HasKey("TAKOYAKI"));
    EXPECT_EQ(Said(), (std::vector<SaidMessage>{{"message2", GameVar::kSaveFailedText}}));
    store.refuse = false;
    TypeCoupon("TAKOYAKI");  // the code still works once the store does
    EXPECT_EQ(GameVar::GOLD, BigInt(40));
    // The local store is destroyed when the test ends, so the prefs must point back to the
    // fixture's store before then.
    ProtectedPrefs::SetStore(&prefs);
}

TEST_F(Coupon, ShowingTheCouponPopupAsksForACodeWithAnEmptyField) {
    // A wrong code typed first leaves text behind, so the empty field below shows that opening
    // clears it.
    TypeCoupon("SOMETHING");
    coupon->Open();
    EXPECT_EQ(scene->Find("ComName/title")->text, "쿠폰을 입력하세요");
    EXPECT_EQ(Field()->value(), "");
    EXPECT_EQ(eng::text_input::Focused(), Field());
    coupon->Close();
    EXPECT_EQ(eng::text_input::Focused(), nullptr);
}

// The field as the keyboard and the input method drive it.
TEST_F(Coupon, TheFieldTakesTypingAsAOneLineTextFieldShould) {
    coupon->Open();
    CouponField* f = Field();
    // The value and the shown text are checked apart, because the shown text also holds the
    // composition and the caret.
    eng::Node* shown = scene->Find("ComName/code_field/text");
    // The steps build on each other in this order, and each value is the whole content of the
    // field after its step. The last one adds 500 letters to the 7 characters already there, and
    // only kMaxChars - 7 of them fit.
    const struct {
        const char* what;
        std::function<void()> act;
        std::string value;
    } steps[] = {
        {"typed", [] { eng::text_input::Typed("AB"); }, "AB"},
        {"a syllable being composed is not typed yet", [] { eng::text_input::Composing("하"); }, "AB"},
        {"backspace leaves the composition to the input method", [] { eng::text_input::Backspace(); }, "AB"},
        {"committed", [] { eng::text_input::Typed("한"); }, "AB한"},
        {"backspace takes one whole character", [] { eng::text_input::Backspace(); }, "AB"},
        {"a pasted line break is dropped", [] { eng::text_input::Typed("C\nD\t"); }, "ABCD"},
        {"bytes that are not UTF-8 become U+FFFD", [] { eng::text_input::Typed("\xFF"); }, "ABCD\xEF\xBF\xBD"},
        {"backspace on it", [] { eng::text_input::Backspace(); }, "ABCD"},
        {"a '<' is kept", [] { eng::text_input::Typed("<b>"); }, "ABCD<b>"},
        {"nor is a composition markup", [] { eng::text_input::Composing("<b>"); }, "ABCD<b>"},
        {"the field holds at most its length", [] { eng::text_input::Typed(std::string(500, 'Z')); },
         "ABCD<b>" + std::string(CouponField::kMaxChars - 7, 'Z')},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(f->value(), s.value) << s.what;
        // ToValidUtf8 leaves valid text alone, so equality means that no character was cut in the
        // middle.
        EXPECT_EQ(ToValidUtf8(shown->text), shown->text) << s.what;
        EXPECT_EQ(shown->text.find("<b>"), std::string::npos) << s.what << ": typed text is never markup";
    }
    // At its longest the field shows the tail with the caret at the end.
    EXPECT_EQ(shown->text.substr(0, 3), "…");
    EXPECT_LE(Utf8Length(shown->text), CouponField::kShownChars + 1);
    EXPECT_EQ(shown->text.back(), '|');
}

}  // namespace
