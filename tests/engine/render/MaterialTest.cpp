/*
 * Checks how materials are read from JSON, how they are cached, and how renderers share or copy
 * them. The fixture points the static resource root at the test's own data folder, and Write puts
 * records there for Resources::Load to find. The renderer tests build their materials in code
 * instead and need no files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::SetRoot(dataDir());
    }
    void TearDown() override {
        // The root is static, so without this later tests in the process would still look in this
        // test's folder.
        Resources::SetRoot(PARKLINE_ASSETS_DIR);
        EngineFixture::TearDown();
    }
    // Takes the path without its extension, so the same string serves for Write and for
    // Resources::Load.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dataDir() / path).parent_path());
        std::ofstream(dataDir() / (path + ".json")) << text;
    }
};

TEST_F(MaterialTest, LoadsColourFloatsAndTextureOffsets) {
    Write("Entities/Material/_fill",
          R"({"color": "#FF800080", "floats": {"_Arc2": 360}, "textureOffsets": {"_MainTex": [0.25, 0.5]}})");
    auto m = Resources::Load<Material>("Entities/Material/_fill");
    ASSERT_TRUE(m);
    // The hex pairs read red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0, and the last 80
    // is alpha 128.
    EXPECT_EQ(m->color, Color::Rgb(255, 128, 0, 128));
    EXPECT_TRUE(m->HasFloat("_Arc2"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Arc2"), 360.0f);
    // The second argument is what comes back for a float the material doesn't have.
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing", -1.0f), -1.0f);
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(m->GetTextureOffset("_Other"), glm::vec2(0.0f));
    EXPECT_EQ(Resources::Load<Material>("Entities/Material/_fill"), m) << "materials are cached and shared";
}

TEST_F(MaterialTest, BrokenRecordsYieldNoneAndAnErrorNamingThePath) {
    // Each record breaks one thing: the syntax, the colour's form, a float's type, the number of
    // offset components, a texture that can't be found, a key that isn't known, and the top-level
    // type.
    const char* cases[] = {
        "{not json",
        R"({"color": "red"})",
        R"({"floats": {"_Arc2": "full"}})",
        R"({"textureOffsets": {"_MainTex": [1]}})",
        R"({"texture": "UI/missing"})",
        R"({"colour": [1, 1, 1]})",
        "[1, 2]",
    };
    int i = 0;
    for (const char* text : cases) {
        // A new path for each case keeps cached results apart and ties the logged error to its own
        // record, since the log isn't cleared between cases.
        const std::string path = "Materials/broken" + std::to_string(i++);
        Write(path, text);
        EXPECT_EQ(Resources::Load<Material>(path), nullptr) << text;
        EXPECT_TRUE(LogContains(path, LogKind::Error)) << text;
    }
}

TEST_F(MaterialTest, RenderersShareAMaterialUntilOneAsksForItsOwnCopy) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("_Arc2", 360.0f);
    auto* a = Make("a")->AddComponent<MeshRenderer>();
    auto* b = Make("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto own = a->OwnMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->OwnMaterial(), own) << "the copy is made once";
    own->SetFloat("_Arc2", 90.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Arc2"), 360.0f);
    EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat("_Arc2"), 360.0f);

    // A material outlives the renderer that used it.
    Object::Destroy(&a->GetObject());
    // A frame lets the destruction finish; the test's own pointer still holds the copy.
    Step();
    EXPECT_FLOAT_EQ(own->GetFloat("_Arc2"), 90.0f);
}

TEST_F(MaterialTest, OwnMaterialWithoutASharedOneIsAFreshWhiteMaterial) {
    auto* r = Make("a")->AddComponent<MeshRenderer>();
    ASSERT_TRUE(r->OwnMaterial());
    EXPECT_EQ(r->OwnMaterial()->color, Color::White());
}

}  // namespace
}  // namespace engine
