#pragma once
// GameVar by name, for the automation console.
#include <string>
#include <vector>

// Runs a class-wide GameVar operation. `value` receives the result as text
// (BigInt as decimal digits; calurate_* give the new total). Returns false and
// fills `error` for an unknown operation, a wrong number of arguments or a bad argument.
//   GetGoldText <BigInt>, Get_km <BigInt>, Translate <text>,
//   calurate_earn_total_kim, calurate_power_total_kim, calurate_ox_total_kim,
//   calurate_hp_total_kim, calurate_restore_total_kim,
//   get_drill_besu, get_tugu_besu <int>, get_current_tugu_besu,
//   get_mask_besu <int>, get_current_mask_besu, get_sinbal_besu <int>,
//   get_current_sinbal_besu, GetDawii_power_kim, GetDawii_ox_kim,
//   GetDawii_hp_kim, GetDawii_restore_kim, GetHP_somo_amount
bool GameVarCall(const std::string& op, const std::vector<std::string>& args, std::string& value,
                 std::string& error);
std::vector<std::string> GameVarOperations();

// Fields by name ("COIN", "COSTUME[3]", "egg_hp[30]"). Text forms: BigInt and
// int decimal, float shortest round-trip decimal, bool "true"/"false", string as is.
bool GameVarGet(const std::string& field, std::string& value, std::string& error);
// Fails for an unknown or fixed field, or a text that is not a value of the field's type.
bool GameVarSet(const std::string& field, const std::string& text, std::string& error);
// "BigInt", "int", "float", "bool", "string"; empty for an unknown field.
std::string GameVarFieldType(const std::string& field);
std::vector<std::string> GameVarFieldNames();
