#include <gtest/gtest.h>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "engine/memory_prefs.h"
#include "test_support.h"

namespace {

class SaveLoad : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallShippedKeys();
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
    }
    void TearDown() override {
        ProtectedPrefs::SetStore(nullptr);
        GameVar::ResetToDefaults();
    }
    eng::MemoryPrefStore store;
};

TEST_F(SaveLoad, FullSaveWritesEveryKeyWithItsTwoCompanions) {
    GameVar::Save();
    // 155 keys with two companions each, and the plain time of the save.
    EXPECT_EQ(store.Size(), 466u);
    EXPECT_TRUE(store.HasKey("end_time"));
    for (const char* key : {"COIN", "COSTUME0", "COSTUME13", "BOMUL6", "UNIQUE_USER_ID", "END",
                            "_mission_6_crt_level", "ancient_rate"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_TRUE(store.HasKey(std::string(key) + "_encryption_check")) << key;
        EXPECT_TRUE(store.HasKey(std::string(key) + "_used_key")) << key;
    }
    EXPECT_FALSE(store.HasKey("cur_meter"));
    EXPECT_FALSE(store.HasKey("REWARD_GOLD"));
}

TEST_F(SaveLoad, StoredFormsFollowTheFieldType) {
    GameVar::COIN = *BigInt::Parse("-123456789012345678901234567890");
    GameVar::ARTIFACT_SHOW_ON = false;
    GameVar::COSTUME[5] = true;
    GameVar::DRILL_PLUS_PER_TAP = 0.5f;
    GameVar::Save();
    EXPECT_EQ(store.GetString("COIN"), "-123456789012345678901234567890");
    EXPECT_EQ(store.GetInt("ARTIFACT_SHOW_ON", -1), 0);
    EXPECT_EQ(store.GetInt("COSTUME5", -1), 1);
    EXPECT_EQ(store.GetFloat("DRILL_PLUS_PER_TAP"), 0.5f);
    EXPECT_EQ(store.GetInt("KIM_POWER_LV", -1), -1);  // BigInt fields are texts
    EXPECT_EQ(store.GetString("KIM_POWER_LV"), "0");
}

class SaveLoadRoundTrip : public SaveLoad, public ::testing::WithParamInterface<int> {};

TEST_P(SaveLoadRoundTrip, RestoresEverySavedFieldExactly) {
    test::FillSavedFields(GetParam());
    const auto saved = test::SavedSnapshot();
    GameVar::Save();
    GameVar::ResetToDefaults();
    GameVar::Load();
    const auto loaded = test::SavedSnapshot();
    ASSERT_EQ(saved.size(), loaded.size());
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_TRUE(saved[i] == loaded[i]) << GameVarFields()[i].name;
}

// Seeds 1 and 2 set each costume flag once true and once false.
INSTANTIATE_TEST_SUITE_P(Seeds, SaveLoadRoundTrip, ::testing::Values(1, 2));

TEST_F(SaveLoad, FreshInstallLoadChangesNothing) {
    const auto before = test::SavedSnapshot();
    GameVar::Load();
    EXPECT_TRUE(before == test::SavedSnapshot());
    EXPECT_TRUE(GameVar::ARTIFACT_SHOW_ON);
    EXPECT_TRUE(GameVar::SKILL_SHOW_ON);
    EXPECT_EQ(GameVar::TUGU_3_LV, 1);
    EXPECT_EQ(GameVar::GOLD, 10);
}

TEST_F(SaveLoad, DamagedEntriesFallBackPerType) {
    GameVar::COIN = 500;
    GameVar::STAR = 9;
    GameVar::BED = true;
    GameVar::ARTIFACT_SHOW_ON = false;
    GameVar::Save();
    for (const char* key : {"COIN", "STAR", "BED", "ARTIFACT_SHOW_ON"})
        store.SetString(std::string(key) + "_encryption_check", "0");
    GameVar::COIN = 77;
    GameVar::STAR = 3;
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, 77);                 // unchanged
    EXPECT_EQ(GameVar::STAR, 3);                  // unchanged
    EXPECT_FALSE(GameVar::BED);                   // bools fall to false
    EXPECT_TRUE(GameVar::ARTIFACT_SHOW_ON);       // ...these two to true
}

