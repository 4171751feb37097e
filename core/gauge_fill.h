#pragma once
#include "core/big_int.h"

// Gauge fill of v out of t: (v * 1000000 div t) as a float, times 0.000001,
// kept within 0..1. A total of 0 or less (totals are 0 until the game scene
// computes them) gives 0 instead of dividing by zero.
float GaugeFill(const BigInt& v, const BigInt& t);
