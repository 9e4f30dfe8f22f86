#include "engine/ui/Screen.h"

#include "engine/ui/UiSystem.h"

namespace engine {

int Screen::Width() { return Engine::Get().Service<UiSystem>().ScreenWidth(); }
int Screen::Height() { return Engine::Get().Service<UiSystem>().ScreenHeight(); }
void Screen::SetSize(int width, int height) { Engine::Get().Service<UiSystem>().SetScreenSize(width, height); }

}  // namespace engine
