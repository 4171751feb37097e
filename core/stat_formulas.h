#pragma once
// Stat formulas that are not GameVar operations. The GameVar ones
// (calurate_*, the multiplier getters, GetDawii_*) are declared in core/game_var.h.
#include "core/big_int.h"

// Health spent by one earning tap at power level `kim_power_lv`.
BigInt GetHP_somo_amount(const BigInt& kim_power_lv);
