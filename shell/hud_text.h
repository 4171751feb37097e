#pragma once
// The texts the HUD writes, as plain functions of the game state.
#include <optional>
#include <string>

#include "core/big_int.h"

// "0" for no coins, else GameVar::GetGoldText.
std::string CoinText(const BigInt& coins);
// Decimal digits (with an optional leading "-") in groups of three: "1,234,567".
std::string GroupDigits(const std::string& decimal);
// The ruby counter: digits in groups of three while they fit its plate at a
// readable size (up to ten digits, as the star counter's largest), past that
// the amount's short form of GameVar::GetGoldText.
std::string RubyText(const BigInt& rubies);
// Minutes ":" seconds in plain digits, seconds without a leading zero: 600 -> "10:0".
std::string CountdownText(int seconds);
// The next-goal line from the tombstone flags and the breakthrough index;
// nullopt when there is no goal left to show.
std::optional<std::string> NextGoalText();
