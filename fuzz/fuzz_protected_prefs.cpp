// A stored value as a save file may hold it after someone edited it: any type
// under the key, any hash text, any key index. Reading it gives the stored
// value or the caller's default, never anything else; and a value the game
// writes itself always reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/protected_prefs.h"
#include "engine/memory_prefs.h"

namespace {

const std::string kKey = "COIN";

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    ProtectedPrefs::SetPrivateKey("abcdefghijklmnopqrstu");
    ProtectedPrefs::SetEncryptedKey({"k0k0k0k0", "k1k1k1k1", "k2k2k2k2", "k3k3k3k3", "k4k4k4k4"});
}

// Puts one entry of any type under `key`, or none.
void PutAny(FuzzedDataProvider& in, eng::MemoryPrefStore& store, const std::string& key) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: store.SetInt(key, in.ConsumeIntegral<int32_t>()); break;
        case 1: store.SetFloat(key, in.ConsumeFloatingPoint<float>()); break;
        case 2: store.SetString(key, in.ConsumeRandomLengthString(400)); break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup();
    FuzzedDataProvider in(data, size);
    eng::MemoryPrefStore store;
    ProtectedPrefs::SetStore(&store);
    const int index = in.ConsumeIntegral<int>();
    ProtectedPrefs::SetIndexSource([index](int, int) { return index; });

    if (in.ConsumeBool()) {
        // Written by the game: it must read back whatever the index source says.
        switch (in.ConsumeIntegralInRange<int>(0, 2)) {
            case 0: {
                const int32_t v = in.ConsumeIntegral<int32_t>();
                ProtectedPrefs::SetInt(kKey, v);
                if (ProtectedPrefs::GetInt(kKey, v ^ 1) != v) std::abort();
                break;
            }
            case 1: {
                const float v = in.ConsumeFloatingPoint<float>();
                ProtectedPrefs::SetFloat(kKey, v);
                const float back = ProtectedPrefs::GetFloat(kKey, -12345.0f);
                if (!SameFloat(back, v) && !(std::isnan(back) && std::isnan(v))) std::abort();
                break;
            }
            default: {
                const std::string v = in.ConsumeRandomLengthString(400);
                ProtectedPrefs::SetString(kKey, v);
                if (ProtectedPrefs::GetString(kKey, "default") != v) std::abort();
                break;
            }
        }
    }
    // Then edited from outside: any of the three entries may change.
    if (in.ConsumeBool()) PutAny(in, store, kKey);
    if (in.ConsumeBool()) PutAny(in, store, kKey + ProtectedPrefs::kCheckSuffix);
    if (in.ConsumeBool()) PutAny(in, store, kKey + ProtectedPrefs::kUsedKeySuffix);

    const int32_t i = ProtectedPrefs::GetInt(kKey, 7);
    if (i != 7 && i != store.GetInt(kKey, 7)) std::abort();
    const float f = ProtectedPrefs::GetFloat(kKey, 0.5f);
    if (!SameFloat(f, 0.5f) && !SameFloat(f, store.GetFloat(kKey, 0.5f))) std::abort();
    const std::string s = ProtectedPrefs::GetString(kKey, "default");
    if (s != "default" && s != store.GetString(kKey, "default")) std::abort();
    const std::string n = ProtectedPrefs::GetNumberText(kKey, "0");
    if (n != "0" && n != store.GetString(kKey, "0")) std::abort();
    if (n.size() > ProtectedPrefs::kMaxNumberDigits + 1) std::abort();

    ProtectedPrefs::DeleteKey(kKey);
    if (store.Size() != 0) std::abort();
    ProtectedPrefs::SetStore(nullptr);
    return 0;
}
