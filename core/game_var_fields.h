#pragma once
// One table of every GameVar field by name. Save and Load walk its saved
// entries (which come first, in save order); the console reads and writes
// fields through it; ResetToDefaults restores from it.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/game_var.h"

using GameVarRef = std::variant<BigInt*, int32_t*, float*, bool*, std::string*,  //
                                const BigInt*, const int32_t*, const std::string*>;
using GameVarValue = std::variant<BigInt, int32_t, float, bool, std::string>;

struct GameVarField {
    std::string name;      // "COIN", array elements "COSTUME[3]"
    std::string save_key;  // "COIN", "COSTUME3"; empty when not saved
    GameVarRef ref;
    GameVarValue initial;  // the value at first use

    bool saved() const { return !save_key.empty(); }
    bool fixed() const { return ref.index() >= 5; }
};

// Saved fields first, in save order, then the runtime fields, then the fixed tables.
const std::vector<GameVarField>& GameVarFields();
const GameVarField* FindGameVarField(std::string_view name);
// "BigInt", "int", "float", "bool" or "string".
const char* GameVarTypeName(const GameVarRef& ref);

// Stores one saved field under its key, as GameVar::Save does; nothing for a runtime field.
void SaveGameVarField(const GameVarField& f);
