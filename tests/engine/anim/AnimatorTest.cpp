/*
 * Checks how an Animator runs a controller loaded from JSON: parameters, state changes, playback
 * time and the loader's error messages. The fixture writes its controller files to scratch assets
 * before each test, and MakeAnimator loads one and attaches it to a fresh object. Play and the
 * setters act at once, while triggers and the passing of time take effect in Step, so the order of
 * setter, Step and expectation matters. Warnings are counted from the engine log, which makes the
 * counts depend on everything logged earlier in the same test.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/resources/ContentFixture.h"

namespace engine {
namespace {

// Idle is the state everything returns to, Cut is reached by its trigger, and Wave leads on to
// Walk. Cut and Wave do not loop, so they end at their lengths of 0.6 s and 1.0 s. The tests below
// calculate with these lengths and defaults, so changing a number here breaks their expected
// values.
constexpr const char* kPerson = R"({
  "defaultState": "Idle",
  "states": [
    { "name": "Idle" },
    { "name": "Walk", "length": 0.5 },
    { "name": "Cut", "length": 0.6, "loop": false, "trigger": "cut" },
    { "name": "Wave", "length": 1.0, "loop": false, "next": "Walk" }
  ],
  "parameters": [
    { "name": "speed", "type": "float", "default": 0.5 },
    { "name": "isSit", "type": "bool", "default": true },
    { "name": "level", "type": "int", "default": 3 },
    { "name": "cut", "type": "trigger" }
  ]
})";

class AnimatorTest : public testing::ContentFixture {
protected:
    // The same bytes go to two paths, so that a test can tell comparing controllers by identity
    // from comparing them by content.
    void SetUp() override {
        ContentFixture::SetUp();
        Write("Animations/person.json", kPerson);
        Write("Animations/lame.json", kPerson);
    }
    // Each call makes a new object, so animators that share a path share no parameters or state.
    Animator* MakeAnimator(const char* path = "Animations/person") {
        auto* a = Make("model")->AddComponent<Animator>();
        a->SetController(Resources::Load<AnimatorController>(path));
        return a;
    }
    int Warnings() const { return CountLogged(LogKind::Warning); }
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
    Animator* a = MakeAnimator();
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(a->GetBool("isSit"));
    EXPECT_EQ(a->GetInteger("level"), 3);
    EXPECT_FALSE(a->GetTrigger("cut"));
    a->SetFloat("speed", 1.0f);
    a->SetBool("isSit", false);
    a->SetInteger("level", -2);
    a->SetTrigger("cut");
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.0f);
    EXPECT_FALSE(a->GetBool("isSit"));
    EXPECT_EQ(a->GetInteger("level"), -2);
    EXPECT_TRUE(a->GetTrigger("cut"));
    a->ResetTrigger("cut");
    EXPECT_FALSE(a->GetTrigger("cut"));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterChangesNothingAndWarnsOnce) {
    Animator* a = MakeAnimator();
    // Three identical mistakes must give one warning, so a script that sets a wrong name every
    // frame does not flood the log.
    for (int i = 0; i < 3; ++i) a->SetFloat("dead", 1.0f);
    EXPECT_EQ(Warnings(), 1);
    a->SetBool("speed", true);  // a float, not a bool
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_EQ(Warnings(), 2);
    // Without a controller there are no parameters or states: reads give zero and the state name
    // is empty.
    auto* bare = Make("bare")->AddComponent<Animator>();
    bare->SetFloat("speed", 1.0f);
    EXPECT_FLOAT_EQ(bare->GetFloat("speed"), 0.0f);
    EXPECT_EQ(bare->CurrentState(), "");
}

TEST_F(AnimatorTest, TriggerPlaysItsStateOnceThenFallsBackToTheDefault) {
    Animator* a = MakeAnimator();
    EXPECT_EQ(a->CurrentState(), "Idle");
    a->SetTrigger("cut");
    // The step that starts the cut already counts towards it, so it leaves the state 0.1 s in and
    // the five steps of 0.1 s further down reach its length of 0.6 s.
    Step(1, 0.1);
    EXPECT_EQ(a->CurrentState(), "Cut");
    EXPECT_FALSE(a->GetTrigger("cut"));  // used up by starting the state
    a->SetTrigger("cut");                // set again while cutting: waits for the cut to end
    Step(5, 0.1);                        // 0.6 s into the cut: it ends, idles, and the waiting trigger starts it again
    EXPECT_EQ(a->CurrentState(), "Idle");
    Step(1, 0.1);
    EXPECT_EQ(a->CurrentState(), "Cut");
    Step(6, 0.1);
    EXPECT_EQ(a->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, PlayStartsAStateByNameAndSpeedScalesItsTime) {
    Animator* a = MakeAnimator();
    a->Play("Wave");
    EXPECT_EQ(a->CurrentState(), "Wave");
    a->SetSpeed(2.0f);
    // 0.25 s at speed 2 is 0.5 s of the state's 1.0 s, hence a normalized time of 0.5.
    Step(1, 0.25);
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-5f);
    Step(2, 0.25);  // a non-looping state goes on to its next
    EXPECT_EQ(a->CurrentState(), "Walk");
    // The second argument is a fraction of the state's length, not seconds: 0.5 of Walk's 0.5 s is
    // 0.25 s.
    a->Play("Walk", 0.5f);
    EXPECT_NEAR(a->StateTime(), 0.25f, 1e-6f);
    Step(1, 0.25);  // loops: 0.25 + 0.5 wraps to 0.25
    EXPECT_NEAR(a->StateTime(), 0.25f, 1e-5f);
    // An unknown state name leaves the current state playing and logs a warning.
    a->Play("Fly");
    EXPECT_EQ(a->CurrentState(), "Walk");
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndKeepsItsParameters) {
    Animator* a = MakeAnimator();
    a->Play("Wave");
    a->SetFloat("speed", 1.0f);
    a->SetEnabled(false);
    // A full second passes here, enough to finish Wave if the disabled animator were still
    // advanced.
    Step(10, 0.1);
    EXPECT_EQ(a->CurrentState(), "Wave");
    EXPECT_FLOAT_EQ(a->StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.0f);
    a->SetEnabled(true);
    Step(1, 0.1);
    EXPECT_NEAR(a->StateTime(), 0.1f, 1e-6f);
    // The live count is read after a step, once the destruction has been carried out.
    Object::Destroy(&a->GetObject());
    Step();
    EXPECT_EQ(engine().Service<AnimationSystem>().LiveCount(), 0u);
}

TEST_F(AnimatorTest, ControllersCompareByIdentityAndANewOneStartsOver) {
    Animator* a = MakeAnimator("Animations/person");
    Animator* b = MakeAnimator("Animations/person");
    Animator* lame = MakeAnimator("Animations/lame");
    EXPECT_EQ(a->Controller(), b->Controller());
    EXPECT_NE(a->Controller(), lame->Controller());  // same content, another controller
    a->SetFloat("speed", 1.0f);
    a->Play("Walk");
    // Even with identical content, a new controller resets the parameters and the state, so the
    // 1.0 and Walk set above are gone.
    a->SetController(lame->Controller());
    EXPECT_EQ(a->Controller(), lame->Controller());
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_EQ(a->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, BrokenControllerFileNamesTheFaultAndLoadsNothing) {
    struct Case {
        const char* content;
        const char* fault;
    };
    // Each fault is the part of the message that points at the place in the file, such as the
    // index of the state. The two huge lengths fail at different stages: 1e39 is a valid double
    // but too large for a float, so the length check reports it, while 1e400 does not even fit a
    // double and is reported as a number overflow.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {R"({ "states": [] })", "non-empty \"states\""},
        {R"({ "states": [ { "name": "A", "trigger": "cut" } ] })", "states[0]: trigger \"cut\""},
        {R"({ "states": [ { "name": "A", "next": "B", "loop": false } ] })", "states[0].next: no state 'B'"},
        {R"({ "states": [ { "name": "A" } ], "parameters": [ { "name": "x", "type": "vector" } ] })",
         "parameters[0]: type 'vector'"},
        {R"({ "states": [ { "name": "A", "length": 0 } ] })", "states[0]: length"},
        // A field of the wrong type is named, not thrown past the loader.
        {R"({ "states": [ { "name": "I", "loop": 1 } ] })", "states[0]: loop: expected true or false"},
        {R"({ "states": [ { "name": "I", "next": 2, "loop": false } ] })", "states[0]: next: expected a name"},
        {R"({ "states": [ { "name": "I", "length": "long" } ] })", "states[0]: length: expected a number"},
        {R"({ "states": [ { "name": "I", "length": 1e39 } ] })", "states[0]: length"},
        {R"({ "states": [ { "name": "I" } ], "parameters": [ { "name": "x", "type": 1 } ] })",
         "parameters[0]: type: expected a name"},
        {R"({ "states": [ { "name": "I" } ], "defaultState": 0 })", "defaultState: expected a name"},
        {R"({ "states": [ { "name": "I", "length": 1e400 } ] })", "number overflow"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets its own path, so no load can be answered by an earlier one.
        const std::string path = "Animations/broken" + std::to_string(n++);
        Write(path + ".json", c.content);
        // Clearing the log first means that the messages found below come from this case alone.
        ClearLog();
        EXPECT_EQ(Resources::Load<AnimatorController>(path), nullptr) << c.content;
        EXPECT_TRUE(LogContains(c.fault, LogKind::Error)) << c.content;
        EXPECT_TRUE(LogContains(path, LogKind::Error)) << c.content;
    }
}

TEST_F(AnimatorTest, ContentGivesTheControllerByPathAndThePlaybackSpeed) {
    Write("Prefabs/Tourist.json", R"({"name": "Tourist", "components": [
        {"type": "Animator", "controller": "Animations/person", "speed": 2}]})");
    auto tourist = Resources::Load<Template>("Prefabs/Tourist");
    ASSERT_NE(tourist, nullptr);
    auto* a = tourist->Instantiate()->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Controller(), Resources::Load<AnimatorController>("Animations/person"));
    // The component's "speed" field sets the playback rate and is separate from the controller
    // parameter of the same name, which keeps its default of 0.5.
    EXPECT_FLOAT_EQ(a->Speed(), 2.0f);
    EXPECT_EQ(a->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
}

}  // namespace
}  // namespace engine
