// The daily check-in against a real date server on 127.0.0.1.
#include "tests/rewards/reward_popups_fixture.h"

namespace {

using DailyCheck = RewardPopups;

// Runs the daily check-in through whole showings: opening the popup asks the server for its date,
// the answer's Date header becomes the day number, and GetBosang pays if that day is later than
// the last claim. A claim must name the index after the last one paid, and a showing pays once.
// The tests set the last index and day in GameVar first, open the popup, claim, then compare the
// rubies, the stored claim and the messages. Said hands over the messages so far and empties the
// list, so a bare call discards earlier ones.
const SaidMessage kTomorrow{"message2", "다음날 아침에 수령가능합니다"};
const SaidMessage kPaid{"message1", "루비 보상"};

// The purse starts at 10, so 20 rubies make 30. Days are stored as year * 10000 + month * 100 +
// day, which makes a later day a larger number.
TEST_F(DailyCheck, TheFirstClaimPaysTwentyRubiesAndStampsDayOne) {
    OpenDailyAt("Thu, 24 Dec 2026 10:00:00 GMT");
    EXPECT_FALSE(Mark(1));
    day->GetBosang(1);
    EXPECT_EQ(GameVar::GOLD, BigInt(30));
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 1);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, 20261224);
    EXPECT_TRUE(Mark(1));
    EXPECT_FALSE(Mark(2));
    EXPECT_EQ(Said(), std::vector<SaidMessage>{kPaid});
    // The claim uses the date fetched at opening and asks the server nothing more.
    EXPECT_EQ(server.hits(), 1);
}

// Each form HTTP allows for the header, with the universal day it names.
TEST_F(DailyCheck, EveryFormOfTheDateHeaderGivesItsUniversalDay) {
    // The zoned rows cross midnight: 08:30 at +0900 is 23:30 the day before, and 20:00 at -0500 is
    // 01:00 the day after. The form without a zone is taken as universal time.
    const struct {
        const char* header;
        int day;
    } cases[] = {
        {"Thu, 24 Dec 2026 23:59:59 GMT", 20261224},
        {"Thursday, 24-Dec-26 10:00:00 GMT", 20261224},
        {"Thu Dec 24 10:00:00 2026", 20261224},
        {"Fri Jan  1 00:00:01 2027", 20270101},
        {"Fri, 25 Dec 2026 08:30:00 +0900", 20261224},  // a zoned answer, moved to universal time
        {"Thu, 24 Dec 2026 20:00:00 -0500", 20261225},
    };
    for (const auto& c : cases) {
        // Clears the last claim so that index 1 is due again; otherwise the next row, often on the
        // same day, would be refused.
        GameVar::CHECK_BOSANG_GET_INDEX = 0;
        GameVar::CHECK_BOSANG_GET_DAY = 0;
        GameVar::GOLD = BigInt(0);
        OpenDailyAt(c.header);
        EXPECT_EQ(day->datenum, c.day) << c.header;
        day->GetBosang(1);
        EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, c.day) << c.header;
        EXPECT_EQ(GameVar::GOLD, BigInt(20)) << c.header;
        CloseDaily();
    }
}

TEST_F(DailyCheck, ASecondShowingOnTheSameServerDayRefusesTheNextDay) {
    GameVar::CHECK_BOSANG_GET_INDEX = 2;
    GameVar::CHECK_BOSANG_GET_DAY = 20261220;
    OpenDailyAt("Thu, 24 Dec 2026 08:00:00 GMT");
    day->GetBosang(3);
    CloseDaily();
    // Drops the paid message of the first showing, so the check below sees only the refusal.
    Said();
    OpenDailyAt("Thu, 24 Dec 2026 21:00:00 GMT");
    // Index 4 is the right one to ask for, so only the unchanged server day can refuse it.
    day->GetBosang(4);
    EXPECT_EQ(Said(), std::vector<SaidMessage>{kTomorrow});
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 3);
    EXPECT_EQ(GameVar::GOLD, BigInt(30));  // 10 + the third day's 20
}

