/*
 * Drives SceneManager through whole scene loads, stepping the engine frame by frame, and checks
 * progress, activation, survivors and the order of component hooks. The fixture writes a build
 * list and three small scenes. Probe components created from that JSON note their hooks in a
 * journal, and a scene-loaded listener adds its lines to the same one, so a single vector shows
 * the order across objects and scenes. Asynchronous loads advance with Step, so the number of
 * steps in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/SceneManager.h"
#include "engine/resources/Reflect.h"
#include "tests/engine/resources/ContentFixture.h"

namespace engine {
namespace {

// The loader creates the probes from JSON and can't hand them a journal, so they reach it through
// this global. While it is null they record nothing.
std::vector<std::string>* gJournal = nullptr;

class TestSceneProbe : public Component {
public:
    std::string label;
    // Written in JSON as an object path, such as "Canvas/Panel", and resolved to the object by the
    // load.
    Handle<Object> peer;
    void Note(const char* hook) {
        if (gJournal) gJournal->push_back(label + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The names given here are the keys the scene files use.
    static void Reflect(FieldRegistrar<TestSceneProbe>& r) {
        r.Field("label", &TestSceneProbe::label).Field("peer", &TestSceneProbe::peer);
    }
};
// Lets a scene file name this component as its "type".
ENGINE_REGISTER_COMPONENT(TestSceneProbe);

class SceneLoading : public testing::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        gJournal = &journal;
        // The order sets the build indices: Boot is 0, Init 1 and Main 2, so 3 is the first index
        // out of range.
        Write("BuildList.json", R"({"scenes": ["Boot", "Init", "Main"]})");
        Write("Scenes/Boot.json", Scene("boot"));
        Write("Scenes/Init.json", Scene("init"));
        // Park refers to a panel that is declared after it, so the reference can't be resolved
        // until the later objects exist.
        Write("Scenes/Main.json", R"({"objects": [
            {"name": "Park", "components": [{"type": "TestSceneProbe", "label": "park", "peer": "Canvas/Panel"}]},
            {"name": "Canvas", "children": [{"name": "Panel"}]}]})");
        listener = SceneManager::AddSceneLoadedListener([this](const std::string& name) {
            journal.push_back("loaded:" + name);
        });
    }
    void TearDown() override {
        // Cleared before the base teardown, so hooks that run from here on record nothing and the
        // pointer doesn't outlast the journal.
        gJournal = nullptr;
        ContentFixture::TearDown();
    }
    // Builds a scene with one object whose name and probe label are both the given text.
    static std::string Scene(const std::string& label) {
        return R"({"objects": [{"name": ")" + label + R"(", "components": [{"type": "TestSceneProbe", "label": ")" +
               label + R"("}]}]})";
    }
    std::vector<std::string> journal;
    int listener = 0;
};

TEST_F(SceneLoading, ProgressHoldsAtNineTenthsUntilActivationIsAllowed) {
    ASSERT_TRUE(SceneManager::LoadScene(0));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
    auto load = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(load);
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);  // nothing happens inside the call
    Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    // However many frames pass, a held load stays at 0.9 and the old scene stays active.
    Step(120);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
    EXPECT_TRUE(Object::Find("boot"));
    load->SetAllowSceneActivation(true);
    Step();
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Init");
    EXPECT_FALSE(Object::Find("boot"));
    EXPECT_TRUE(Object::Find("init"));
}

TEST_F(SceneLoading, AllowedLoadActivatesTheFrameAfterItIsReady) {
    auto load = SceneManager::LoadSceneAsync("Main");
    ASSERT_TRUE(load);
    // The first frame gets the load ready and the second activates it; nothing holds it back here.
    Step();
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    // References across the scene's top-level objects.
    auto* park = Object::Find("Park")->GetComponent<TestSceneProbe>();
    EXPECT_EQ(park->peer.Get(), Object::Find("Canvas")->FindPath("Panel"));
}

TEST_F(SceneLoading, SingleModeKeepsSurvivorsAndDestroysTheRestWithHooksInOrder) {
    ASSERT_TRUE(LoadScene("Boot"));
    Object* keeper = Make("Loading (Singleton)");
    auto probe = Component::Make<TestSceneProbe>();
    // Set before the probe is attached, so that hooks run by attaching it already carry the label.
    probe->label = "keeper";
    keeper->AttachComponent(std::move(probe));
    keeper->MarkSurvivesSceneLoad();
    // The child isn't marked itself; it has to survive through its parent.
    Object* child = Make("page", keeper);
    // Lets the hooks of the first frame run before the journal is cleared, so that what follows
    // comes from the load alone.
    Step();
    journal.clear();

    auto load = SceneManager::LoadSceneAsync("Init");
    Step(2);
    ASSERT_TRUE(load->IsDone());
    // The old scene is torn down before the new one wakes, and the listener runs after OnEnable
    // but before Start, which waits for the next frame. No keeper line may appear: the survivor
    // isn't disabled or woken again.
    EXPECT_EQ(journal, (std::vector<std::string>{"boot:OnDisable", "boot:OnDestroy", "init:Awake", "init:OnEnable",
                                                 "loaded:Init"}));
    Step();
    EXPECT_EQ(journal.back(), "init:Start");
    EXPECT_EQ(Object::Find("Loading (Singleton)"), keeper);
    EXPECT_EQ(keeper->FindChild("page"), child);
    // The two roots are the keeper and the new scene's init object.
    EXPECT_EQ(world().Roots().size(), 2u);
}

TEST_F(SceneLoading, SceneObjectsMayBeTemplateInstancesOverriddenTwoLevelsDown) {
    Write("Prefabs/Bolt.json", R"({"name": "Bolt", "components": [{"type": "TestSceneProbe", "label": "bolt"}]})");
    Write("Prefabs/Wheel.json", R"({"name": "Wheel", "children": [{"template": "Prefabs/Bolt"}]})");
    // Front names the child Bolt, which comes from Wheel's own nested template, to override its
    // label and set its peer. Back overrides nothing below its name, so it shows whether the
    // change leaks into the shared template.
    Write("Scenes/Main.json", R"({"objects": [
        {"template": "Prefabs/Wheel", "name": "Front", "position": [0, 0, 2],
         "children": [{"name": "Bolt", "components": [{"type": "TestSceneProbe", "label": "front", "peer": "Back/Bolt"}]}]},
        {"template": "Prefabs/Wheel", "name": "Back"}]})");
    ASSERT_TRUE(LoadScene("Main"));
    Object* front = Object::Find("Front");
    Object* back = Object::Find("Back");
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->Position(), glm::vec3(0, 0, 2));
    auto* frontBolt = front->FindPath("Bolt")->GetComponent<TestSceneProbe>();
    EXPECT_EQ(frontBolt->label, "front");
    EXPECT_EQ(frontBolt->peer.Get(), back->FindPath("Bolt"));
    EXPECT_EQ(back->FindPath("Bolt")->GetComponent<TestSceneProbe>()->label, "bolt");
    // One Awake under the overriding label shows that the override changed the existing probe
    // instead of adding another, and did so before the probe woke.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "front:Awake"), 1);
}

TEST_F(SceneLoading, UnknownScenesAndBrokenScenesChangeNothing) {
    ASSERT_TRUE(SceneManager::LoadScene("Boot"));
    // A scene that isn't in the build gives no load object at all, whereas the broken scene
    // further down gives one that ends as failed.
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere"));
    EXPECT_TRUE(ErrorNames({"'Nowhere' is not in the build"}));
    EXPECT_FALSE(SceneManager::LoadSceneAsync(3));
    EXPECT_FALSE(SceneManager::LoadSceneAsync(-1));
    EXPECT_TRUE(ErrorNames({"no scene at build index 3"}));

    Write("Scenes/Main.json", R"({"objects": [{"name": "Park", "components": [{"type": "TestSceneProbe", "peer": "Gone"}]}]})");
    // Main.json has just been rewritten, so nothing read earlier may stand in for it.
    Resources::ClearCache();
    auto load = SceneManager::LoadSceneAsync("Main");
    // The fault shows up when the load finishes: it counts as done and failed together, so IsDone
    // alone doesn't mean success.
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(ErrorNames({"Scenes/Main.json", "'Park'", "TestSceneProbe.peer"}));
    // The running scene must outlive a failed load, so it can't be torn down until the new one is
    // known to be good.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
    EXPECT_TRUE(Object::Find("boot"));
    EXPECT_FALSE(SceneManager::LoadScene("Main"));
}

TEST_F(SceneLoading, LoadsFinishInTheOrderTheyStarted) {
    auto first = SceneManager::LoadSceneAsync("Init");
    auto second = SceneManager::LoadSceneAsync("Main");
    first->SetAllowSceneActivation(false);
    Step(5);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());  // ready, but waits behind the held one
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    first->SetAllowSceneActivation(true);
    // Releasing the first load lets both activate in this one frame, in the order they were
    // started.
    Step();
    EXPECT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    // Init is replaced in the frame it was activated, so its probe is destroyed without ever
    // getting Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"init:Awake", "init:OnEnable", "loaded:Init", "init:OnDisable",
                                                 "init:OnDestroy", "park:Awake", "park:OnEnable", "loaded:Main"}));
}

TEST_F(SceneLoading, BuildListFaultsAreNamed) {
    Write("BuildList.json", R"({"scenes": ["Boot", "Lost"]})");
    // Drops any build list read before the file was rewritten.
    Resources::ClearCache();
    // One missing scene file voids the whole list: the count is 0 although Boot does exist.
    EXPECT_EQ(SceneManager::SceneCountInBuild(), 0);
    EXPECT_TRUE(ErrorNames({"build list", "'Lost' has no file Scenes/Lost.json"}));
}

}  // namespace
}  // namespace engine
