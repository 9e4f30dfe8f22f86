/*
 * Writes JSON templates and PNG pictures under the resource root, loads them through Resources,
 * and compares the objects built from them with what the text asked for. Small components
 * registered by type name receive the JSON values, and some also record when their hooks ran.
 * Files that a template refers to are written before it is loaded, because loading already follows
 * nested templates, sprites and reference paths. Tests of bad content check two things: that the
 * load gives nothing, and that the logged error names the file, object or field at fault.
 */
#include <gtest/gtest.h>

#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/Reflect.h"
#include "tests/engine/resources/ContentFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// Calm is 0 and Angry is 1, so the number 1 in JSON reads as Angry, while 7 matches no name and is
// an error.
enum class Mood { Calm, Angry };

// Carries one field of each kind the loader is tested with, and notes in Awake what it could see
// at that moment. A JSON key reaches a member only through the list in Reflect.
class TestMover : public Component {
public:
    // These starting values differ from those in the first test's JSON (1 against 4.5, 0 against
    // 3, false against true), so a field the loader skipped would fail its check.
    float speed = 1.0f;
    int laps = 0;
    bool loop = false;
    std::string label;
    glm::vec3 offset{0.0f};
    Color tint;
    std::vector<int> stops;
    Mood mood = Mood::Calm;
    Handle<Object> target;
    Handle<TestMover> partner;
    std::shared_ptr<Sprite> icon;

    // What the hooks saw: fields and references must be complete before Awake.
    float speedAtAwake = -1.0f;
    // Stays null unless Awake finds the handle already resolved, so comparing it with the real
    // object later proves the order.
    Object* targetAtAwake = nullptr;
    int awakeCount = 0;
    // Copies the values instead of checking them here. The test can then tell a field set before
    // Awake from one set after it, which would look the same on the field itself.
    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
        targetAtAwake = target.Get();
    }

    // Ties each JSON key to a member. Keep speed first: the misspelled-key case expects the error
    // to contain "fields: speed", the start of the list of known names.
    static void Reflect(FieldRegistrar<TestMover>& r) {
        r.Field("speed", &TestMover::speed)
            .Field("laps", &TestMover::laps)
            .Field("loop", &TestMover::loop)
            .Field("label", &TestMover::label)
            .Field("offset", &TestMover::offset)
            .Field("tint", &TestMover::tint)
            .Field("stops", &TestMover::stops)
            .Enum("mood", &TestMover::mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
            .Field("target", &TestMover::target)
            .Field("partner", &TestMover::partner)
            .Field("icon", &TestMover::icon);
    }
};
// Makes the name usable as "type" in JSON. A name that was not registered, such as Nope below, is
// reported as an unknown component type.
ENGINE_REGISTER_COMPONENT(TestMover);

class TestTint : public Component {
public:
    Color color;
    // Filled from a JSON list of paths, one handle for each, in the same order.
    std::vector<Handle<Object>> marks;
    static void Reflect(FieldRegistrar<TestTint>& r) { r.Field("color", &TestTint::color).Field("marks", &TestTint::marks); }
};
ENGINE_REGISTER_COMPONENT(TestTint);

// Has no Reflect, so it offers no fields of its own. The "enabled" key still works on it, which
// shows that the key belongs to components in general.
class TestSwitch : public Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};
ENGINE_REGISTER_COMPONENT(TestSwitch);

class Templates : public testing::ContentFixture {
protected:
    // Fills the picture with bytes that count up from 0, so a pixel check can be worked out by
    // hand. A 3 by 2 picture has 24 bytes, and byte 5, the green of the second pixel, is 5. Past
    // 255 the cast wraps back to 0.
    void WritePng(const std::string& path, int w, int h) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i);
        const auto file = Resources::Root() / path;
        // The PNG writer opens the file but creates no folders, so UI must exist first.
        std::filesystem::create_directories(file.parent_path());
        // The writer returns 0 on failure. The last argument is the length of a row in bytes, 4
        // for each pixel. ASSERT leaves only this helper, and needs it to return void.
        ASSERT_NE(stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4), 0);
    }
    // Paths are given without an extension: "Prefabs/Bus" finds Prefabs/Bus.json.
    std::shared_ptr<Template> Load(const std::string& path) { return Resources::Load<Template>(path); }
};