// Two minutes apart but on two universal days, so both claims count: 10 + 20 + 20 = 50. What
// matters is the change of day, not the hours between claims.
TEST_F(DailyCheck, OneMinuteEitherSideOfMidnightUtcPaysTwice) {
    OpenDailyAt("Thu, 24 Dec 2026 23:59:00 GMT");
    day->GetBosang(1);
    day->GetBosang(2);  // the same showing pays once
    CloseDaily();
    OpenDailyAt("Fri, 25 Dec 2026 00:01:00 GMT");
    day->GetBosang(2);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 2);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, 20261225);
    EXPECT_EQ(GameVar::GOLD, BigInt(50));
}

TEST_F(DailyCheck, NineClaimsOnScatteredDaysPay240AndThenNothing) {
    // The gaps, one of them a month long, show that missed days neither reset nor advance the
    // sequence.
    const char* days[] = {"Thu, 24 Dec 2026 10:00:00 GMT", "Sat, 26 Dec 2026 10:00:00 GMT",
                          "Sun, 27 Dec 2026 10:00:00 GMT", "Fri, 01 Jan 2027 10:00:00 GMT",
                          "Sat, 02 Jan 2027 10:00:00 GMT", "Mon, 01 Feb 2027 10:00:00 GMT",
                          "Tue, 02 Feb 2027 10:00:00 GMT", "Wed, 03 Feb 2027 10:00:00 GMT",
                          "Thu, 04 Feb 2027 10:00:00 GMT"};
    for (int i = 0; i < 9; ++i) {
        OpenDailyAt(days[i]);
        day->GetBosang(i + 1);
        CloseDaily();
    }
    // The first three claims pay 20 each and the fourth 30, which leaves 150 for the other five.
    EXPECT_EQ(GameVar::GOLD, BigInt(10 + 240));
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 9);
    OpenDailyAt("Fri, 05 Feb 2027 10:00:00 GMT");
    for (int a = 1; a <= 9; ++a) EXPECT_TRUE(Mark(a)) << a;
    Said();
    // Runs one past each end of 1 to 9: once all nine are taken, every index is ignored without a
    // message.
    for (int s = 0; s <= 10; ++s) day->GetBosang(s);
    EXPECT_EQ(GameVar::GOLD, BigInt(250));
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 9);
    EXPECT_TRUE(Said().empty());
}

TEST_F(DailyCheck, ADayOtherThanTheNextIsIgnoredSilently) {
    OpenDailyAt("Thu, 24 Dec 2026 10:00:00 GMT");
    for (int s : {0, 2, 9, -1, 100}) day->GetBosang(s);
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 0);
    // A wrong index does not use up the showing; the right one could still be claimed.
    EXPECT_TRUE(day->AVAIL);
}

// Whatever goes wrong with the date, the claim is refused and nothing changes.
TEST_F(DailyCheck, WithoutAUsableLaterDateNothingIsPaid) {
    // An absent header is nullopt and an empty one is "", since the server can send either. The
    // last two rows are well-formed dates that fail only because a claim needs a day strictly
    // later than the last.
    const struct {
        const char* what;
        std::optional<std::string> header;
        bool down;
    } cases[] = {
        {"server down", std::nullopt, true},
        {"no date header", std::nullopt, false},
        {"empty header", "", false},
        {"words", "tomorrow morning", false},
        {"day the month lacks", "Tue, 31 Feb 2026 10:00:00 GMT", false},
        {"weekday contradicts", "Mon, 24 Dec 2026 10:00:00 GMT", false},
        {"hour 24", "Thu, 24 Dec 2026 24:00:00 GMT", false},
        {"unknown zone", "Thu, 24 Dec 2026 10:00:00 KST", false},
        {"trailing junk", "Thu, 24 Dec 2026 10:00:00 GMT; DROP TABLE prefs", false},
        {"numeric", "20261224", false},
        {"before the last claim", "Wed, 16 Dec 2026 10:00:00 GMT", false},
        {"the day of the last claim", "Thu, 17 Dec 2026 23:59:59 GMT", false},
    };
    for (const auto& c : cases) {
        // Index 5 is due and the last claim was on 17 December 2026, so only the date can be the
        // cause of a refusal.
        GameVar::CHECK_BOSANG_GET_INDEX = 4;
        GameVar::CHECK_BOSANG_GET_DAY = 20261217;
        GameVar::GOLD = BigInt(5);
        UseServer(c.down ? DownUrl() : server.Url());
        // Set before OpenDaily, because opening is what sends the request.
        server.Answer(c.header);
        OpenDaily();
        EXPECT_FALSE(day->AVAIL) << c.what;
        Said();
        day->GetBosang(5);
        EXPECT_EQ(Said(), std::vector<SaidMessage>{kTomorrow}) << c.what;
        EXPECT_EQ(GameVar::GOLD, BigInt(5)) << c.what;
        EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 4) << c.what;
        EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, 20261217) << c.what;
        CloseDaily();
    }
}

