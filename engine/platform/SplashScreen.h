#pragma once

namespace engine {

// The title card a frontend may show while the first scene loads. The engine shows it as it starts,
// right after running the hooks registered to run before it; anything may stop it, from any thread.
class SplashScreen {
public:
    using Hook = void (*)();

    // For static initialisers: `static const bool kHooked = SplashScreen::AddBeforeShowHook(&Skip);`
    static bool AddBeforeShowHook(Hook hook);
    // Run by the engine at start: the card is up from here until stopped.
    static void Begin();
    // Takes the card down at once, without a fade.
    static void Stop();
    static bool IsFinished();
};

}  // namespace engine