TEST_F(Templates, InstantiateBuildsObjectsWithEveryFieldKindSetBeforeAwake) {
    WritePng("UI/icon.png", 3, 2);
    // Reference paths start at the root of the file that states them, not at the object holding
    // the component. That is why "." on Back means Bus.
    Write("Prefabs/Bus.json", R"({
      "name": "Bus", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "components": [{"type": "TestMover", "speed": 4.5, "laps": 3, "loop": true, "label": "go",
                      "offset": [0, 1, 0], "tint": "#ff000080", "stops": [1, 2, 3], "mood": 1,
                      "target": "Wheels/Front", "partner": "Wheels/Back", "icon": "UI/icon"}],
      "children": [
        {"name": "Wheels", "children": [
          {"name": "Front", "position": [0, 0, 1]},
          {"name": "Back", "active": false, "components": [{"type": "TestMover", "target": "."}]}]}]
    })");
    auto bus = Load("Prefabs/Bus");
    ASSERT_TRUE(bus);
    Object* root = bus->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Bus");
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(root->LocalPosition(), glm::vec3(1, 2, 3));
    // The angle passes through a quaternion and back, so it is compared with a tolerance, unlike
    // the position and scale.
    EXPECT_NEAR(root->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->LocalScale(), glm::vec3(2));
    auto* m = root->GetComponent<TestMover>();
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->speed, 4.5f);
    EXPECT_EQ(m->laps, 3);
    EXPECT_TRUE(m->loop);
    EXPECT_EQ(m->label, "go");
    EXPECT_EQ(m->offset, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(m->tint.r, 1.0f);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(m->tint.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(m->stops, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m->mood, Mood::Angry);
    Object* front = root->FindPath("Wheels/Front");
    Object* back = root->FindPath("Wheels/Back");
    // Both are dereferenced below, so a missing child has to end the test here.
    ASSERT_TRUE(front && back);
    EXPECT_EQ(m->target.Get(), front);
    // The path names an object, but the handle is typed, so it resolves to the TestMover on that
    // object.
    EXPECT_EQ(m->partner.Get(), back->GetComponent<TestMover>());
    ASSERT_TRUE(m->icon);
    EXPECT_EQ(m->icon->width, 3);
    EXPECT_EQ(m->icon->height, 2);
    EXPECT_EQ(m->icon->rgba[5], 5);
    EXPECT_EQ(m->icon->path, "UI/icon");
    // Awake ran once, after the fields and references were in place.
    EXPECT_EQ(m->awakeCount, 1);
    EXPECT_FLOAT_EQ(m->speedAtAwake, 4.5f);
    EXPECT_EQ(m->targetAtAwake, front);
    // The inactive child keeps its flag and has not woken.
    EXPECT_FALSE(back->ActiveSelf());
    // Awake waits until an object is first active in the hierarchy, yet its fields and references
    // are filled in already.
    EXPECT_EQ(back->GetComponent<TestMover>()->awakeCount, 0);
    EXPECT_EQ(back->GetComponent<TestMover>()->target.Get(), root);
    // The loaded template itself is in no scene and never woke.
    ASSERT_TRUE(bus->Prototype());
    EXPECT_EQ(bus->Prototype()->GetComponent<TestMover>()->awakeCount, 0);
    // The prototype has the same name, so this also shows that the lookup does not reach it.
    EXPECT_EQ(Object::Find("Bus"), root);
}

// Without a pose the template's position is kept as the local one. With a pose, the given values
// are world values even though a parent is passed too.
TEST_F(Templates, TemplatePositionBecomesLocalUnderParentOrWorldPoseIsGiven) {
    Write("Prefabs/Tip.json", R"({"name": "Tip", "position": [0, 1, 0]})");
    Object* parent = Make("Pad");
    parent->SetPosition({10, 0, 0});
    Object* tip = Spawn("Prefabs/Tip", parent);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->Parent(), parent);
    EXPECT_EQ(tip->LocalPosition(), glm::vec3(0, 1, 0));
    // Parent (10, 0, 0) plus local (0, 1, 0).
    EXPECT_EQ(tip->Position(), glm::vec3(10, 1, 0));
    // glm::quat takes w first, so this is no rotation. Under Pad the local position has to come
    // out as (-5, 5, 5), not the template's (0, 1, 0).
    Object* placed = Load("Prefabs/Tip")->Instantiate(glm::vec3(5, 5, 5), glm::quat(1, 0, 0, 0), parent);
    EXPECT_NEAR(glm::distance(placed->Position(), glm::vec3(5, 5, 5)), 0.0f, 1e-5f);
}

