#pragma once
// The settings popup's choices (text language, effect sounds, music volume,
// the pace of the economy) kept across starts as plain store entries beside
// "end_time": they are preferences, not progress, so they carry no integrity
// hash and the saved game's keys stay as they are. A missing or odd entry
// keeps the default.
#include <optional>
#include <string>

inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kEffectSoundKey = "effect_sound";
inline constexpr const char* kMusicVolumeKey = "music_volume";
inline constexpr const char* kEconomyKey = "economy";

// The paces a player can choose, by the economy table each plays (the
// popup's "보통" and "빠름").
inline constexpr const char* kPaces[] = {"standard", "brisk"};
bool IsPace(const std::string& table);

// Reads the three entries into GameVar::lan, GameVar::EFFECT_SOUND and the
// music volume; a language given with --setting language=... wins for this run.
void LoadPlayerChoices();
// The music volume last kept (0..1), nullopt when none was.
std::optional<float> StoredMusicVolume();

void StoreLanguage();
void StoreEffectSound();
void StoreMusicVolume(float value);

// The table of the pace the player chose, empty while none was kept.
std::string StoredEconomyChoice();
void StoreEconomyChoice(const std::string& table);
// At start, before the saved game is read: puts the chosen pace's table in
// place, unless --setting economy=... named one for this run. A table that
// does not load keeps the one in use (every pace is checked at launch).
void ApplyEconomyChoice();
