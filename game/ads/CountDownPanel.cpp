/*
 * Finds the count-down panel in the scene by child position and drives its visibility, fill and
 * seconds text. Find has to succeed first; until then the other methods do nothing.
 */
#include "game/ads/CountDownPanel.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void CountDownPanel::Find() {
    engine::Object* holder = engine::Object::Find(objectName);
    engine::Object* found = holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
    if (!found) {
        engine::Log::Error("no count-down panel: the scene has no \"{}\" object with a child", objectName);
        return;
    }
    // The holder is marked rather than the panel, which is only its child.
    holder->MarkSurvivesSceneLoad();
    panel = found;
    // Child counts are checked before each step down, so a changed layout ends in the log line
    // below.
    if (found->ChildCount() > 0) fill = found->Child(0)->GetComponent<engine::Image>();
    if (found->ChildCount() > 1 && found->Child(1)->ChildCount() > 1)
        text = found->Child(1)->Child(1)->GetComponent<engine::Text>();
    if (!fill || !text) engine::Log::Error("the count-down panel lacks its fill image or its text");
}

void CountDownPanel::ShowCountDown() {
    if (engine::Object* shown = panel.Get()) shown->SetActive(true);
}

void CountDownPanel::CloseCountDown() {
    if (engine::Object* shown = panel.Get()) shown->SetActive(false);
}

void CountDownPanel::SetSecondsLeft(float secondsLeft) {
    if (engine::Text* seconds = text.Get()) seconds->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // With 5 seconds left the fill is 0, with 2 it is 0.6 and with 0 it is 1.
    if (engine::Image* image = fill.Get()) image->SetFillAmount(secondsLeft / -countdownSeconds + 1.0f);
}

}  // namespace game
