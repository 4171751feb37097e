/*
 * Copies the settings choices between the preference store and the running game. Reading goes
 * through Raw, so a value counts only if its type and range fit; otherwise what was there stays.
 * Writes go through WritableStore and are dropped without one. The pace is applied by swapping the
 * economy table and then reapplying the starting state from it.
 */
#include "core/player_choices.h"

#include <cmath>

#include "core/economy.h"
#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/translate.h"

namespace {

std::optional<float> g_music;

// Null both when no store is installed and when it cannot be written.
eng::PrefStore* WritableStore() {
    eng::PrefStore* s = ProtectedPrefs::Store();
    return s && s->Writable() ? s : nullptr;
}

}  // namespace

void LoadPlayerChoices() {
    if (eng::PrefStore* s = ProtectedPrefs::Store()) {
        if (const auto v = s->Raw(kLanguageKey))
            if (const auto* lan = std::get_if<std::string>(&*v); lan && IsLanguage(*lan)) GameVar::lan = *lan;
        if (const auto v = s->Raw(kEffectSoundKey))
            if (const auto* on = std::get_if<int32_t>(&*v); on && (*on == 0 || *on == 1)) GameVar::EFFECT_SOUND = *on;
        // A stored 1.5 or NaN is passed over, leaving g_music as it was.
        if (const auto v = s->Raw(kMusicVolumeKey))
            if (const auto* f = std::get_if<float>(&*v); f && std::isfinite(*f) && *f >= 0 && *f <= 1) g_music = *f;
    }
    // Comes last so that it overrides the stored language; the store itself is not touched.
    if (const std::string& forced = GameSettings().language; !forced.empty()) GameVar::lan = forced;
}

std::optional<float> StoredMusicVolume() { return g_music; }

void StoreLanguage() {
    if (eng::PrefStore* s = WritableStore()) s->SetString(kLanguageKey, GameVar::lan);
}

void StoreEffectSound() {
    if (eng::PrefStore* s = WritableStore()) s->SetInt(kEffectSoundKey, GameVar::EFFECT_SOUND ? 1 : 0);
}

void StoreMusicVolume(float value) {
    // Kept even when the store refuses writes, so StoredMusicVolume answers with it for this run.
    g_music = value;
    if (eng::PrefStore* s = WritableStore()) s->SetFloat(kMusicVolumeKey, value);
}

bool IsPace(const std::string& table) {
    for (const char* p : kPaces)
        if (table == p) return true;
    return false;
}

std::string StoredEconomyChoice() {
    if (eng::PrefStore* s = ProtectedPrefs::Store())
        if (const auto v = s->Raw(kEconomyKey))
            if (const auto* t = std::get_if<std::string>(&*v); t && IsPace(*t)) return *t;
    return {};
}

void StoreEconomyChoice(const std::string& table) {
    if (!IsPace(table)) return;
    if (eng::PrefStore* s = WritableStore()) s->SetString(kEconomyKey, table);
}

void ApplyEconomyChoice() {
    if (GameSettings().economy_forced) return;
    const std::string chosen = StoredEconomyChoice();
    if (chosen.empty() || chosen == Economy().name) return;
    try {
        InstallEconomy(LoadEconomy(chosen));
    } catch (const EconomyError&) {
        return;
    }
    // Must follow InstallEconomy, since Economy() has to be the chosen table by now.
    ApplyStartingState(Economy());  // what the save lacks starts from the chosen table
}
