/*
 * Draws small scenes through the real frontend, saves the last picture as a PNG and compares
 * single pixels with the colours expected there. A test builds its scene, asks Where for the
 * pixels of its world points, calls Shoot, and only then reads with At or DarkPixels. That order
 * matters, because the frontend's run ends the scene and the pixels exist only after it. World,
 * canvas and ad coordinates count y from the bottom while picture rows count from the top, so the
 * conversions turn y over.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "app/frontend/AdOverlayView.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

// Renders a small scene through the real window and screenshot path, then probes the PNG.
class ScreenshotTest : public testing::EngineFixture {
protected:
    // A quarter of the 1080 x 1920 reference canvas each way, so four canvas units make one pixel;
    // Ui relies on that ratio.
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        // Without X the offscreen driver draws with Mesa's EGL; a display given by the caller (Xvfb) wins.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineFixture::SetUp();
        Object* eye = Make("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::Rgb(20, 40, 60);
        // The sun shines straight ahead, so faces turned to the camera show exactly their colour.
        Make("Sun")->AddComponent<Light>();
    }

    // Returns the renderer so that a caller can go on to turn the object, as the plane and the
    // shaded box do.
    MeshRenderer* Mesh(PrimitiveShape shape, glm::vec3 position, Color color, glm::vec3 scale = glm::vec3(1)) {
        Object* o = Make("mesh");
        o->SetLocalPosition(position);
        o->SetLocalScale(scale);
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = shape;
        r->OwnMaterial()->color = color;
        return r;
    }

    // Runs the frontend for the given number of frames and copies the saved picture into pixels.
    // It returns void because the ASSERT macros leave the function with a plain return. Scene
    // objects, the camera among them, must not be touched after it.
    void Shoot(int frames = 2) {
        path = (dataDir() / "shot.png").string();
        FrontendOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.screenshotPath = path;
        options.frames = frames;
        ASSERT_EQ(Frontend(options).Run(engine()), 0);
        int w = 0, h = 0, channels = 0;
        // The last argument asks for three channels whatever the PNG holds, which is what the 3
        // bytes per pixel in At count on.
        stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
        ASSERT_NE(data, nullptr);
        // At uses kWidth as the row length, so a picture of another size would be read askew.
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        pixels.assign(data, data + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(data);
    }

    Rgb At(int x, int y) const {
        // Rows lie one after another from the top: pixel (2, 2) starts at byte (2 * 270 + 2) * 3 =
        // 1626. The indices are not checked, so x and y must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Where a world point will land in the picture (asked before the shot: the run ends the scene).
    glm::ivec2 Where(glm::vec3 world) {
        // No window has run yet to give the scene its size, so the picture's size is set by hand
        // before projecting.
        RenderScene::Current().screenWidth = kWidth;
        RenderScene::Current().screenHeight = kHeight;
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        // Screen y counts from the bottom: y = 0 becomes the last row, 479.
        return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
    }
    Rgb At(glm::ivec2 p) const { return At(p.x, p.y); }

    // A failure is reported at these lines and not at the caller's, so `what` has to name the
    // probe.
    static void ExpectNear(Rgb got, Rgb want, int tolerance, const char* what) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }

    // A UI element on the canvas, in reference units (1080 x 1920, a quarter of a pixel each here), its
    // lower-left corner at `corner` from the canvas's lower left.
    Object* Element(Object* canvas, glm::vec2 corner, glm::vec2 size) {
        Object* o = Make("element", canvas);
        auto* rect = o->AddComponent<RectTransform>();
        // Both anchors and the pivot at the lower left make the anchored position the element's
        // own lower-left corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(corner);
        return o;
    }
    // The pixel of a reference-unit point of the canvas.
    static glm::ivec2 Ui(float x, float y) { return {static_cast<int>(x / 4), kHeight - 1 - static_cast<int>(y / 4)}; }

    // Counts pixels with red below 80, both corners included; topLeft must be the smaller in x and
    // y or the loops count nothing. Red alone is enough to tell black text from a white button or
    // the yellow card, but blue or green areas can count as dark too.
    int DarkPixels(glm::ivec2 topLeft, glm::ivec2 bottomRight) const {
        int dark = 0;
        for (int y = topLeft.y; y <= bottomRight.y; ++y)
            for (int x = topLeft.x; x <= bottomRight.x; ++x) dark += At(x, y).r < 80;
        return dark;
    }

    // Belongs to the scene, so it is good only until Shoot.
    Camera* camera = nullptr;
    std::string path;
    // Three bytes per pixel, top row first; empty until Shoot has filled it.
    std::vector<std::uint8_t> pixels;
};

TEST_F(ScreenshotTest, PrimitivesShowTheirColoursUnderTheCamera) {
    Mesh(PrimitiveShape::Box, {-2, 2.5f, 0}, Color::Rgb(230, 40, 40), glm::vec3(1.5f));
    Mesh(PrimitiveShape::Sphere, {2, 2.5f, 0}, Color::Rgb(40, 200, 60), glm::vec3(1.5f));
    Mesh(PrimitiveShape::Cylinder, {-2, -2.5f, 0}, Color::Rgb(50, 90, 230));
    Mesh(PrimitiveShape::Capsule, {2, -2.5f, 0}, Color::Rgb(240, 210, 40));
    // A plane stood up behind everything, facing the camera.
    Mesh(PrimitiveShape::Plane, {0, 0, 5}, Color::Rgb(200, 200, 200), glm::vec3(0.3f))
        ->GetObject()
        .SetLocalEulerAngles({-90, 0, 0});
    // The probes aim at the point of each shape nearest the camera, where the surface faces the
    // sun: the box of side 1.5 has its front at z = -0.75, the cylinder of radius 0.5 at z = -0.5.
    // Curved shapes get a wider tolerance below, since their shade changes around that point.
    const auto box = Where({-2, 2.5f, -0.75f}), sphere = Where({2, 2.5f, -0.75f});
    const auto cylinder = Where({-2, -2.5f, -0.5f}), capsule = Where({2, -2.5f, -0.5f}), plane = Where({0, 0, 5});
    Shoot();

    ExpectNear(At(box), {230, 40, 40}, 3, "box front face");
    ExpectNear(At(sphere), {40, 200, 60}, 8, "sphere");
    ExpectNear(At(cylinder), {50, 90, 230}, 8, "cylinder");
    ExpectNear(At(capsule), {240, 210, 40}, 8, "capsule");
    ExpectNear(At(plane), {200, 200, 200}, 3, "plane");
    ExpectNear(At(2, 2), {20, 40, 60}, 2, "background");
}

TEST_F(ScreenshotTest, ShadingDarkensFacesTurnedFromTheSun) {
    // A box turned 45 degrees about Y shows two faces, each at 45 degrees to the sun.
    Mesh(PrimitiveShape::Box, {0, 0, 0}, Color::Rgb(200, 200, 200), glm::vec3(3))
        ->GetObject()
        .SetLocalEulerAngles({0, 45, 0});
    // One probe on each side of the near vertical edge, which stands at x = 0 and z of about -2.12
    // (half the diagonal of a side of 3).
    const auto leftFace = Where({-0.5f, 0, -1.5f}), rightFace = Where({0.5f, 0, -1.5f});
    Shoot();
    const Rgb left = At(leftFace), right = At(rightFace);
    EXPECT_LT(left.r, 190);
    // Darkening by the bare cosine would give about 141 (200 * 0.71), so the lower bound also
    // fails a shade that drops that far.
    EXPECT_GT(left.r, 150);
    EXPECT_NEAR(left.r, right.r, 3);
}

TEST_F(ScreenshotTest, SpriteRingShowsOnlyThePartLeftOfItsArcAndLinesDraw) {
    Object* pad = Make("pad");
    pad->SetLocalScale(glm::vec3(4));
    auto* ring = pad->AddComponent<SpriteRenderer>();
    ring->color = Color::Rgb(255, 255, 255);
    // The first 180 degrees, clockwise from the bottom (the left half), are empty.
    ring->OwnMaterial()->SetFloat("_Arc2", 180.0f);

    Object* wire = Make("wire");
    wire->SetLocalPosition({0, 3, 0});
    auto* line = wire->AddComponent<LineRenderer>();
    // The points are relative to the wire's object, so the line runs at world y = 3, where the
    // probe looks.
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    line->width = 0.3f;
    line->color = Color::Rgb(250, 120, 0);
    const auto empty = Where({-1, 0, 0}), filled = Where({1, 0, 0}), wireMiddle = Where({1.5f, 3, 0});
    Shoot();

    ExpectNear(At(empty), {20, 40, 60}, 2, "empty half of the ring");
    ExpectNear(At(filled), {255, 255, 255}, 2, "filled half of the ring");
    ExpectNear(At(wireMiddle), {250, 120, 0}, 2, "line");
}

TEST_F(ScreenshotTest, UiDrawsFilledImagesTextButtonsAndRenderTexturesOverTheScene) {
    // Its front face is at z = 0, so any pixel the interface leaves uncovered reads red.
    Mesh(PrimitiveShape::Box, {0, 0, 10}, Color::Rgb(230, 40, 40), glm::vec3(20));  // fills the view with red
    Object* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();

    // A bar filled halfway from the left.
    auto* bar = Element(canvas, {100, 1600}, {800, 100})->AddComponent<Image>();
    bar->SetColor(Color::Rgb(40, 200, 60));
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The bar spans x 100 to 900, so the fill ends at 500: the probe at 300 is inside it and the
    // one at 700 outside.
    bar->SetFillAmount(0.5f);

    // A dial a quarter full, from the bottom clockwise: only its lower-left quarter shows.
    auto* dial = Element(canvas, {100, 1100}, {400, 400})->AddComponent<Image>();
    dial->SetColor(Color::Rgb(40, 60, 230));
    dial->SetType(Image::Type::Filled);
    // No fill method or origin is set here, so this also pins the defaults: round the centre, from
    // the bottom, clockwise. The centre is at (300, 1300), and the three probes fall in different
    // quarters.
    dial->SetFillAmount(0.25f);

    // A white button with black text.
    Object* button = Element(canvas, {100, 700}, {800, 240});
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    Object* label = Make("label", button);
    auto* labelRect = label->AddComponent<RectTransform>();
    // Anchors at the parent's opposite corners with no extra size make the label as large as the
    // button, so centred text lands in the button's middle.
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("PLAY");
    text->SetFontSize(120);
    text->SetAlignment(TextAnchor::MiddleCenter);

    // What a second camera sees (a yellow box), shown by a raw image.
    auto picture = std::make_shared<RenderTexture>();
    picture->width = 64;
    picture->height = 64;
    Object* stage = Make("stage");
    // Far off to the side, so the main camera does not see the yellow box; it can reach the
    // picture only through the texture.
    stage->SetLocalPosition({100, 0, -5});
    stage->AddComponent<Camera>()->targetTexture = picture;
    Mesh(PrimitiveShape::Box, {100, 0, 0}, Color::Rgb(240, 210, 40), glm::vec3(4));
    Element(canvas, {100, 200}, {400, 400})->AddComponent<RawImage>()->SetTexture(picture);
    Shoot(3);

    const Rgb red{230, 40, 40};
    // Ui(300, 1650) is pixel (75, 67): 300 / 4 = 75 and 479 - 412 = 67.
    ExpectNear(At(Ui(300, 1650)), {40, 200, 60}, 2, "filled half of the bar");
    ExpectNear(At(Ui(700, 1650)), red, 3, "empty half of the bar shows the scene");
    ExpectNear(At(Ui(200, 1200)), {40, 60, 230}, 2, "lower-left quarter of the dial");
    ExpectNear(At(Ui(400, 1200)), red, 3, "lower-right quarter of the dial is empty");
    ExpectNear(At(Ui(200, 1400)), red, 3, "upper-left quarter of the dial is empty");
    ExpectNear(At(Ui(130, 730)), {255, 255, 255}, 2, "button face");
    // The first area surrounds the middle of the button and must hold plenty of text; the second,
    // near the left edge, must hold none, which fails if the text is not centred or runs too wide.
    EXPECT_GT(DarkPixels(Ui(300, 900), Ui(700, 740)), 200) << "the button's text";
    EXPECT_EQ(DarkPixels(Ui(110, 930), Ui(250, 710)), 0) << "no text at the button's edge";
    ExpectNear(At(Ui(300, 400)), {240, 210, 40}, 8, "render texture through the raw image");
}

TEST_F(ScreenshotTest, PlayingEffectsDrawTheirParticlesAsBillboardsAndStoppedOnesNothing) {
    // With one burst, no rate and no speed, the particles lie on top of each other at the object's
    // place, so one probe at its centre is enough. Nothing calls Play: an effect starts by itself,
    // and the second one is stopped before the first frame.
    auto effect = [this](glm::vec3 at) {
        Object* o = Make("fx");
        o->SetLocalPosition(at);
        auto* fx = o->AddComponent<ParticleSystem>();
        fx->burst = 20;
        fx->rate = 0;
        fx->speed = 0;  // every particle stays where it is born
        fx->size = 1.5f;
        fx->lifetime = 100;
        fx->color = Color::Rgb(40, 200, 60);
        return fx;
    };
    const auto playing = Where({-2, 0, 0}), stopped = Where({2, 0, 0});
    effect({-2, 0, 0});
    effect({2, 0, 0})->Stop();
    Shoot();
    ExpectNear(At(playing), {40, 200, 60}, 3, "particles of the playing effect");
    ExpectNear(At(stopped), {20, 40, 60}, 2, "nothing of the stopped one");
}

TEST_F(ScreenshotTest, AFullScreenAdCoversTheGameWithItsCountdownAndCloseButton) {
    Mesh(PrimitiveShape::Box, {0, 0, 10}, Color::Rgb(230, 40, 40), glm::vec3(20));
    auto& ads = Services::Install(std::make_shared<LocalAdNetwork>());
    std::shared_ptr<RewardedAd> ad;
    ads.LoadRewarded("unit", [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) { ad = std::move(loaded); });
    // The ad arrives through the callback only after the network's delay has run on the engine's
    // clock and its worker is done, so both waits come before `ad` is looked at.
    RunFor(LocalAdNetwork::kLoadLatency + 0.1);
    ASSERT_TRUE(ads.WaitForWorker());
    ASSERT_TRUE(ad);
    ad->Show([](const Reward&) {});
    Step();
    ASSERT_TRUE(ads.Overlay());
    Shoot();

    const Rect close = AdOverlayView::CloseButton(kWidth, kHeight);
    // The button's rectangle counts y from the bottom, so its centre is turned over into a picture
    // row.
    const glm::ivec2 closeCentre{static_cast<int>(close.Center().x), kHeight - 1 - static_cast<int>(close.Center().y)};
    EXPECT_LT(At(2, kHeight - 3).r, 60) << "the page hides the game";
    ExpectNear(At(kWidth / 2 - 80, kHeight / 2), {250, 196, 40}, 3, "the ad's card");
    // The probe lies 0.4 of the width right of the centre, a tenth of the width inside the edge,
    // so it reads the button's face away from its middle.
    ExpectNear(At(closeCentre.x + static_cast<int>(close.width * 0.4f), closeCentre.y), {255, 255, 255}, 2,
               "a rewarded ad can be closed at once");
}

// A loaded banner shows as a strip along its edge of the window, its card in the middle; the rest of
// the window still shows the game.
class BannerScreenshotTest : public ScreenshotTest, public ::testing::WithParamInterface<AdPosition> {};

TEST_P(BannerScreenshotTest, ALoadedBannerIsAStripAlongItsEdge) {
    Mesh(PrimitiveShape::Box, {0, 0, 10}, Color::Rgb(230, 40, 40), glm::vec3(20));
    auto& ads = Services::Install(std::make_shared<LocalAdNetwork>());
    auto banner = ads.CreateBanner("unit", AdSize::Banner(), GetParam());
    banner->LoadAd();
    RunFor(LocalAdNetwork::kLoadLatency + 0.1);
    ASSERT_TRUE(ads.WaitForWorker());
    ASSERT_EQ(ads.ShownBanner(), banner);
    // Worked out before the shot, while the banner is still the one shown.
    const Rect strip = AdOverlayView::BannerStrip(*banner, kWidth, kHeight);
    Shoot();

    ASSERT_GT(strip.height, 20.0f);
    const bool top = GetParam() == AdPosition::Top;
    // Rows of the picture run from the top.
    const int stripTop = kHeight - static_cast<int>(strip.y + strip.height);
    const int middleRow = stripTop + static_cast<int>(strip.height * 0.5f);
    // Column 0 shows that the strip reaches the window's side, beyond the card in its middle.
    ExpectNear(At(0, middleRow), {236, 238, 242}, 2, "the strip at the window's edge");
    ExpectNear(At(kWidth / 2 - 60, stripTop + 3), {250, 196, 40}, 3, "the banner's card");
    EXPECT_GT(DarkPixels({kWidth / 2 - 40, middleRow - 4}, {kWidth / 2 + 40, middleRow + 4}), 30) << "its text";
    const int otherEdge = top ? kHeight - 3 : 2;
    ExpectNear(At(kWidth / 2, otherEdge), {230, 40, 40}, 3, "the game at the other edge");
    // Just below a strip at the top or just above one at the bottom: with a height of 40, row 42
    // or row 437.
    const int justOutside = top ? stripTop + static_cast<int>(strip.height) + 2 : stripTop - 3;
    ExpectNear(At(kWidth / 2, justOutside), {230, 40, 40}, 3, "the game just past the strip");
}

// The last argument names the two runs Top and Bottom in place of the indices 0 and 1.
INSTANTIATE_TEST_SUITE_P(Edges, BannerScreenshotTest, ::testing::Values(AdPosition::Top, AdPosition::Bottom),
                         [](const auto& info) { return info.param == AdPosition::Top ? "Top" : "Bottom"; });

}  // namespace
}  // namespace engine
