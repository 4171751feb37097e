// Amount and distance texts (GetGoldText, Get_km) for any amount, however
// long or negative, in any language setting.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/big_int.h"
#include "core/game_var.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static const std::string kLanguages[] = {"kor", "eng", ""};
    const int pick = in.ConsumeIntegralInRange<int>(0, 3);
    GameVar::lan = pick < 3 ? kLanguages[pick] : in.ConsumeRandomLengthString(8);

    const bool negative = in.ConsumeBool();
    std::string digits = in.ConsumeRandomLengthString(260);
    for (char& c : digits) c = char('0' + static_cast<unsigned char>(c) % 10);
    if (digits.empty()) digits = "0";
    const auto amount = BigInt::Parse((negative ? "-" : "") + digits);
    if (!amount) std::abort();

    const std::string gold = GameVar::GetGoldText(*amount);
    const std::string km = GameVar::Get_km(*amount);
    // A sign is shown for a negative amount and for nothing else.
    if ((amount->Sign() < 0) != (!gold.empty() && gold[0] == '-')) std::abort();
    if ((amount->Sign() < 0) != (km[0] == '-')) std::abort();
    if (km.size() < 2 || km.compare(km.size() - 1, 1, "m") != 0) std::abort();
    // The same text for an amount and its negation, but for the sign.
    const std::string positive = GameVar::GetGoldText(amount->Sign() < 0 ? -*amount : *amount);
    if (amount->Sign() < 0 && gold != "-" + positive) std::abort();
    // Shown at most three groups of four digits, whatever the amount.
    size_t shown = 0;
    for (char c : gold) shown += c >= '0' && c <= '9';
    if (pick == 0 && shown > 12) std::abort();
    return 0;
}
