/*
 * Exercises ProtectedPrefs over an in-memory store. A write of key k leaves three entries: the
 * value under k, a hash under k_encryption_check and the index of the chosen key under k_used_key.
 * A read accepts the value only if the hash rebuilt from these entries matches, and otherwise
 * returns the caller's default. Tests therefore write through ProtectedPrefs, edit the store
 * directly, and read again with a default that differs from the written value.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "core/protected_prefs.h"
#include "engine/memory_prefs.h"
#include "test_support.h"

namespace {

class ProtectedPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallShippedKeys();
        ProtectedPrefs::SetStore(&store);
        settings = LoadSettings(DefaultSettingsPath());
    }
    void TearDown() override {
        // The store pointer and index source are static and outlive the test. The store is a
        // member of this fixture and a source may capture a test's local variable, so both must be
        // dropped before those objects die.
        ProtectedPrefs::SetStore(nullptr);
        ProtectedPrefs::SetIndexSource(nullptr);
    }
    // Rebuilds the hash independently of the write path. For ("int", 3, "-42") the hashed text is
    // int_, the private key, _, keys[3], then _-42. The index is not range-checked, so it must be
    // 0 to 4.
    std::string ExpectedHash(const std::string& type, int i, const std::string& text) const {
        return ProtectedPrefs::Md5(type + "_" + settings.private_key + "_" + settings.keys[i] + "_" + text);
    }
    eng::MemoryPrefStore store;
    Settings settings;
};

TEST_F(ProtectedPrefsTest, HashIsMd5OfTypePrivateKeyChosenKeyAndValueText) {
    // A fixed index makes the hashes predictable; the key is otherwise picked anew on a write.
    ProtectedPrefs::SetIndexSource([](int, int) { return 3; });
    ProtectedPrefs::SetInt("i", -42);
    ProtectedPrefs::SetFloat("f", 0.0025f);
    ProtectedPrefs::SetFloat("g", 10.0f);
    ProtectedPrefs::SetString("s", "한글 text");
    EXPECT_EQ(store.GetInt("i_used_key"), 3);
    EXPECT_EQ(store.GetString("i_encryption_check"), ExpectedHash("int", 3, "-42"));
    // A float is hashed as the whole part of its thousandfold: 0.0025 becomes 2.5 and then "2",
    // while 10.0 becomes "10000".
    EXPECT_EQ(store.GetString("f_encryption_check"), ExpectedHash("float", 3, "2"));
    EXPECT_EQ(store.GetString("g_encryption_check"), ExpectedHash("float", 3, "10000"));
    EXPECT_EQ(store.GetString("s_encryption_check"), ExpectedHash("string", 3, "한글 text"));
}

// The Korean case fixes the encoding: its two syllables are hashed as six UTF-8 bytes, so another
// encoding would give another digest.
TEST_F(ProtectedPrefsTest, Md5IsLowercaseHexOfUtf8Bytes) {
    EXPECT_EQ(ProtectedPrefs::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ProtectedPrefs::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ProtectedPrefs::Md5("토성"), "425667a2c5e37b431705368d5a7efc8b");
}

// Each default differs from the written value, so a read that wrongly fell back would show. 1.5 is
// exact in binary, which lets the float be compared with plain equality.
TEST_F(ProtectedPrefsTest, ReadsBackWhatWasWritten) {
    ProtectedPrefs::SetInt("n", 5);
    ProtectedPrefs::SetFloat("x", 1.5f);
    ProtectedPrefs::SetString("t", "a\"b;c'");
    EXPECT_EQ(ProtectedPrefs::GetInt("n", 7), 5);
    EXPECT_EQ(ProtectedPrefs::GetFloat("x", 9.0f), 1.5f);
    EXPECT_EQ(ProtectedPrefs::GetString("t", "d"), "a\"b;c'");
    EXPECT_TRUE(ProtectedPrefs::HasKey("n"));
}

// The calls with one argument pin the declared defaults, 0 and the empty text; the others show
// that a passed default is returned as it is.
TEST_F(ProtectedPrefsTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(ProtectedPrefs::GetInt("none"), 0);
    EXPECT_EQ(ProtectedPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(ProtectedPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(ProtectedPrefs::GetString("none", "fallback"), "fallback");
    EXPECT_EQ(ProtectedPrefs::GetString("none"), "");
    EXPECT_FALSE(ProtectedPrefs::HasKey("none"));
}

// Each case edits the store behind ProtectedPrefs' back after SetInt("k", 5).
struct Tamper {
    const char* name;
    std::function<void(eng::MemoryPrefStore&)> edit;
    // 5 means the entry was accepted, 7 that it was rejected.
    int32_t expected;  // GetInt("k", 7)
};

// Each edit breaks one link between value, hash and index. Moving the index to 2 fails because the
// stored hash was made with key 1, while 5 and -1 lie outside the five keys.
TEST_F(ProtectedPrefsTest, TamperedEntriesFallBackToTheDefault) {
    const Tamper cases[] = {
        {"untouched", [](auto&) {}, 5},
        {"value edited", [](auto& s) { s.SetInt("k", 6); }, 7},
        {"hash edited", [](auto& s) { s.SetString("k_encryption_check", std::string(32, 'a')); }, 7},
        {"hash upper-cased",
         [](auto& s) {
             // The comparison is case-sensitive. toupper leaves digits alone, so this case relies
             // on the digest holding at least one letter.
             std::string h = s.GetString("k_encryption_check");
             for (auto& c : h) c = static_cast<char>(std::toupper(c));
             s.SetString("k_encryption_check", h);
         },
         7},
        {"hash removed", [](auto& s) { s.DeleteKey("k_encryption_check"); }, 7},
        {"index to another key", [](auto& s) { s.SetInt("k_used_key", 2); }, 7},
        {"index out of range", [](auto& s) { s.SetInt("k_used_key", 5); }, 7},
        {"index negative", [](auto& s) { s.SetInt("k_used_key", -1); }, 7},
        {"value stored as text", [](auto& s) { s.SetString("k", "5"); }, 7},
    };
    for (const auto& c : cases) {
        // Assigning a new store empties the same object, so the pointer held by ProtectedPrefs
        // stays valid and no edit leaks into the next case.
        store = eng::MemoryPrefStore();
        ProtectedPrefs::SetIndexSource([](int, int) { return 1; });
        ProtectedPrefs::SetInt("k", 5);
        c.edit(store);
        EXPECT_EQ(ProtectedPrefs::GetInt("k", 7), c.expected) << c.name;
    }
}

// The type name is part of the hashed text, so "5" written as a string and 5 written as an int
// have different hashes even though their value texts are equal.
TEST_F(ProtectedPrefsTest, ValueReadAsAnotherTypeFails) {
    ProtectedPrefs::SetInt("k", 5);
    EXPECT_EQ(ProtectedPrefs::GetString("k", "d"), "d");
    EXPECT_EQ(ProtectedPrefs::GetFloat("k", 1.0f), 1.0f);
    ProtectedPrefs::SetString("s", "5");
    EXPECT_EQ(ProtectedPrefs::GetInt("s", 9), 9);
}

// The hash of a zero (or an empty text) still matches when its value entry is
// gone or holds another type: that must not read as a checked zero.
TEST_F(ProtectedPrefsTest, ZeroWhoseValueWasRemovedOrRetypedGivesTheDefault) {
    // The order matters: positions 0, 1 and 2 must match the int, float and string alternatives of
    // the store's raw value, because the loop compares this position with raw->index().
    const std::function<void()> zeros[] = {[] { ProtectedPrefs::SetInt("k", 0); },
                                           [] { ProtectedPrefs::SetFloat("k", 0.0f); },
                                           [] { ProtectedPrefs::SetString("k", ""); }};
    const std::pair<const char*, std::function<void(eng::MemoryPrefStore&)>> edits[] = {
        {"value removed", [](auto& s) { s.DeleteKey("k"); }},
        {"value now an int", [](auto& s) { s.SetInt("k", 3); }},
        {"value now a float", [](auto& s) { s.SetFloat("k", 3.0f); }},
        {"value now a text", [](auto& s) { s.SetString("k", "3"); }},
    };
    for (size_t type = 0; type < 3; ++type) {
        for (const auto& [name, edit] : edits) {
            store = eng::MemoryPrefStore();
            zeros[type]();
            edit(store);
            // A removed value gives an empty raw result and so is never skipped. Of the twelve
            // pairs, the three that keep the written type are passed over and nine are checked.
            const auto raw = store.Raw("k");
            const bool same_type = raw && raw->index() == type;
            if (same_type) continue;  // an edited value of the same type is the case above
            SCOPED_TRACE(std::string(name) + ", written as type " + std::to_string(type));
            if (type == 0) EXPECT_EQ(ProtectedPrefs::GetInt("k", 7), 7);
            if (type == 1) EXPECT_EQ(ProtectedPrefs::GetFloat("k", 2.5f), 2.5f);
            if (type == 2) {
                EXPECT_EQ(ProtectedPrefs::GetString("k", "d"), "d");
                // GetNumberText reads the same string entry and must reject it too, returning its
                // own default.
                EXPECT_EQ(ProtectedPrefs::GetNumberText("k", "9"), "9");
            }
        }
    }
}

// The read returns what the store holds now, not what was written: 1.2348 passes because its
// thousandfold has the same whole part as that of 1.2345.
TEST_F(ProtectedPrefsTest, FloatsAreCheckedToAThousandth) {
    ProtectedPrefs::SetFloat("f", 1.2345f);
    store.SetFloat("f", 1.2348f);  // same floor(x * 1000) = 1234
    EXPECT_EQ(ProtectedPrefs::GetFloat("f", -1.0f), 1.2348f);
    store.SetFloat("f", 1.2352f);  // crosses to 1235
    EXPECT_EQ(ProtectedPrefs::GetFloat("f", -1.0f), -1.0f);
}

// The source is asked for an index from 0 up to but not including 5. It hands out 0 and then 1, so
// the same value 11 gets two different hashes, and each read must use the index stored with its
// write.
TEST_F(ProtectedPrefsTest, TwoWritesWithDifferentIndicesBothReadBack) {
    int next = 0;
    ProtectedPrefs::SetIndexSource([&](int lo, int hi) {
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 5);
        return next++;
    });
    ProtectedPrefs::SetInt("k", 11);
    const std::string first = store.GetString("k_encryption_check");
    EXPECT_EQ(ProtectedPrefs::GetInt("k", 0), 11);
    ProtectedPrefs::SetInt("k", 11);
    EXPECT_NE(store.GetString("k_encryption_check"), first);
    EXPECT_EQ(ProtectedPrefs::GetInt("k", 0), 11);
}

// With even draws, the chance that 200 writes miss a given key is 0.8^200, about 4e-20, so the
// test is random but does not fail by luck in practice. The default -1 would show up in the set if
// an index entry were missing.
TEST_F(ProtectedPrefsTest, DefaultIndexSourceSpreadsOverAllFiveKeys) {
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        ProtectedPrefs::SetInt("k", n);
        seen.insert(store.GetInt("k_used_key", -1));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(ProtectedPrefsTest, DeleteKeyRemovesAllThreeEntries) {
    ProtectedPrefs::SetString("k", "v");
    ProtectedPrefs::DeleteKey("k");
    // Counting all entries also catches a hash or index left behind, which HasKey on the plain key
    // might not show.
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_EQ(ProtectedPrefs::GetString("k", "d"), "d");
}

// The first list has one key instead of five, the second has five but one in upper case, and the
// private key has 5 characters where 21 are needed.
TEST_F(ProtectedPrefsTest, RejectsMalformedKeyTexts) {
    EXPECT_THROW(ProtectedPrefs::SetEncryptedKey({"abcdefgh"}), std::invalid_argument);
    EXPECT_THROW(ProtectedPrefs::SetEncryptedKey({"abcdefgh", "abcdefgh", "abcdefgh", "abcdefgh", "ABCDEFGH"}),
                 std::invalid_argument);
    EXPECT_THROW(ProtectedPrefs::SetPrivateKey("short"), std::invalid_argument);
}

// Uses no fixture, so it detaches the store itself. The write must not crash, and its value must
// not be remembered anywhere: the read gives 3, not 1.
TEST(ProtectedPrefsNoStore, ReadsGiveDefaultsAndWritesDoNothing) {
    ProtectedPrefs::SetStore(nullptr);
    ProtectedPrefs::SetInt("k", 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("k", 3), 3);
    EXPECT_FALSE(ProtectedPrefs::HasKey("k"));
}

}  // namespace
