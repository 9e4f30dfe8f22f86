#pragma once
#include "engine/resources/Reflect.h"

namespace game::Vorn {

// Reports the player's sessions: one opens at creation and on every return from a pause; the network
// type and a time stamp go out on the first frame; a pause or the quit sends "Playtime" and closes the
// session. Lives on an object of the first scene, kept across scene loads.
class VornAnalyticsManager : public engine::Component {
public:
    static constexpr const char* playtimeEvent = "Playtime";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OpenSession();
    // A pause followed by the quit is one stretch of play: only its first end reports it.
    void CloseSession();

    bool sessionOpen = false;
};

}  // namespace game::Vorn
