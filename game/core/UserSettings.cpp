/*
 * Maps each switch straight to its stored integer, written as 1 or 0. No copy is held here, so a
 * change counts from the next read.
 */
#include "game/core/UserSettings.h"

#include "engine/storage/Prefs.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UserSettings);

bool UserSettings::VoiceOn() const { return engine::Prefs::GetInt(voiceKey, 1) > 0; }
void UserSettings::SetVoiceOn(bool on) { engine::Prefs::SetInt(voiceKey, on ? 1 : 0); }
bool UserSettings::VibrationOn() const { return engine::Prefs::GetInt(vibrationKey, 1) > 0; }
void UserSettings::SetVibrationOn(bool on) { engine::Prefs::SetInt(vibrationKey, on ? 1 : 0); }

}  // namespace game