TEST_F(Templates, NestedInstancesWithOverridesGiveIndependentCopiesReferringIntoThemselves) {
    // The target "Rim" is written from Wheel's own root, and has to keep meaning that wheel's rim
    // wherever Wheel is nested.
    Write("Prefabs/Wheel.json", R"({"name": "Wheel", "components": [{"type": "TestMover", "speed": 1, "target": "Rim"}],
                                    "children": [{"name": "Rim", "components": [{"type": "TestTint", "color": "#00ff00"}]}]})");
    // Entries under a nested template are matched to what it already has: components by type,
    // children by name. Right therefore changes its existing mover and rim. The path "Left" in
    // that override starts at Car, the file that states it.
    Write("Prefabs/Car.json", R"({"name": "Car",
      "components": [{"type": "TestTint", "marks": ["Left/Rim", "Right", "."]}],
      "children": [
        {"template": "Prefabs/Wheel", "name": "Left", "position": [-1, 0, 0]},
        {"template": "Prefabs/Wheel", "name": "Right", "position": [1, 0, 0],
         "components": [{"type": "TestMover", "speed": 7, "partner": "Left"}],
         "children": [{"name": "Rim", "active": false, "components": [{"type": "TestTint", "color": "#0000ff"}]}]}]})");
    auto car = Load("Prefabs/Car");
    ASSERT_TRUE(car);
    Object* a = car->Instantiate();
    Object* b = car->Instantiate();
    ASSERT_TRUE(a && b);
    // Both copies come from one loaded template, so each must hold references into itself and none
    // into the other copy or the prototype.
    for (Object* copy : {a, b}) {
        Object* left = copy->FindChild("Left");
        Object* right = copy->FindChild("Right");
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->LocalPosition(), glm::vec3(-1, 0, 0));
        auto* lm = left->GetComponent<TestMover>();
        auto* rm = right->GetComponent<TestMover>();
        // One mover each: the override changed the instance's component instead of adding one.
        EXPECT_EQ(right->GetComponents<TestMover>().size(), 1u);
        EXPECT_FLOAT_EQ(lm->speed, 1.0f);
        EXPECT_FLOAT_EQ(rm->speed, 7.0f);
        EXPECT_EQ(lm->target.Get(), left->FindChild("Rim"));
        // The override of Right never mentions target, so the value from Wheel survives and points
        // at Right's own rim.
        EXPECT_EQ(rm->target.Get(), right->FindChild("Rim"));
        EXPECT_EQ(rm->partner.Get(), lm);
        EXPECT_EQ(left->FindChild("Rim")->GetComponent<TestTint>()->color.g, 1.0f);
        EXPECT_EQ(right->FindChild("Rim")->GetComponent<TestTint>()->color.b, 1.0f);
        EXPECT_FALSE(right->FindChild("Rim")->ActiveSelf());
        EXPECT_TRUE(left->FindChild("Rim")->ActiveSelf());
        auto& marks = copy->GetComponent<TestTint>()->marks;
        ASSERT_EQ(marks.size(), 3u);
        EXPECT_EQ(marks[0].Get(), left->FindChild("Rim"));
        EXPECT_EQ(marks[1].Get(), right);
        EXPECT_EQ(marks[2].Get(), copy);
    }
    EXPECT_NE(a->FindChild("Left"), b->FindChild("Left"));
    // Changes one copy and reads the other, which would also read 99 if the two shared a
    // component.
    a->FindChild("Left")->GetComponent<TestMover>()->speed = 99.0f;
    EXPECT_FLOAT_EQ(b->FindChild("Left")->GetComponent<TestMover>()->speed, 1.0f);
}

// Builds a chain of three: 4 extends 3, and 3 extends Body. Each level should replace only the
// keys it states, so 4 keeps the name Girl and the red head from 3, but has its own speed of 5.
TEST_F(Templates, TemplateExtendingABaseChangesOnlyWhatItGives) {
    Write("Prefabs/People/Body.json", R"({"name": "Body", "tag": "Tourist",
      "components": [{"type": "TestMover", "speed": 2, "target": "Head"}],
      "children": [{"name": "Head", "components": [{"type": "TestTint", "color": "#ffffff"}]}]})");
    Write("Prefabs/People/3.json", R"({"template": "Prefabs/People/Body", "name": "Girl",
      "children": [{"name": "Head", "components": [{"type": "TestTint", "color": "#ff0000"}]}]})");
    Write("Prefabs/People/4.json", R"({"template": "Prefabs/People/3", "components": [{"type": "TestMover", "speed": 5}]})");
    Object* girl = Load("Prefabs/People/3")->Instantiate();
    Object* older = Load("Prefabs/People/4")->Instantiate();
    ASSERT_TRUE(girl && older);
    EXPECT_EQ(girl->Name(), "Girl");
    EXPECT_EQ(girl->Tag(), "Tourist");
    EXPECT_FLOAT_EQ(girl->GetComponent<TestMover>()->speed, 2.0f);
    EXPECT_EQ(girl->GetComponent<TestMover>()->target.Get(), girl->FindChild("Head"));
    // Body's head is white with green 1, and red ff0000 has green 0, so green tells whether the
    // override was applied.
    EXPECT_EQ(girl->FindChild("Head")->GetComponent<TestTint>()->color.g, 0.0f);
    EXPECT_EQ(older->Name(), "Girl");
    EXPECT_FLOAT_EQ(older->GetComponent<TestMover>()->speed, 5.0f);
    EXPECT_EQ(older->FindChild("Head")->GetComponent<TestTint>()->color.r, 1.0f);
    EXPECT_EQ(older->FindChild("Head")->GetComponent<TestTint>()->color.g, 0.0f);
    // Loading the two extending templates must not have altered the base, whose head is still
    // white.
    EXPECT_EQ(Load("Prefabs/People/Body")->Instantiate()->FindChild("Head")->GetComponent<TestTint>()->color.g, 1.0f);
}