TEST_F(DailyCheck, APhoneClockAWeekAheadChangesNothing) {
    GameVar::CHECK_BOSANG_GET_INDEX = 1;
    GameVar::CHECK_BOSANG_GET_DAY = 20261224;
    // The device says 31 December while the server still says the day of the last claim. A claim
    // judged by the device's clock would pay here.
    clock->Set({2026, 12, 31, 9, 0, 0});
    OpenDailyAt("Thu, 24 Dec 2026 18:00:00 GMT");
    day->GetBosang(2);
    EXPECT_EQ(Said(), std::vector<SaidMessage>{kTomorrow});
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 1);
}

TEST_F(DailyCheck, WhileTheServerIsSilentAClaimSaysLoadingThenTheDayIsRefused) {
    SilentServer silent;
    UseServer(silent.Url());
    // Opened by hand, with a single poll and no wait for the date, to catch the popup while its
    // request is still pending.
    pop->SetActive(true);
    eng::TheHttp().Poll();
    EXPECT_TRUE(day->INTERNET_LOADING);
    day->GetBosang(1);
    EXPECT_EQ(Said(), (std::vector<SaidMessage>{{"message2", "로딩중입니다"}}));
    WaitForDate();  // the client gives up after 1.5 s here
    day->GetBosang(1);
    EXPECT_EQ(Said(), std::vector<SaidMessage>{kTomorrow});
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 0);
}

TEST_F(DailyCheck, ClosingThePopupBeforeTheAnswerPaysNothingLater) {
    pop->SetActive(true);
    CloseDaily();  // before the answer is polled: the request goes with the showing
    // Thirty frames give an answer time to arrive, if the request had outlived the showing.
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_FALSE(day->INTERNET_LOADING);
    EXPECT_FALSE(day->AVAIL);
    EXPECT_EQ(day->datenum, 0);
    day->GetBosang(1);  // a message sent to the closed popup
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 0);
    EXPECT_EQ(GameVar::GOLD, BigInt(10));
}

// Six showings closed while the server stays silent, then a seventh on a
// server that answers at once: each closed showing took its request with it,
// so the seventh has its day within a few frames. (Had they queued, the
// seventh would wait out six 1.5 s limits here: 540 frames.)
TEST_F(DailyCheck, ANewShowingNeverWaitsBehindClosedOnes) {
    SilentServer silent;
    UseServer(silent.Url());
    for (int i = 0; i < 6; ++i) {
        pop->SetActive(true);
        for (int f = 0; f < 3; ++f) Frame();
        EXPECT_TRUE(day->INTERNET_LOADING) << "showing " << i + 1;
        CloseDaily();
    }
    UseServer(server.Url());
    pop->SetActive(true);
    int frames = 0;
    // The cap of 1200 frames lies beyond the 540 that queued requests would take, so that failure
    // would still end the loop and report its count.
    while (day->INTERNET_LOADING && frames < 60 * 20) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(day->INTERNET_LOADING);
    EXPECT_TRUE(day->AVAIL);
    EXPECT_EQ(day->datenum, 20261224);
    EXPECT_EQ(server.hits(), 1);
    // Thirty frames is half a second, well under even one 1.5 s limit, so waiting behind a single
    // closed showing would already fail.
    EXPECT_LE(frames, 30);
    std::cout << "[ frames   ] the seventh showing had its date after " << frames << " frames\n";
}

