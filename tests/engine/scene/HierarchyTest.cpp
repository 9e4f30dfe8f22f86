/*
 * Checks the object tree: finding objects and components in it, moving objects between parents,
 * and how an inactive parent affects what lies below it. Each test starts from the same small
 * tree, which has one active branch and one inactive branch, so a lookup can be tried on both.
 * Failed lookups and refused moves are checked through their result and, where one is expected,
 * the logged error.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class Marker : public Component {};

class HierarchyTest : public testing::EngineFixture {
protected:
    // bg/root/UIBG/close, with an inactive "hidden" beside "root"
    void SetUp() override {
        // The base set-up has to come first, because Make needs a running engine.
        EngineFixture::SetUp();
        bg = Make("bg");
        root = Make("root", bg);
        hidden = Make("hidden", bg);
        hidden->SetActive(false);
        close = Make("close", Make("UIBG", root));
        // The marker object is active itself and is switched off only by its parent, which is what
        // the lookups below must notice.
        hiddenMarker = Make("marker", hidden)->AddComponent<Marker>();
    }
    Object *bg, *root, *hidden, *close;
    Marker* hiddenMarker;
};

TEST_F(HierarchyTest, LookupsByIndexNameAndPath) {
    EXPECT_EQ(bg->ChildCount(), 2);  // inactive children count
    EXPECT_EQ(bg->Child(1), hidden);
    // Valid indexes are 0 and 1. Asking for 2 gives null and logs an error, and does not crash.
    EXPECT_EQ(bg->Child(2), nullptr);
    EXPECT_TRUE(LogContains("out of range", LogKind::Error));
    EXPECT_EQ(bg->FindChild("hidden"), hidden);
    EXPECT_EQ(bg->FindPath("root/UIBG/close"), close);
    EXPECT_EQ(bg->FindPath("hidden/marker"), &hiddenMarker->GetObject());
    EXPECT_EQ(bg->FindPath("root/nothing/close"), nullptr);
    EXPECT_EQ(close->Root(), bg);
    EXPECT_TRUE(close->IsChildOf(bg));
    EXPECT_FALSE(bg->IsChildOf(close));
}

TEST_F(HierarchyTest, APathLookupAtSetUpLogsTheFirstMissingNameAndTheQuietOneLogsNothing) {
    ClearLog();
    EXPECT_EQ(bg->RequirePath("hidden/marker"), &hiddenMarker->GetObject());
    EXPECT_EQ(bg->FindPath("root/nothing/close"), nullptr);
    EXPECT_EQ(CountLogged(LogKind::Error), 0);

    EXPECT_EQ(bg->RequirePath("root/nothing/close"), nullptr);
    EXPECT_TRUE(LogContains("'bg' has no 'nothing' on the path 'root/nothing/close'", LogKind::Error));
    EXPECT_EQ(bg->RequirePath("root/UIBG/close/"), close);  // a trailing slash names nothing more
    // Still one error in all, so the successful call with the trailing slash logged nothing.
    EXPECT_EQ(CountLogged(LogKind::Error), 1);
}

TEST_F(HierarchyTest, FindSeesOnlyObjectsActiveInTheHierarchy) {
    EXPECT_EQ(Object::Find("close"), close);
    EXPECT_EQ(Object::Find("marker"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(Object::Find("marker"), &hiddenMarker->GetObject());
    // Switching off root hides close, two levels down, without touching its own flag. ActiveSelf
    // and ActiveInHierarchy therefore differ.
    root->SetActive(false);
    EXPECT_EQ(Object::Find("close"), nullptr);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_FALSE(close->ActiveInHierarchy());
}

TEST_F(HierarchyTest, ComponentLookupsInChildrenWithAndWithoutInactive) {
    Marker* visible = close->AddComponent<Marker>();
    EXPECT_EQ(bg->GetComponentInChildren<Marker>(), visible);
    // The default skips the marker under the inactive branch; passing true counts it as well.
    EXPECT_EQ(bg->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(bg->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(world().FindAll<Marker>(true).size(), 2u);
    // The search starts at the object itself, so close finds its own marker before looking upward.
    EXPECT_EQ(close->GetComponentInParent<Marker>(), visible);
    Marker* onBg = bg->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInParent<Marker>(), onBg);
}

// With true the world pose is kept and the local values are recomputed; with false the local
// values are kept and the object moves in the world.
TEST_F(HierarchyTest, ReparentingKeepsWorldPoseOrLocalValues) {
    Object* a = Make("a");
    a->SetPosition({10, 0, 0});
    a->SetEulerAngles({0, 90, 0});
    a->SetLocalScale({2, 2, 2});
    Object* kept = Make("kept");
    kept->SetPosition({10, 0, 5});
    Object* local = Make("local");
    local->SetLocalPosition({0, 0, 5});

    kept->SetParent(a, true);
    local->SetParent(a, false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(kept->Position(), glm::vec3(10, 0, 5), 1e-4f)));
    // The parent is scaled by 2, so the kept object's local scale has to become 0.5 for its world
    // scale to stay 1.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(kept->LossyScale(), glm::vec3(1), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(local->LocalPosition(), glm::vec3(0, 0, 5), 1e-4f)));
    // Forward +Z of the parent turned 90 degrees about Y points along +X, scaled by 2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(local->Position(), glm::vec3(20, 0, 0), 1e-4f)));

    kept->SetParent(nullptr, true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(kept->Position(), glm::vec3(10, 0, 5), 1e-4f)));
}

TEST_F(HierarchyTest, ObjectCannotGoUnderItsOwnDescendant) {
    // The move is refused as a whole: bg stays a root instead of closing a loop with its own
    // descendant.
    bg->SetParent(close);
    EXPECT_EQ(bg->Parent(), nullptr);
    EXPECT_TRUE(LogContains("own descendant", LogKind::Error));
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDeactivates) {
    Object* loose = Make("loose");
    Marker* m = loose->AddComponent<Marker>();
    // The marker's own enabled flag is never touched; only the parent's state decides here.
    loose->SetParent(hidden);
    EXPECT_FALSE(m->IsActiveAndEnabled());
    loose->SetParent(nullptr);
    EXPECT_TRUE(m->IsActiveAndEnabled());
}

TEST_F(HierarchyTest, SiblingOrder) {
    Object* uibg = root->Child(0);
    Object* second = Make("second", root);
    EXPECT_EQ(second->SiblingIndex(), 1);
    second->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), second);
    // The order goes from second, UIBG to UIBG, second. Moving second to the end then changes
    // nothing, so it stays at index 1.
    uibg->SetSiblingIndex(0);
    second->SetAsLastSibling();
    EXPECT_EQ(root->Child(1), second);
}

TEST_F(HierarchyTest, SurvivorMarkKeepsARootThroughASceneChange) {
    close->MarkSurvivesSceneLoad();  // marks its root
    Object* other = Make("other");
    Handle<Object> otherHandle(other);
    EXPECT_TRUE(bg->SurvivesSceneLoad());
    // The other objects are gone only after the next Step, so the handle is checked after it.
    world().DestroyAllButSurvivors();
    Step();
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(Object::Find("close"), close);
}

}  // namespace
}  // namespace engine
