// A coupon code as the player types it: any bytes, any length. Only the fixed
// code and today's codes pay, each once; anything else (other case, spaces,
// quotes, SQL, broken UTF-8) changes no stored entry and pays nothing.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/node.h"
#include "rewards/com_name.h"

namespace {

using GV = GameVar;

struct Purse {
    BigInt gold, coin;
    int red, black;
    bool operator==(const Purse&) const = default;
};

Purse Now() { return {GV::GOLD, GV::COIN, GV::RED_BALL, GV::BLACK_BALL}; }

bool Pays(const std::string& text) {
    if (text == ComName::kFixedCode) return true;
    const std::string today = ComName::GetTodayCode();
    for (const char* suffix : {"#", "#1", "#2", "#3"})
        if (text == today + suffix) return true;
    return false;
}

ComName& Popup() {
    static bool done = false;
    static eng::Node node("ComName");
    if (!done) {
        done = true;
        ProtectedPrefs::SetPrivateKey("abcdefghijklmnopqrstu");
        ProtectedPrefs::SetEncryptedKey({"k0k0k0k0", "k1k1k1k1", "k2k2k2k2", "k3k3k3k3", "k4k4k4k4"});
        ProtectedPrefs::SetIndexSource([](int lo, int) { return lo; });
        eng::SetClock(std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 24, 9, 0, 0}));
        node.Add<ComName>();
    }
    return *node.Get<ComName>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ComName& popup = Popup();
    eng::MemoryPrefStore store;
    ProtectedPrefs::SetStore(&store);
    GV::ResetToDefaults();
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto entries = store.Entries();
    const Purse before = Now();
    popup.CuponEdit(text);
    if (!Pays(text)) {
        if (store.Entries() != entries || !(Now() == before)) std::abort();
        ProtectedPrefs::SetStore(nullptr);
        return 0;
    }
    // Paid once, marked under its own text, and never again.
    if (Now() == before || store.GetInt(text, 0) != 1) std::abort();
    const Purse paid = Now();
    popup.CuponEdit(text);
    if (!(Now() == paid)) std::abort();
    ProtectedPrefs::SetStore(nullptr);
    return 0;
}