// One row of the table below: a label for the failure trace, the JSON to load, and the pieces of
// text expected in the error.
struct BadCase {
    const char* what;
    const char* text;
    std::vector<std::string> named;  // parts the error line must hold
};

TEST_F(Templates, BrokenContentIsAnErrorNamingFileObjectAndFieldAndLoadsNothing) {
    // A extends B, and B holds A as a child, so neither can ever be finished. The loader has to
    // notice this and report the chain of names.
    Write("Prefabs/Loop/A.json", R"({"template": "Prefabs/Loop/B"})");
    Write("Prefabs/Loop/B.json", R"({"name": "B", "children": [{"template": "Prefabs/Loop/A"}]})");
    // Objects are named by their path from the template's root, as in 'X/Y'. In the missing-child
    // case the root is called Leaf, a name inherited from the extended file. The out-of-range
    // number, 10000000000, is above 2147483647, the largest 32-bit int.
    const std::vector<BadCase> cases = {
        {"malformed JSON", "{\"name\": \"X\",\n \"tag\": }", {"Prefabs/Bad.json", "not valid JSON at line 2"}},
        {"unknown component", R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})",
         {"Prefabs/Bad.json", "'X/Y'", "unknown component type 'Nope'"}},
        {"unknown field", R"({"name": "X", "components": [{"type": "TestMover", "sped": 1}]})",
         {"Prefabs/Bad.json", "'X'", "'TestMover.sped'", "fields: speed"}},
        {"wrong field type", R"({"name": "X", "components": [{"type": "TestMover", "speed": "fast"}]})",
         {"Prefabs/Bad.json", "'X'", "'TestMover.speed'", "expected a number"}},
        {"wrong enum", R"({"name": "X", "components": [{"type": "TestMover", "mood": "Sad"}]})",
         {"'TestMover.mood'", "Calm Angry"}},
        {"enum number outside the names", R"({"name": "X", "components": [{"type": "TestMover", "mood": 7}]})",
         {"'TestMover.mood'", "got 7"}},
        {"number out of range", R"({"name": "X", "components": [{"type": "TestMover", "laps": 10000000000}]})",
         {"'TestMover.laps'", "out of range"}},
        {"wrong object property", R"({"name": "X", "position": [1, 2]})", {"'X'", "'position'"}},
        {"unknown key", R"({"name": "X", "postion": [1, 2, 3]})", {"'X'", "'postion'", "unknown key"}},
        {"missing reference", R"({"name": "X", "components": [{"type": "TestMover", "target": "Nobody"}]})",
         {"'X'", "'TestMover.target'", "no object at 'Nobody'"}},
        {"reference to an object without the component",
         R"({"name": "X", "children": [{"name": "Y"}], "components": [{"type": "TestMover", "partner": "Y"}]})",
         {"'TestMover.partner'", "'Y' has no TestMover"}},
        {"missing resource", R"({"name": "X", "components": [{"type": "TestMover", "icon": "UI/none"}]})",
         {"'X'", "'TestMover.icon'", "missing sprite 'UI/none'"}},
        {"extends itself", R"({"template": "Prefabs/Bad"})", {"Prefabs/Bad.json", "contains itself"}},
        {"extends a cycle", R"({"template": "Prefabs/Loop/A"})", {"Prefabs/Loop/A -> Prefabs/Loop/B -> Prefabs/Loop/A"}},
        {"override of a missing child",
         R"({"template": "Prefabs/Loop/Leaf", "children": [{"name": "Ghost", "active": false}]})",
         {"'Leaf/Ghost'", "no object 'Ghost'"}},
        {"no name", R"({"children": [{"tag": "x"}]})", {"'name'", "needs a name"}},
    };
    // Only the missing-child case needs this file, and it must exist before the loop loads that
    // case.
    Write("Prefabs/Loop/Leaf.json", R"({"name": "Leaf"})");
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reuses the path Prefabs/Bad, so the cache is emptied to have the new text
        // read. The log is emptied so that an error from an earlier case cannot satisfy this one.
        Resources::ClearCache();
        ClearLog();
        Write("Prefabs/Bad.json", c.text);
        EXPECT_FALSE(Load("Prefabs/Bad"));
        // The views point into c.named, which outlives the call. The empty check guards back(),
        // which must not be called on an empty log.
        EXPECT_TRUE(ErrorNames(std::vector<std::string_view>(c.named.begin(), c.named.end()))) << (Logged().empty() ? std::string("nothing logged") : Logged().back().text);
    }
    // No rejected template may leave objects behind in the world, not even those read before the
    // error was found.
    EXPECT_EQ(world().ObjectCount(), 0);
}

