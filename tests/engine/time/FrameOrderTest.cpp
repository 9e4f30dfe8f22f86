/*
 * Writes down every stage and component hook of a frame in one shared journal and compares it with
 * the exact expected order. StageRecorder notes the engine's stages as a subsystem, while
 * EveryHook notes its own callbacks, routines and a delayed call. Both write through a plain
 * pointer to the test's journal, which must be set before the first frame runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes every stage of the frame that subsystems see.
class StageRecorder : public Subsystem {
public:
    explicit StageRecorder(Engine& engine) {
        for (Stage s : {Stage::Input, Stage::FixedStep, Stage::Tweens, Stage::Animation, Stage::Render,
                        Stage::EndOfFrame})
            engine.RunAt(s, this);
    }
    void Run(Stage stage) override {
        // Indexed by the numeric value of the stage, so the names must stay in the order of the
        // enum.
        static const char* names[] = {"Input", "FixedStep", "Tweens", "Animation", "Render", "EndOfFrame"};
        journal->push_back(names[static_cast<int>(stage)]);
    }
    Journal* journal = nullptr;
};

class EveryHook : public Component {
public:
    Journal* journal = nullptr;
    bool destroyInLateUpdate = false;
    void Note(const char* what) { journal->push_back(what); }

    // Each routine waits before its first note, so starting it here adds nothing to the journal
    // until its moment in a frame comes.
    void Start() override {
        Note("Start");
        StartRoutine(EveryFixedStep());
        StartRoutine(EveryFrame());
        StartRoutine(EveryEndOfFrame());
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Scheduled anew in every Update with no delay; the journal shows it running later in the
        // same frame, before the tweens.
        Invoke("call", 0.0f, [this] { Note("delayed call"); });
    }
    void LateUpdate() override {
        Note("LateUpdate");
        // Destruction is put off: rendering and the end-of-frame routine still run, and only then
        // come OnDisable and OnDestroy.
        if (destroyInLateUpdate) Object::Destroy(&GetObject());
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Routine EveryFixedStep() {
        while (true) {
            co_await NextFixedStep();
            Note("fixed-step routine");
        }
    }
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame();
            Note("frame routine");
        }
    }
    Routine EveryEndOfFrame() {
        while (true) {
            co_await EndOfFrame();
            Note("end-of-frame routine");
        }
    }
};

class FrameOrder : public testing::EngineFixture {};

TEST_F(FrameOrder, EveryPhaseRunsInTheEnginesOrder) {
    Journal journal;
    engine().Service<StageRecorder>().journal = &journal;
    // Made apart from the object so that the journal pointer is set before the component is
    // attached and any hook can use it.
    auto made = Component::Make<EveryHook>();
    made->journal = &journal;
    auto* c = static_cast<EveryHook*>(Make("o")->AttachComponent(std::move(made)));

    Step(1, 0.02);  // one fixed step; the first frame has no fixed hook yet: Start has not run
    EXPECT_EQ(journal, (Journal{"Input", "FixedStep", "Start", "Update", "delayed call", "Tweens", "Animation",
                                "LateUpdate", "Render", "end-of-frame routine", "EndOfFrame"}));

    journal.clear();
    c->destroyInLateUpdate = true;
    Step(1, 0.02);
    // The second frame adds what the first could not have: the fixed hook, and the fixed-step and
    // frame routines that Start began.
    EXPECT_EQ(journal,
              (Journal{"Input", "FixedUpdate", "FixedStep", "fixed-step routine", "Update", "frame routine",
                       "delayed call", "Tweens", "Animation", "LateUpdate", "Render", "end-of-frame routine",
                       "OnDisable", "OnDestroy", "EndOfFrame"}));

    journal.clear();
    Step(1, 0.02);  // nothing of the destroyed component runs again
    EXPECT_EQ(journal, (Journal{"Input", "FixedStep", "Tweens", "Animation", "Render", "EndOfFrame"}));
}

TEST_F(FrameOrder, FixedStepsComeAsManyAsHaveAccumulated) {
    Journal journal;
    engine().Service<StageRecorder>().journal = &journal;
    // Half a fixed step, so nothing runs yet. The remainder matters: 0.05 s alone would give only
    // two steps of 0.02 s.
    Step(1, 0.01);
    Step(1, 0.05);  // 0.06 s accumulated: three steps
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedStep"), 3);
}

}  // namespace
}  // namespace engine
