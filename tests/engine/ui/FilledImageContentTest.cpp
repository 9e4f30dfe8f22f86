/*
 * Writes a small prefab file into the test's data folder, loads it through the resource system and
 * checks that the image comes out filled. In the JSON, "type" names the component, so the image's
 * own type goes under "imageType".
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using FilledImageContent = testing::EngineFixture;

TEST_F(FilledImageContent, AFilledImageIsWrittenWithImageTypeBesideTheComponentType) {
    const auto root = dataDir() / "assets";
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Bar.json")
        << R"({"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal",
              "fillAmount": 0.25}]})";
    const auto shipped = Resources::Root();
    Resources::SetRoot(root);
    auto bar = Resources::Load<Template>("Prefabs/Bar");
    // The root is shared by the process. It is put back before the assertions, since a failing
    // ASSERT leaves the test at once.
    Resources::SetRoot(shipped);
    ASSERT_TRUE(bar);
    const Image* image = bar->Prototype()->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_EQ(image->GetFillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace engine
