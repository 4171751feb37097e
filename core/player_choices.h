#pragma once
// The settings popup's choices (text language, effect sounds, music volume)
// kept across starts as plain store entries beside "end_time": they are
// preferences, not progress, so they carry no integrity hash and the saved
// game's keys stay as they are. A missing or odd entry keeps the default.
#include <optional>

inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kEffectSoundKey = "effect_sound";
inline constexpr const char* kMusicVolumeKey = "music_volume";

// Reads the three entries into GameVar::lan, GameVar::EFFECT_SOUND and the
// music volume; a language given with --setting language=... wins for this run.
void LoadPlayerChoices();
// The music volume last kept (0..1), nullopt when none was.
std::optional<float> StoredMusicVolume();

void StoreLanguage();
void StoreEffectSound();
void StoreMusicVolume(float value);