TEST_F(SaveLoad, CheckedButNonDecimalBigIntTextLeavesTheField) {
    for (const char* text : {"", "12abc", "+5", " 5", "1e9", "0x1f", "-", "１２"}) {
        ProtectedPrefs::SetString("COIN", text);
        GameVar::COIN = 4242;
        GameVar::Load();
        EXPECT_EQ(GameVar::COIN, 4242) << '"' << text << '"';
    }
    ProtectedPrefs::SetString("COIN", "-0099");
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, -99);
}

TEST_F(SaveLoad, NumberTextsBeyondTheDigitBoundFallBackToTheField) {
    const size_t bound = ProtectedPrefs::kMaxNumberDigits;
    const struct {
        std::string text;
        bool taken;
    } cases[] = {
        {std::string(bound, '9'), true},
        {"-" + std::string(bound, '9'), true},
        {std::string(bound + 1, '9'), false},
        {"-" + std::string(bound + 1, '9'), false},
        {std::string(100000, '7'), false},
    };
    for (const auto& c : cases) {
        ProtectedPrefs::SetString("GOLD", c.text);  // a correct hash: only the length is wrong
        GameVar::GOLD = 31;
        GameVar::Load();
        EXPECT_EQ(GameVar::GOLD == 31, !c.taken) << c.text.size() << " characters";
        if (c.taken) {
            EXPECT_EQ(GameVar::GOLD.ToString(), c.text);
        }
    }
}

TEST_F(SaveLoad, TestFlagMakesSaveAndLoadDoNothing) {
    GameVar::TEST = true;
    GameVar::Save();
    EXPECT_EQ(store.Size(), 0u);
    ProtectedPrefs::SetString("COIN", "5");
    GameVar::COIN = 1;
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, 1);
}

// Records the calls a save makes, to see that it is one transaction.
class CountingStore : public eng::MemoryPrefStore {
public:
    bool Begin() override { ++begins; return MemoryPrefStore::Begin(); }
    bool Commit() override { ++commits; return MemoryPrefStore::Commit(); }
    int begins = 0, commits = 0;
};

TEST_F(SaveLoad, SaveIsOneTransaction) {
    CountingStore counting;
    ProtectedPrefs::SetStore(&counting);
    GameVar::Save();
    EXPECT_EQ(counting.begins, 1);
    EXPECT_EQ(counting.commits, 1);
    EXPECT_EQ(counting.Size(), 466u);
}

// A store that cannot give a consistent view for a while.
class UnreadableStore : public eng::MemoryPrefStore {
public:
    bool BeginRead() override { return readable; }
    bool readable = false;
};

TEST_F(SaveLoad, ALoadThatCouldNotReadTheStoreKeepsSavesFromWritingOverIt) {
    UnreadableStore unreadable;
    ProtectedPrefs::SetStore(&unreadable);
    test::FillSavedFields(1);
    ASSERT_TRUE(GameVar::Save());
    const auto stored = unreadable.Entries();
    GameVar::ResetToDefaults();
    const auto defaults = test::SavedSnapshot();

    EXPECT_FALSE(GameVar::Load());
    EXPECT_EQ(test::SavedSnapshot(), defaults);
    EXPECT_FALSE(GameVar::Save()) << "the defaults would replace a save never read";
    EXPECT_EQ(unreadable.Entries(), stored);

    unreadable.readable = true;
    EXPECT_TRUE(GameVar::Load());
    EXPECT_NE(test::SavedSnapshot(), defaults);
    EXPECT_TRUE(GameVar::Save());
}

TEST_F(SaveLoad, ResetRestoresFirstUseValues) {
    GameVar::COIN = 99;
    GameVar::lan = "eng";
    GameVar::COSTUME[4] = true;
    GameVar::current_ox_somo = 5;
    GameVar::ResetToDefaults();
    EXPECT_EQ(GameVar::COIN, 0);
    EXPECT_EQ(GameVar::lan, "kor");
    EXPECT_FALSE(GameVar::COSTUME[4]);
    EXPECT_EQ(GameVar::current_ox_somo, 1);
    EXPECT_EQ(GameVar::GoldUnitArr[2], "억");
}

}  // namespace