// Loading must go on past the first error: the file has two bad fields on X (1.5 is not an int)
// and an unknown component on its child.
TEST_F(Templates, EveryErrorOfAFileIsReported) {
    Write("Prefabs/Bad.json", R"({"name": "X", "components": [{"type": "TestMover", "speed": "a", "laps": 1.5}],
                                  "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})");
    EXPECT_FALSE(Load("Prefabs/Bad"));
    EXPECT_TRUE(ErrorNames({"'X'", "TestMover.speed"}));
    EXPECT_TRUE(ErrorNames({"'X'", "TestMover.laps"}));
    EXPECT_TRUE(ErrorNames({"'X/Y'", "Nope"}));
}

TEST_F(Templates, MissingOrUnreadableResourcesYieldNoneWithAnError) {
    EXPECT_FALSE(Resources::Load<Template>("Prefabs/None"));
    EXPECT_TRUE(ErrorNames({"missing template resource 'Prefabs/None'"}));
    // The name and extension are right but the bytes are not, so the file is found and only the
    // decoding fails.
    Write("UI/broken.png", "not a picture");
    EXPECT_FALSE(Resources::Load<Sprite>("UI/broken"));
    EXPECT_TRUE(ErrorNames({"sprite", "UI/broken", "not a readable PNG"}));
    EXPECT_FALSE(Resources::Load<Template>("../escape"));
}

// A road's path line or a bus's seat box is content that must not run: it is built disabled and never
// sees OnEnable, and an instance can switch it back on.
TEST_F(Templates, AComponentMarkedDisabledIsBuiltDisabledAndAnInstanceCanEnableIt) {
    // The child On has the same component without the key, to show that enabled is the default and
    // that a disabled component does not affect the objects below it.
    Write("Prefabs/Line.json", R"({"name": "Line", "components": [{"type": "TestSwitch", "enabled": false}],
                                   "children": [{"name": "On", "components": [{"type": "TestSwitch"}]}]})");
    Write("Prefabs/Road.json", R"({"name": "Road", "children": [
        {"template": "Prefabs/Line", "name": "Kept"},
        {"template": "Prefabs/Line", "name": "Lit", "components": [{"type": "TestSwitch", "enabled": true}]}]})");
    auto road = Load("Prefabs/Road");
    ASSERT_TRUE(road);
    Object* root = road->Instantiate();
    auto* kept = root->FindChild("Kept")->GetComponent<TestSwitch>();
    auto* lit = root->FindChild("Lit")->GetComponent<TestSwitch>();
    EXPECT_FALSE(kept->Enabled());
    // Zero calls, not an enable followed by a disable: the flag has to be in place before the
    // hooks run.
    EXPECT_EQ(kept->enables, 0);
    EXPECT_EQ(root->FindPath("Kept/On")->GetComponent<TestSwitch>()->enables, 1);
    EXPECT_TRUE(lit->Enabled());
    EXPECT_EQ(lit->enables, 1);

    // The key takes only true or false. The number 0 is an error and is not read as false.
    Write("Prefabs/Bad.json", R"({"name": "B", "components": [{"type": "TestSwitch", "enabled": 0}]})");
    EXPECT_FALSE(Load("Prefabs/Bad"));
    EXPECT_TRUE(ErrorNames({"'B'", "TestSwitch.enabled"}));
}

}  // namespace
}  // namespace engine
