/*
 * Runs each set of writes on three equally seeded stores: one rolls back, one commits, and one
 * writes with no outer transaction open. The rollback must restore the seed, and the committed
 * store must match the plain one, so the table needs no expected values. A further rollback on the
 * committed store must return it to that commit.
 */
#include "engine/memory_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using eng::MemoryPrefStore;
using Entries = std::map<std::string, MemoryPrefStore::Value>;

// The store as the cases start: two keys from an earlier, committed save.
void Seed(MemoryPrefStore& s) {
    // A failed ASSERT here leaves only Seed, not the test that called it.
    ASSERT_TRUE(s.Begin());
    s.SetInt("coins", 5);
    s.SetString("name", "kim");
    ASSERT_TRUE(s.Commit());
}

struct Case {
    const char* what;
    std::function<void(MemoryPrefStore&)> writes;  // inside one transaction
};

// Some cases touch one key twice. For coins going 5, 9, 10, a rollback has to return 5 and not the
// 9 in between.
const Case kCases[] = {
    {"a changed key", [](MemoryPrefStore& s) { s.SetInt("coins", 9); }},
    {"a key changed twice", [](MemoryPrefStore& s) { s.SetInt("coins", 9); s.SetInt("coins", 10); }},
    {"a key changed to another type", [](MemoryPrefStore& s) { s.SetString("coins", "many"); }},
    {"a new key", [](MemoryPrefStore& s) { s.SetFloat("speed", 1.5f); }},
    {"a new key deleted again", [](MemoryPrefStore& s) { s.SetInt("tmp", 1); s.DeleteKey("tmp"); }},
    {"a deleted key", [](MemoryPrefStore& s) { s.DeleteKey("name"); }},
    {"a key deleted, then written", [](MemoryPrefStore& s) { s.DeleteKey("name"); s.SetString("name", "lee"); }},
    {"a key changed, then deleted", [](MemoryPrefStore& s) { s.SetString("name", "lee"); s.DeleteKey("name"); }},
    {"a nested transaction", [](MemoryPrefStore& s) {
         s.SetInt("coins", 1);
         s.Begin();
         s.SetInt("deep", 2);
         s.DeleteKey("name");
         // Closes only the inner transaction when an outer one is open. The outer rollback must
         // still bring back coins 5 and name "kim" and drop deep.
         s.Commit();
     }},
};

TEST(MemoryPrefStore, RollbackPutsBackWhatTheTransactionFoundAndCommitKeepsItsWrites) {
    for (const Case& c : kCases) {
        MemoryPrefStore rolled, kept, plain;
        Seed(rolled);
        Seed(kept);
        Seed(plain);
        const Entries before = rolled.Entries();

        ASSERT_TRUE(rolled.Begin());
        c.writes(rolled);
        rolled.Rollback();
        EXPECT_EQ(rolled.Entries(), before) << c.what;

        // Committed, the writes stand exactly as made outside a transaction.
        ASSERT_TRUE(kept.Begin());
        c.writes(kept);
        EXPECT_TRUE(kept.Commit()) << c.what;
        c.writes(plain);
        EXPECT_EQ(kept.Entries(), plain.Entries()) << c.what;

        // A later transaction's rollback does not reach back past that commit.
        ASSERT_TRUE(kept.Begin());
        kept.SetInt("coins", 77);
        kept.DeleteKey("name");
        kept.Rollback();
        EXPECT_EQ(kept.Entries(), plain.Entries()) << c.what;
    }
}

}  // namespace
