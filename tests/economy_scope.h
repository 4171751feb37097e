#pragma once
// The standard economy table with one test's changes, in place until the
// scope ends; then the next Economy() loads the settings' choice again.
#include <utility>

#include "core/economy.h"

struct EconomyScope {
    template <typename Change>
    explicit EconomyScope(Change change) {
        EconomyTable t = LoadEconomy("standard");
        change(t);
        InstallEconomy(std::move(t));
    }
    ~EconomyScope() { ResetEconomy(); }
    EconomyScope(const EconomyScope&) = delete;
    EconomyScope& operator=(const EconomyScope&) = delete;
};
