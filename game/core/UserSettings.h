#pragma once
#include "game/core/Singleton.h"

namespace game {

// The sound and vibration switches, two integers in the store read on every access (on above 0,
// on when absent).
class UserSettings : public Singleton<UserSettings> {
public:
    static constexpr const char* voiceKey = "VoiceOn";
    static constexpr const char* vibrationKey = "VibrationOn";

    bool VoiceOn() const;
    void SetVoiceOn(bool on);
    bool VibrationOn() const;
    void SetVibrationOn(bool on);
};

}  // namespace game
