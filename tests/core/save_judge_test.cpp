// The judge of the killed-save runs must see every way a store can fail to
// hold one whole state, or those runs prove nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/memory_prefs.h"
#include "test_support.h"

namespace {

// The first saved bool that is false in A: a lost entry for it loads as false too.
std::string FalseBoolOfA() {
    torture::FillSavedFields(torture::kA);
    for (const auto& f : GameVarFields()) {
        if (!f.saved()) break;
        if (auto* b = std::get_if<bool*>(&f.ref); b && !**b && std::get<bool>(f.initial) == false) return f.save_key;
    }
    return {};
}

struct Damage {
    const char* what;
    std::function<void(eng::MemoryPrefStore&)> apply;
    std::string names;  // what the verdict must point at; empty when the load is whole
};

TEST(SaveJudge, NamesWhatMakesALoadLessThanWhole) {
    test::InstallShippedKeys();
    const auto a = torture::StateOf(torture::kA);
    const auto b = torture::StateOf(torture::kB);
    const std::string quiet_bool = FalseBoolOfA();
    ASSERT_FALSE(quiet_bool.empty());

    const Damage cases[] = {
        {"untouched", [](eng::MemoryPrefStore&) {}, ""},
        {"one field of the other state, hash and all",
         [&](eng::MemoryPrefStore&) { ProtectedPrefs::SetString("COIN", std::get<BigInt>(b[0]).ToString()); },
         "as in B"},
        {"an edited hash", [](eng::MemoryPrefStore& s) { s.SetString("GOLD_encryption_check", "0"); }, "GOLD"},
        {"a lost string", [](eng::MemoryPrefStore& s) { s.DeleteKey("UNIQUE_USER_ID"); }, "UNIQUE_USER_ID"},
        // Loads as A's own value: only the hash check tells the entry was lost.
        {"a lost flag that falls back to A's value",
         [&](eng::MemoryPrefStore& s) { s.DeleteKey(quiet_bool); }, quiet_bool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::MemoryPrefStore store;
        ProtectedPrefs::SetStore(&store);
        torture::FillSavedFields(torture::kA);
        ASSERT_TRUE(GameVar::Save());
        c.apply(store);
        GameVar::ResetToDefaults();
        ASSERT_TRUE(GameVar::Load());
        const auto v = torture::Judge(torture::SavedSnapshot(), a, b);
        ProtectedPrefs::SetStore(nullptr);
        if (c.names.empty()) {
            EXPECT_EQ(v.which, torture::kA) << v.problem;
        } else {
            EXPECT_EQ(v.which, 0);
            EXPECT_NE(v.problem.find(c.names), std::string::npos) << v.problem;
        }
    }
    GameVar::ResetToDefaults();
}

}  // namespace
