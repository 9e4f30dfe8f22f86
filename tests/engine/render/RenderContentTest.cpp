/*
 * Loads templates from JSON and checks that renderer and camera fields reach the instantiated
 * components, and that bad values are refused with an error naming the field. A material can be
 * written in place as an object or given as a path string, and the first test uses both. Files go
 * through the fixture's Write, which wants the extension, while Resources::Load takes the path
 * without it.
 */
#include <gtest/gtest.h>

#include "../resources/ContentFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

using RenderContent = testing::ContentFixture;

TEST_F(RenderContent, TemplatesGiveShapesAndMaterialsByPathSharedOrInPlace) {
    Write("Entities/Material/_fill.json", R"({"color": [1, 1, 1], "floats": {"_Arc2": 360}})");
    Write("Prefabs/Pad.json", R"({
      "name": "Pad",
      "components": [{"type": "MeshRenderer", "shape": "Cylinder", "material": {"color": "#3080FF"}},
                     {"type": "Camera", "fieldOfView": 40}],
      "children": [{"name": "ring", "components": [
          {"type": "SpriteRenderer", "size": [2, 2], "material": "Entities/Material/_fill"}]}]
    })");
    auto pad = Resources::Load<Template>("Prefabs/Pad");
    ASSERT_TRUE(pad);
    // Two instances are needed to show what they share and what they don't.
    Object* a = pad->Instantiate();
    Object* b = pad->Instantiate();
    ASSERT_TRUE(a && b);

    auto* mesh = a->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mesh && mesh->SharedMaterial());
    EXPECT_EQ(mesh->shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(mesh->SharedMaterial()->color, Color::Rgb(0x30, 0x80, 0xFF));
    EXPECT_FLOAT_EQ(a->GetComponent<Camera>()->fieldOfView, 40.0f);

    auto* ringA = a->FindChild("ring")->GetComponent<SpriteRenderer>();
    auto* ringB = b->FindChild("ring")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(ringA->size, glm::vec2(2, 2));
    EXPECT_EQ(ringA->SharedMaterial(), ringB->SharedMaterial()) << "a material by path is shared";
    // Asking for its own copy detaches ring A from the shared material: A's arc goes to 0 while B
    // still reads the 360 from the file.
    ringA->OwnMaterial()->SetFloat("_Arc2", 0.0f);
    EXPECT_FLOAT_EQ(ringB->SharedMaterial()->GetFloat("_Arc2"), 360.0f);

    // Only the instances are drawn, not the loaded template.
    EXPECT_EQ(RenderScene::Current().meshes.Items().size(), 2u);
}

TEST_F(RenderContent, AnUnknownShapeOrBrokenMaterialIsAnErrorNamingTheField) {
    Write("Prefabs/Bad.json", R"({"name": "Bad", "components": [{"type": "MeshRenderer", "shape": "Cone"}]})");
    Write("Prefabs/Bad2.json",
          R"({"name": "Bad2", "components": [{"type": "MeshRenderer", "material": {"color": "blue"}}]})");
    EXPECT_FALSE(Resources::Load<Template>("Prefabs/Bad"));
    EXPECT_TRUE(ErrorNames({"Prefabs/Bad", "shape"}));
    EXPECT_FALSE(Resources::Load<Template>("Prefabs/Bad2"));
    // The bad value is the colour inside the material, but the error has to name the component's
    // field, material.
    EXPECT_TRUE(ErrorNames({"Prefabs/Bad2", "material"}));
}

}  // namespace
}  // namespace engine
