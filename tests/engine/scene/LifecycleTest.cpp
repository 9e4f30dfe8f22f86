/*
 * Checks the order and number of hook calls over a component's life. A Recorder writes each call
 * as "tag:hook" into the fixture's journal, and tests compare that list after attaching, stepping,
 * switching off or destroying. Awake and OnEnable run at once when a component is attached to an
 * active object, while Start waits for the next frame. Destruction is applied at the end of a
 * frame, so a destroyed object still gets its updates for that frame.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// The journal pointer must be set before the component is attached to an active object, since Note
// uses it without a check and Awake runs during attaching.
class Recorder : public Component {
public:
    Journal* journal = nullptr;
    std::string tag;
    void Note(const char* hook) { journal->push_back(tag + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Lifecycle : public testing::EngineFixture {
protected:
    Recorder* AddRecorder(Object* o, std::string tag) {
        // Set the journal before the hooks run by building the component first.
        auto c = Component::Make<Recorder>();
        c->journal = &journal;
        c->tag = std::move(tag);
        // Ownership moves to the object here. AttachComponent returns the base type, and the cast
        // is valid because the component was made as a Recorder just above.
        return static_cast<Recorder*>(o->AttachComponent(std::move(c)));
    }
    Journal journal;
};

TEST_F(Lifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
    AddRecorder(Make("a"), "a");
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
    Step();
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ObjectUnderInactiveParentAwakesWhenFirstActivated) {
    Object* parent = Make("parent");
    parent->SetActive(false);
    AddRecorder(Make("child", parent), "c");
    Step(3);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
    Step();
    EXPECT_EQ(journal.back(), "c:LateUpdate");
    // Entries 0 and 1 are Awake and OnEnable from the activation, so Start comes third.
    EXPECT_EQ(journal[2], "c:Start");
}

TEST_F(Lifecycle, DisableAndReenableCallsHooksAndStopsUpdates) {
    Recorder* r = AddRecorder(Make("a"), "a");
    Step();
    journal.clear();
    r->SetEnabled(false);
    Step();
    r->SetEnabled(true);
    Step();
    // There is no second Start: it runs once in a component's life, however often the component is
    // enabled again.
    EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedObjectStaysUsableUntilFrameEnds) {
    Object* o = Make("a");
    Recorder* r = AddRecorder(o, "a");
    Handle<Object> handle(o);
    Handle<Recorder> component(r);
    Step();
    journal.clear();
    Object::Destroy(o);
    Object::Destroy(o);  // twice is harmless
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle->Name(), "a");
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // The update hooks still come first, since the object was only marked. The second Destroy adds
    // no second OnDisable or OnDestroy.
    EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(world().ObjectCount(), 0);
}

TEST_F(Lifecycle, DestroyingParentTakesChildren) {
    Object* parent = Make("p");
    Object* child = Make("c", parent);
    Handle<Object> childHandle(child);
    // The child is marked by itself and again through its parent, and still has to be removed only
    // once.
    Object::Destroy(child);
    Object::Destroy(parent);
    Step();
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(world().ObjectCount(), 0);
}

TEST_F(Lifecycle, ObjectDestroyedDuringUpdateIsReadableByLaterHooksOfThatFrame) {
    Object* doomed = Make("doomed");
    AddRecorder(doomed, "v");
    struct Killer : Component {
        Handle<Object> target;
        std::string seenInLateUpdate;
        // The target is destroyed in the middle of a frame, so LateUpdate of the same frame shows
        // whether its name can still be read.
        void Update() override { Object::Destroy(target.Get()); }
        void LateUpdate() override { seenInLateUpdate = target ? target->Name() : "gone"; }
    };
    Killer* killer = Make("killer")->AddComponent<Killer>();
    killer->target = doomed;
    Step();
    EXPECT_EQ(killer->seenInLateUpdate, "doomed");
    EXPECT_FALSE(killer->target);
    EXPECT_EQ(journal.back(), "v:OnDestroy");
}

TEST_F(Lifecycle, DestroyingOnlyAComponentLeavesItsObject) {
    Object* o = Make("a");
    Recorder* r = AddRecorder(o, "a");
    Handle<Recorder> handle(r);
    Step();
    journal.clear();
    Component::Destroy(r);
    Component::Destroy(r);
    EXPECT_TRUE(r->IsDestroying());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    // The object itself remains, now without a Recorder.
    EXPECT_EQ(world().ObjectCount(), 1);
}

TEST_F(Lifecycle, ComponentThatNeverAwokeGetsNoDestroyHook) {
    Object* parent = Make("parent");
    parent->SetActive(false);
    AddRecorder(Make("child", parent), "c");
    // The child never became active, so it had no Awake, and OnDestroy is held back to match.
    Object::Destroy(parent);
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndAwakeRunsOnlyOnce) {
    Object* parent = Make("parent");
    AddRecorder(Make("child", parent), "c");
    Step();
    journal.clear();
    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Recorder* r = AddRecorder(Make("a"), "a");
    r->SetEnabled(false);
    // Start is put off, not lost: two frames pass while the component is disabled, and Start runs
    // in the first frame after it is enabled.
    Step(2);
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update",
                                "a:LateUpdate"}));
}

TEST_F(Lifecycle, HooksThatDestroyMoreAreAllAppliedInTheSameFrame) {
    // Each OnDestroy marks the next object while destruction is under way. One Step must clear a,
    // then b, then c, so the engine has to repeat until nothing is left marked.
    struct Chain : Component {
        Handle<Object> next;
        void OnDestroy() override { Object::Destroy(next.Get()); }
    };
    Object* a = Make("a");
    Object* b = Make("b");
    Object* c = Make("c");
    a->AddComponent<Chain>()->next = b;
    b->AddComponent<Chain>()->next = c;
    Object::Destroy(a);
    Step();
    EXPECT_EQ(world().ObjectCount(), 0);
}

TEST_F(Lifecycle, ShutdownRunsQuitThenDisableAndDestroyHooksOnce) {
    // Static because a member function of a local class cannot use the enclosing function's
    // ordinary variables. It is set to false on the next line because a static keeps its value if
    // the test runs again in the same process.
    static bool quittingSeen;
    quittingSeen = false;
    struct Quitter : Recorder {
        void OnApplicationQuit() override {
            quittingSeen = Application::IsQuitting();
            Note("OnApplicationQuit");
        }
    };
    // Built by hand because AddRecorder makes a plain Recorder; the journal is again set before
    // attaching.
    auto made = Component::Make<Quitter>();
    made->journal = &journal;
    made->tag = "q";
    Make("q")->AttachComponent(std::move(made));
    Step();
    journal.clear();
    EXPECT_FALSE(Application::IsQuitting());
    engine().Shutdown();
    EXPECT_TRUE(quittingSeen);
    // A second shutdown must run no hooks again, which the journal check below would show.
    engine().Shutdown();
    Step();  // frames after shutdown do nothing
    EXPECT_EQ(journal, (Journal{"q:OnApplicationQuit", "q:OnDisable", "q:OnDestroy"}));
}

}  // namespace
}  // namespace engine
