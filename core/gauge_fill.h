#pragma once
#include <cstdint>

#include "core/big_int.h"

// Gauge fill of v out of t: (v * 1000000 div t) as a float, times 0.000001,
// kept within 0..1. A total of 0 or less (totals are 0 until the game scene
// computes them) gives 0 instead of dividing by zero.
float GaugeFill(const BigInt& v, const BigInt& t);

// (v * scale div t) as a float, rounded once, for the gauges and markers that
// follow a share every frame. A t of 0 throws std::overflow_error.
float ScaledQuotient(const BigInt& v, int64_t scale, const BigInt& t);
