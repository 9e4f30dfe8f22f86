/*
 * Feeds broken files to the content loaders and checks that each one is refused with a logged
 * error and not with an exception. A Kind pairs a file with a loader and a BadInput pairs a text
 * with the words its error must hold; ExpectRefused runs one against the other. Every run rewrites
 * the same file of its kind, so the cache and the log are cleared first. The last test turns from
 * file contents to the resource paths themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Material.h"
#include "engine/resources/BuildList.h"
#include "engine/resources/DataRecord.h"
#include "engine/resources/Template.h"
#include "tests/engine/resources/ContentFixture.h"

namespace engine {
namespace {

// Repeats open depth times, then inner, then close depth times: Nested(2, "[", "1", "]") gives
// "[[1]]". The depth must not be negative, because reserve multiplies it as an unsigned size.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// The same JSON library faults in every JSON-based kind: each is an error naming the file, never an
// exception out of the loader.
struct Kind {
    // Used just to label failures in the trace.
    const char* name;
    const char* file;  // under the content folder
    // True when the resource loaded. The path is the file's without its extension.
    std::function<bool(const std::string& path)> load;
};

// Hides the resource type behind a bool, so that kinds of different types fit in one vector.
// Templates and scenes are the same type and differ by their folder.
template <class T>
Kind KindOf(const char* name, const char* file) {
    return {name, file, [](const std::string& path) { return Resources::Load<T>(path) != nullptr; }};
}

struct BadInput {
    const char* what;
    std::string text;
    std::vector<std::string> named;  // parts the error line must hold
};

class BadContent : public testing::ContentFixture {
protected:
    // Loads the input as the kind's file: it must be refused with an error naming the file and every part.
    void ExpectRefused(const Kind& kind, const BadInput& input) {
        SCOPED_TRACE(std::string(kind.name) + ": " + input.what);
        // A result cached from the previous input could answer for this one, and an error left in
        // the log could pass for the one expected here.
        Resources::ClearCache();
        ClearLog();
        Write(kind.file, input.text);
        const std::string file = kind.file;
        // Prefabs/Bad.json is loaded as Prefabs/Bad, yet the error must name the file with its
        // extension.
        const std::string path = file.substr(0, file.rfind('.'));
        EXPECT_FALSE(kind.load(path));
        // These are views into file and input.named, which both outlive the check below.
        std::vector<std::string_view> parts{file};
        for (auto& p : input.named) parts.emplace_back(p);
        EXPECT_TRUE(ErrorNames(parts)) << (Logged().empty() ? std::string("nothing logged") : Logged().back().text);
    }
};

TEST_F(BadContent, JsonLibraryFaultsAreContentErrorsOfEveryKind) {
    Write("Scenes/Boot.json", R"({"objects": []})");
    const std::vector<Kind> kinds = {
        KindOf<Template>("template", "Prefabs/Bad.json"),
        KindOf<Template>("scene", "Scenes/Bad.json"),
        KindOf<Material>("material", "Entities/Material/Bad.json"),
        KindOf<DataRecord>("data record", "Data/Bad.json"),
        KindOf<AnimatorController>("animator controller", "Animations/Bad.json"),
        KindOf<AudioMixer>("mixer", "Audios/Mixers/Bad.json"),
        KindOf<BuildList>("build list", "BuildList.json"),
    };
    // 1e400 is beyond the largest double, about 1.8e308. In the second input the brackets stand on
    // one line and 128 levels are allowed, so bracket 129, at column 129, is the one reported. The
    // third mixes objects into the nesting, so its position isn't checked.
    const std::vector<BadInput> inputs = {
        {"number too large for a double", R"({"name":"A","position":[1e400,0,0]})", {"number overflow"}},
        {"nested too deep", Nested(100000, "[", "", "]"), {"nested deeper than 128 levels at line 1, column 129"}},
        {"nested objects too deep", "{\"name\":\"A\",\"x\":" + Nested(200, "{\"a\":", "1", "}") + "}",
         {"nested deeper than"}},
    };
    for (const Kind& kind : kinds)
        for (const BadInput& input : inputs) ExpectRefused(kind, input);
}

TEST_F(BadContent, TemplatesAndScenesRefuseWhatIsNotAnObject) {
    const Kind templ = KindOf<Template>("template", "Prefabs/Bad.json");
    const Kind scene = KindOf<Template>("scene", "Scenes/Bad.json");
    // All four are valid JSON, so the refusal has to come from the top-level type and not from the
    // parser.
    for (const char* top : {"[]", "1", "\";\"", "null"}) {
        const BadInput input{top, top, {"expected an object (a template)"}};
        ExpectRefused(templ, input);
        ExpectRefused(scene, input);
        // The same file as the base of another template.
        Write("Prefabs/Base.json", top);
        // Here the loaded file is well formed and its base is at fault, so the error names the
        // loaded file, its template field and the base's path.
        ExpectRefused(templ, {"base template", R"({"template": "Prefabs/Base"})",
                              {"'template'", "missing or broken template 'Prefabs/Base'"}});
    }
    // Each child adds an object and an array, so 50000 children nest about 100000 levels deep.
    ExpectRefused(templ, {"children nested deeper than content goes",
                          "{\"name\":\"A\"" + Nested(50000, ",\"children\":[{\"name\":\"A\"", "", "}]") + "}",
                          {"nested deeper than"}});
    ExpectRefused(templ, {"deep array in a field",
                          R"({"name":"A","components":[{"type":"Transform","x":)" + Nested(100000, "[", "", "]") + "}]}",
                          {"nested deeper than"}});
    // None of the refused loads may leave an object behind in the world.
    EXPECT_EQ(world().ObjectCount(), 0);
}

TEST_F(BadContent, ResourcePathsWithControlCharactersOrAbsoluteAreRefused) {
    Write("Data/Real.json", "{}");
    EXPECT_TRUE(Resources::Load<DataRecord>("Data/Real"));
    ClearLog();
    // The length of 10 takes in the zero byte after the nine characters of Data/Real. Cut at that
    // byte, the path would name the file that exists.
    EXPECT_FALSE(Resources::Load<DataRecord>(std::string_view("Data/Real\0", 10)));
    EXPECT_TRUE(ErrorNames({"control character", "refused"}));
    ClearLog();
    EXPECT_FALSE(Resources::Load<DataRecord>("Data/Re\x1b[2Kal"));
    EXPECT_TRUE(ErrorNames({"control character"}));
    ClearLog();
    // This names the file that exists, so the refusal must be for the path's form; the last check
    // makes sure it isn't reported as missing.
    const std::string absolute = (Resources::Root() / "Data/Real").string();
    EXPECT_FALSE(Resources::Load<DataRecord>(absolute));
    EXPECT_TRUE(ErrorNames({absolute, "not relative to the content folder; refused"}));
    EXPECT_FALSE(ErrorNames({"missing"}));
}

}  // namespace
}  // namespace engine
