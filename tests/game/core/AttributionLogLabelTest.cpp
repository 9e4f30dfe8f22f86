/*
 * Puts a component on a text label and holds the label's text against the live attribution log
 * after one frame, then again a frame after a line is appended.
 */
#include <gtest/gtest.h>

#include "engine/services/Attribution.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "game/core/Test.h"

namespace game {
namespace {

using AttributionLogLabel = engine::testing::EngineFixture;

TEST_F(AttributionLogLabel, TheLabelShowsTheWholeAttributionLogAsItGrows) {
    engine::Object* label = Make("label");
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("placeholder");
    label->AddComponent<game::Test>();
    Step();
    EXPECT_EQ(text->GetText(), engine::Attribution::LogText());
    engine::Attribution::AppendLog("attribution: one more line");
    Step();
    EXPECT_EQ(text->GetText(), engine::Attribution::LogText());
    // The log ends an appended line with a newline, which the caller leaves out.
    EXPECT_NE(text->GetText().find("attribution: one more line\n"), std::string::npos);
}

}  // namespace
}  // namespace game
