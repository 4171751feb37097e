/*
 * Checks what GameVar::Save puts into a preference store through ProtectedPrefs, and what
 * GameVar::Load takes back out. Both work on process-wide state: the fields themselves, the
 * installed store, the hash keys and the source of hash indices. The fixture installs an empty
 * in-memory store and default fields before a test, and single tests swap in a counting store, an
 * unreadable one or an SQLite file. The later tests are about a save that skips fields it wrote
 * before: they compare its result with a full save into a fresh store, or read it back through a
 * new connection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/protected_prefs.h"
#include "engine/memory_prefs.h"
#include "platform/pref_store_sqlite.h"
#include "test_support.h"

namespace {

class SaveLoad : public ::testing::Test {
protected:
    // The fields and the installed store outlive a test, so each one starts from the same keys, an
    // empty store and default values; otherwise the result would depend on which test ran before.
    void SetUp() override {
        test::InstallShippedKeys();
        ProtectedPrefs::SetStore(&store);
        GameVar::ResetToDefaults();
    }
    // ProtectedPrefs holds only a pointer, and the fixture's store dies right after this. Tests
    // that install a local store and don't put the old one back also count on this call to drop
    // the pointer.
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
    // A sample across plain names, numbered array entries and lower-case keys; together with the
    // count above it shows that the companions hang on the same key text.
    for (const char* key : {"COIN", "COSTUME0", "COSTUME13", "BOMUL6", "UNIQUE_USER_ID", "END",
                            "_mission_6_crt_level", "ancient_rate"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_TRUE(store.HasKey(std::string(key) + "_encryption_check")) << key;
        EXPECT_TRUE(store.HasKey(std::string(key) + "_used_key")) << key;
    }
    // The count alone does not say which keys were written; these two must not be among them.
    EXPECT_FALSE(store.HasKey("cur_meter"));
    EXPECT_FALSE(store.HasKey("REWARD_GOLD"));
}

TEST_F(SaveLoad, StoredFormsFollowTheFieldType) {
    // Thirty digits and a sign: no built-in integer holds this, so it comes through only if the
    // stored form is the whole decimal text.
    GameVar::COIN = *BigInt::Parse("-123456789012345678901234567890");
    GameVar::ARTIFACT_SHOW_ON = false;
    GameVar::COSTUME[5] = true;
    GameVar::DRILL_PLUS_PER_TAP = 0.5f;
    GameVar::Save();
    EXPECT_EQ(store.GetString("COIN"), "-123456789012345678901234567890");
    // The default of -1 tells a stored 0 from an entry that is missing or of another type, which
    // would also read as 0 without it.
    EXPECT_EQ(store.GetInt("ARTIFACT_SHOW_ON", -1), 0);
    EXPECT_EQ(store.GetInt("COSTUME5", -1), 1);
    EXPECT_EQ(store.GetFloat("DRILL_PLUS_PER_TAP"), 0.5f);
    EXPECT_EQ(store.GetInt("KIM_POWER_LV", -1), -1);  // BigInt fields are texts
    EXPECT_EQ(store.GetString("KIM_POWER_LV"), "0");
}

class SaveLoadRoundTrip : public SaveLoad, public ::testing::WithParamInterface<int> {};

TEST_P(SaveLoadRoundTrip, RestoresEverySavedFieldExactly) {
    test::FillSavedFields(GetParam());
    // The snapshot is taken before the save and the reset, so it is the state the load has to
    // bring back.
    const auto saved = test::SavedSnapshot();
    GameVar::Save();
    // Without this reset the fields would still hold the saved values, and a load that did nothing
    // would pass.
    GameVar::ResetToDefaults();
    GameVar::Load();
    const auto loaded = test::SavedSnapshot();
    // The loop reads both lists by the same index, so a difference in size has to stop the test
    // here. The index also picks the field's name, which is right only because the saved fields
    // come first in GameVarFields().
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
    // These start at true, true, 1 and 10, so a missing entry that was read as false or zero would
    // show here.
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
    // Neither 77 nor 3 is what was saved (500 and 9), so a load that took the entry in spite of
    // its hash can be told from one that left the field alone. The stored values themselves are
    // intact; only their hashes are wrong.
    GameVar::COIN = 77;
    GameVar::STAR = 3;
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, 77);                 // unchanged
    EXPECT_EQ(GameVar::STAR, 3);                  // unchanged
    // Both flags held the opposite value when the load began, so the load itself must have set
    // them.
    EXPECT_FALSE(GameVar::BED);                   // bools fall to false
    EXPECT_TRUE(GameVar::ARTIFACT_SHOW_ON);       // ...these two to true
}

TEST_F(SaveLoad, CheckedButNonDecimalBigIntTextLeavesTheField) {
    for (const char* text : {"", "12abc", "+5", " 5", "1e9", "0x1f", "-", "１２"}) {
        // Written through ProtectedPrefs, the text gets a matching hash and reaches the number
        // parser; what is tested is the parser's refusal, not the hash check. The last text is
        // made of full-width digits, which are no ASCII decimals.
        ProtectedPrefs::SetString("COIN", text);
        GameVar::COIN = 4242;
        GameVar::Load();
        EXPECT_EQ(GameVar::COIN, 4242) << '"' << text << '"';
    }
    // A minus and leading zeros are accepted, so this reads as -99 and the field does change.
    ProtectedPrefs::SetString("COIN", "-0099");
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, -99);
}

TEST_F(SaveLoad, NumberTextsBeyondTheDigitBoundFallBackToTheField) {
    // The bound counts digits and not characters: a minus with exactly that many nines is still
    // taken, though its text is one character longer.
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
        // None of the texts spells 31, so finding 31 after the load means the text was refused.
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
    // This entry has a right hash, so a load that ran in spite of the flag would turn COIN from 1
    // into 5.
    ProtectedPrefs::SetString("COIN", "5");
    GameVar::COIN = 1;
    GameVar::Load();
    EXPECT_EQ(GameVar::COIN, 1);
}

// Records the calls a save makes, to see that it is one transaction.
class CountingStore : public eng::MemoryPrefStore {
public:
    // Each override counts and then passes the call on, so the store still fills as usual and its
    // size can be checked as well.
    bool Begin() override { ++begins; return MemoryPrefStore::Begin(); }
    bool Commit() override { ++commits; return MemoryPrefStore::Commit(); }
    void SetInt(const std::string& k, int32_t v) override { ++writes; MemoryPrefStore::SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { ++writes; MemoryPrefStore::SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override {
        ++writes;
        MemoryPrefStore::SetString(k, v);
    }
    // writes counts entries, not fields: one protected field adds three, for its value and the two
    // companions.
    int begins = 0, commits = 0, writes = 0;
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
    // Only reading is refused. Writes still work, so a save that wrongly went ahead would really
    // replace the entries.
    bool BeginRead() override { return readable; }
    bool readable = false;
};

TEST_F(SaveLoad, ALoadThatCouldNotReadTheStoreKeepsSavesFromWritingOverIt) {
    UnreadableStore unreadable;
    ProtectedPrefs::SetStore(&unreadable);
    test::FillSavedFields(1);
    // This save goes through although the store can't be read: it is a failed load that blocks
    // saving, not the store's state as such.
    ASSERT_TRUE(GameVar::Save());
    const auto stored = unreadable.Entries();
    GameVar::ResetToDefaults();
    const auto defaults = test::SavedSnapshot();

    // A failed load must leave every saved field as it was and make later saves refuse, until a
    // load succeeds.
    EXPECT_FALSE(GameVar::Load());
    EXPECT_EQ(test::SavedSnapshot(), defaults);
    EXPECT_FALSE(GameVar::Save()) << "the defaults would replace a save never read";
    EXPECT_EQ(unreadable.Entries(), stored);

    // Once a load has succeeded, memory holds what the store holds, and saving can no longer lose
    // it.
    unreadable.readable = true;
    EXPECT_TRUE(GameVar::Load());
    EXPECT_NE(test::SavedSnapshot(), defaults);
    EXPECT_TRUE(GameVar::Save());
}

// A save leaves out the fields it wrote before and that did not change since;
// the random stream the hash indices come from moves as before all the same.
TEST_F(SaveLoad, ASaveWritesOnlyWhatChangedAndDrawsAnIndexForEveryField) {
    CountingStore counting;
    ProtectedPrefs::SetStore(&counting);
    int draws = 0;
    ProtectedPrefs::SetIndexSource([&](int, int) { return draws++ % 5; });
    // With 155 saved fields the first save makes 3 * 155 + 1 = 466 writes and 155 draws; a save
    // with nothing changed makes 1 write and still 155 draws.
    const int fields = static_cast<int>(test::SavedSnapshot().size());
    // The cases run in order on one store, each measured against what the save before it left.
    // Minus zero equals zero under ==, yet it must count as a change; a field changed and changed
    // back must not, so a mere "was touched" mark would not do.
    const struct {
        const char* what;
        std::function<void()> change;
        int writes;  // the time of the save besides
    } cases[] = {
        {"the first save", [] {}, 3 * fields},
        {"nothing changed", [] {}, 0},
        {"one field", [] { GameVar::COIN += 1; }, 3},
        {"a flag", [] { GameVar::COSTUME[2] = !GameVar::COSTUME[2]; }, 3},
        {"zero to minus zero", [] { GameVar::DRILL_PLUS_PER_TAP = -0.0f; }, 3},
        {"changed and changed back", [] { GameVar::STAR += 1; GameVar::STAR -= 1; }, 0},
    };
    for (const auto& c : cases) {
        c.change();
        counting.writes = 0;
        draws = 0;
        ASSERT_TRUE(GameVar::Save()) << c.what;
        EXPECT_EQ(counting.writes, c.writes + 1) << c.what;
        EXPECT_EQ(draws, fields) << c.what;
    }
    // The source captures a local counter by reference, so it has to go before the test returns.
    ProtectedPrefs::SetIndexSource(nullptr);
}

// The store as a save of every field of the present state leaves it (one
// hash index always, so the entries compare), the time of the save aside.
std::map<std::string, eng::MemoryPrefStore::Value> FullSave() {
    // A fresh store holds nothing a save could skip, so every field gets written. Calling this is
    // itself a save into another store, which the caller's next save has to cope with.
    eng::PrefStore* was = ProtectedPrefs::Store();
    eng::MemoryPrefStore full;
    ProtectedPrefs::SetStore(&full);
    GameVar::Save();
    ProtectedPrefs::SetStore(was);
    auto entries = full.Entries();
    entries.erase("end_time");
    return entries;
}

// Ways the store may stop holding what the last save wrote: the next save
// must leave it as if it wrote every field.
TEST_F(SaveLoad, ASaveAfterTheStoreChangedBehindItLeavesWhatAFullSaveWould) {
    ProtectedPrefs::SetIndexSource([](int, int) { return 2; });
    using Store = eng::MemoryPrefStore;
    // What is expected is a full save of the state memory holds after the step, not of state 1:
    // some steps change the fields, some the store, some both.
    const struct {
        const char* what;
        std::function<void(Store&)> meanwhile;  // after a save of state 1
    } cases[] = {
        {"nothing", [](Store&) {}},
        {"a value written behind the game's back", [](Store& s) { s.SetString("COIN", "5"); }},
        {"a hash written behind its back", [](Store& s) { s.SetString("COIN_encryption_check", "0"); }},
        {"an index written behind its back", [](Store& s) { s.SetInt("STAR_used_key", 4); }},
        {"an entry deleted", [](Store&) { ProtectedPrefs::DeleteKey("STAR"); }},
        {"a companion deleted", [](Store& s) { s.DeleteKey("BED_encryption_check"); }},
        {"a field written alone, with its hash", [](Store&) { ProtectedPrefs::SetString("GOLD", "12"); }},
        {"a tampered entry loaded", [](Store& s) { s.SetInt("KOK_MAN_NUM", 1); GameVar::Load(); }},
        {"a save rolled back", [](Store& s) {
             // After the rollback the store is back at state 1 while the fields are at state 2,
             // the state last saved. A save that went only by what it wrote last would find
             // nothing to do.
             s.Begin();
             test::FillSavedFields(2);
             GameVar::Save();
             s.Rollback();
         }},
        {"a save within a transaction rolled back", [](Store& s) {
             s.Begin();
             // A write ahead of the save inside the outer transaction. TAKOYAKI is no saved key,
             // so saved() drops it before comparing.
             s.SetInt("TAKOYAKI", 1);
             test::FillSavedFields(2);
             GameVar::Save();
             s.Rollback();
         }},
        {"a save into another store", [](Store& s) {
             Store other;
             ProtectedPrefs::SetStore(&other);
             test::FillSavedFields(2);
             GameVar::Save();
             // The pointer must leave the other store before that one is destroyed at the end of
             // this step.
             ProtectedPrefs::SetStore(&s);
         }},
        {"a new game", [](Store&) { GameVar::ResetToDefaults(); }},
        {"other hash keys", [](Store&) {
             // No value changes here, but every stored hash was made with the old keys, so all of
             // them have to be written again.
             ProtectedPrefs::SetEncryptedKey({"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee"});
         }},
    };
    for (const auto& c : cases) {
        Store s;
        ProtectedPrefs::SetStore(&s);
        test::FillSavedFields(1);
        ASSERT_TRUE(GameVar::Save());
        c.meanwhile(s);
        // A function and not a copy, because the store is compared twice with a save in between.
        auto saved = [&s] {
            auto entries = s.Entries();
            entries.erase("end_time");
            entries.erase("TAKOYAKI");
            return entries;
        };
        ASSERT_TRUE(GameVar::Save()) << c.what;
        EXPECT_EQ(saved(), FullSave()) << c.what;
        // And once more after one more change, the memory now put right.
        GameVar::COIN += 1;
        ASSERT_TRUE(GameVar::Save()) << c.what;
        EXPECT_EQ(saved(), FullSave()) << c.what;
    }
    // The installed store was the last pass's local one, which is gone; the keys from the last
    // case are replaced as well.
    ProtectedPrefs::SetStore(&store);
    test::InstallShippedKeys();
}

// Another program's write between two of our saves changes the file under the game.
TEST_F(SaveLoad, ASaveAfterAnotherProgramWroteTheFileWritesOverIt) {
    test::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite3";
    platform::SqlitePrefStore ours(file);
    ProtectedPrefs::SetStore(&ours);
    test::FillSavedFields(1);
    ASSERT_TRUE(GameVar::Save());
    const auto saved = test::SavedSnapshot();
    {
        platform::SqlitePrefStore other(file);
        ProtectedPrefs::SetStore(&other);
        // COIN gets a matching hash, so a load would accept the 5; only our next save can put the
        // old value back.
        ProtectedPrefs::SetString("COIN", "5");
        other.SetInt("STAR_used_key", 4);
    }
    ProtectedPrefs::SetStore(&ours);
    // No field changed since the first save, so the store has to notice the other connection's
    // commit, or this save would skip both entries.
    ASSERT_TRUE(GameVar::Save());
    GameVar::ResetToDefaults();
    // Loading through a new connection after a reset shows what the file holds, not what memory or
    // the first connection kept.
    platform::SqlitePrefStore reopened(file);
    ProtectedPrefs::SetStore(&reopened);
    ASSERT_TRUE(GameVar::Load());
    EXPECT_EQ(test::SavedSnapshot(), saved);
    ProtectedPrefs::SetStore(&store);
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