// A server clock outside 2020-2100 is wrong, not a day: the claim is refused
// and that day is never stored, so it cannot lock the check-in for good.
TEST_F(DailyCheck, AServerDateOutsideTheBelievableYearsIsNoDay) {
    // Both ends of the range count: 1 January 2020 and 31 December 2100 pay, while the second
    // before and the second after do not.
    const struct {
        const char* header;
        int day;  // 0: no usable day
    } cases[] = {
        {"Fri, 24 Dec 1999 10:00:00 GMT", 0},
        {"Tue, 31 Dec 2019 23:59:59 GMT", 0},
        {"Sat, 01 Jan 2101 00:00:00 GMT", 0},
        {"Thu, 01 Jan 2150 10:00:00 GMT", 0},
        {"Wed, 01 Jan 2020 00:00:00 GMT", 20200101},
        {"Fri, 31 Dec 2100 23:59:59 GMT", 21001231},
    };
    for (const auto& c : cases) {
        GameVar::CHECK_BOSANG_GET_INDEX = 0;
        GameVar::CHECK_BOSANG_GET_DAY = 0;
        GameVar::GOLD = BigInt(0);
        OpenDailyAt(c.header);
        EXPECT_EQ(day->AVAIL, c.day != 0) << c.header;
        Said();
        day->GetBosang(1);
        if (c.day == 0) EXPECT_EQ(Said(), std::vector<SaidMessage>{kTomorrow}) << c.header;
        // For an unusable date c.day is 0, which is also the value set above, so this checks that
        // nothing was stored.
        EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, c.day) << c.header;
        EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, c.day ? 1 : 0) << c.header;
        EXPECT_EQ(GameVar::GOLD, BigInt(c.day ? 20 : 0)) << c.header;
        CloseDaily();
    }
}

// A save from before that rule may hold such a day as its last claim.
TEST_F(DailyCheck, ALastClaimFromAWrongServerClockDoesNotLockTheCheckIn) {
    GameVar::CHECK_BOSANG_GET_INDEX = 3;
    // No acceptable server day is later than this one, so comparing against it would refuse every
    // claim. It counts as no last day, while the index is kept, so the fourth claim pays its 30.
    GameVar::CHECK_BOSANG_GET_DAY = 21500101;
    OpenDailyAt("Thu, 24 Dec 2026 10:00:00 GMT");
    EXPECT_TRUE(day->AVAIL);
    day->GetBosang(4);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 4);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, 20261224);
    EXPECT_EQ(GameVar::GOLD, BigInt(40));
}

TEST_F(DailyCheck, TheClaimAndItsRubiesAreSavedTogetherAtOnce) {
    // Writes a known state first. No later Save is called here, so whatever the relaunch finds
    // beyond it was saved by GetBosang itself.
    GameVar::Save();
    OpenDailyAt("Thu, 24 Dec 2026 10:00:00 GMT");
    day->GetBosang(1);
    // Killed now, before the popup closes: the next launch has both.
    Relaunch();
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_INDEX, 1);
    EXPECT_EQ(GameVar::CHECK_BOSANG_GET_DAY, 20261224);
    EXPECT_EQ(GameVar::GOLD, BigInt(30));
}

TEST_F(DailyCheck, TheStatusLineTellsWhatThePlayerCanDo) {
    // Opened without waiting for the answer, so the text for a pending date can be read before
    // WaitForDate replaces it.
    pop->SetActive(true);
    eng::Node* status = pop->FindDescendant("status_txt");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text, "서버 시간을 확인하고 있습니다");
    WaitForDate();
    EXPECT_EQ(status->text, "1일차 보상을 받으세요");
    day->GetBosang(1);
    // The same showing must change its text straight after the claim, without being reopened.
    EXPECT_EQ(status->text, "다음날 아침에 수령가능합니다");
}

}  // namespace
