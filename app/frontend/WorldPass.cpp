/*
 * Turns the scene's sprites, lines, texts and playing effects into quads for one shared batch, in
 * that order, and flushes it at the end. Each helper works out four world-space corners and adds
 * them with a texture, where plain shapes use the cache's white one. Particles are not stored
 * anywhere: their positions and fading are worked out anew each frame from the effect's elapsed
 * time. Nothing here calls Begin on the batch, so the caller must have set its matrix first.
 */
#include "app/frontend/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/frontend/QuadBatch.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/TextureCache.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/LiveStepper.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr int kWorldTextPixels = 64;  // raster height of world text; it is scaled to its world size

// A rectangle of half sizes (hx, hy) centred on the object, in its XY plane.
void Corners(const glm::mat4& m, float hx, float hy, glm::vec3 (&out)[4]) {
    // Corners run from the lower left through the lower right and upper right to the upper left.
    // The w of 1 lets the object's translation apply.
    out[0] = glm::vec3(m * glm::vec4(-hx, -hy, 0, 1));
    out[1] = glm::vec3(m * glm::vec4(hx, -hy, 0, 1));
    out[2] = glm::vec3(m * glm::vec4(hx, hy, 0, 1));
    out[3] = glm::vec3(m * glm::vec4(-hx, hy, 0, 1));
}

void DrawSprite(const SpriteRenderer& s, QuadBatch& quads, TextureCache& textures) {
    const Material* material = s.SharedMaterial().get();
    // The renderer's own sprite wins over the material's texture. With neither, picture is null
    // and the cache answers with white.
    const auto& picture = s.sprite ? s.sprite : material ? material->texture : s.sprite;
    glm::vec3 corners[4];
    Corners(s.GetObject().LocalToWorld(), s.size.x * 0.5f, s.size.y * 0.5f, corners);
    const glm::vec2 offset = material ? material->GetTextureOffset("_MainTex") : glm::vec2(0.0f);
    const bool arc = material && material->HasFloat("_Arc2");
    // Sprite rows run from the top, so the bottom of the quad reads v = 1.
    quads.Add(textures.Get(picture), corners, glm::vec2(0, 1) + offset, glm::vec2(1, 0) + offset,
              s.color * s.DrawColor(),
              arc ? QuadCutShape{QuadCut::ArcEmpty, material->GetFloat("_Arc2")} : QuadCutShape{});
}

void DrawLine(const LineRenderer& line, const glm::vec3& eye, QuadBatch& quads, unsigned white) {
    const int n = line.PositionCount();
    // A loop of 4 points has 4 segments, the last from point 3 back to point (3 + 1) % 4 = 0. With
    // 2 points, closing the loop would draw the same segment twice. No points give -1 segments, so
    // nothing is drawn.
    const int segments = line.loop && n > 2 ? n : n - 1;
    const glm::mat4& m = line.GetObject().LocalToWorld();
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 a(m * glm::vec4(line.points[static_cast<std::size_t>(i)], 1));
        const glm::vec3 b(m * glm::vec4(line.points[static_cast<std::size_t>((i + 1) % n)], 1));
        // The cross product is at right angles to both the segment and the line of sight from its
        // middle, which turns the strip's flat side to the eye.
        glm::vec3 side = glm::cross(b - a, eye - (a + b) * 0.5f);
        const float length = glm::length(side);
        // A segment of no length, or one seen exactly end-on, has no sideways direction, and the
        // division below would fail.
        if (length < 1e-6f) continue;
        side *= line.width * 0.5f / length;
        const glm::vec3 corners[4] = {a - side, b - side, b + side, a + side};
        quads.Add(white, corners, {0, 0}, {1, 1}, line.color);
    }
}

void DrawText(const TextMesh& t, QuadBatch& quads, TextCache& texts) {
    const TextImage& image = texts.Get(t.text, kWorldTextPixels);
    if (!image.texture) return;
    glm::vec3 corners[4];
    const float height = t.size;
    // The size is the height in the object's units, and the width follows the image's proportions:
    // an image of 128 x 64 pixels at size 0.5 becomes a quad 1 wide and 0.5 high.
    Corners(t.GetObject().LocalToWorld(), height * static_cast<float>(image.width) / static_cast<float>(image.height) * 0.5f,
            height * 0.5f, corners);
    quads.Add(image.texture, corners, image.uv0, image.uv1, t.color);
}

// A fixed direction for particle `i`: effects are drawn from their settings alone, the same each frame.
glm::vec3 ParticleDirection(std::uint32_t i) {
    auto hash = [](std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        x *= 0x846ca68bU;
        x ^= x >> 16;
        return static_cast<float>(x) / 4294967295.0f;
    };
    // Height z and angle a take separate hash inputs, 2i + 1 and 2i + 2, and together pick a point
    // on the unit sphere. The returned y is then folded into 0.2 to 1, so no particle flies
    // downwards.
    const float z = hash(i * 2 + 1) * 2.0f - 1.0f;
    const float a = hash(i * 2 + 2) * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), std::abs(z) * 0.8f + 0.2f, r * std::sin(a)};  // mostly upwards, as bursts of joy go
}

constexpr int kMaxParticles = 400;  // per effect

void DrawParticle(const ParticleSystem& fx, const glm::vec3& origin, std::uint32_t index, double age,
                  const glm::vec3& right, const glm::vec3& up, QuadBatch& quads, unsigned white) {
    // Callers may pass particles that are not yet born or already dead; they are dropped here.
    if (age < 0.0 || age >= fx.lifetime) return;
    const glm::vec3 centre = origin + ParticleDirection(index) * (fx.speed * static_cast<float>(age));
    const glm::vec3 r = right * (fx.size * 0.5f), u = up * (fx.size * 0.5f);
    const glm::vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
    Color c = fx.color;
    // Fades linearly: at age 0.5 of a lifetime of 2, three quarters of the alpha is left.
    c.a *= 1.0f - static_cast<float>(age / fx.lifetime);
    quads.Add(white, corners, {0, 0}, {1, 1}, c);
}

void DrawEffect(const ParticleSystem& fx, const glm::vec3& right, const glm::vec3& up, QuadBatch& quads,
                unsigned white) {
    if (!fx.IsPlaying() || fx.lifetime <= 0.0f) return;
    // Particles hang on the object's present position, so moving it carries those already in
    // flight along.
    const glm::vec3 origin = fx.GetObject().Position();
    const double t = fx.Elapsed();
    int drawn = 0;
    // Bursts at the start of each cycle still alive.
    const bool cycles = fx.loop && fx.duration > 0.0f;
    // Walks back from the current cycle's start while its burst is still alive. With duration 2,
    // lifetime 3.5 and t = 5 the starts are 4 and 2, at ages 1 and 3; start 0 would be age 5 and
    // ends the loop.
    for (double start = cycles ? std::floor(t / fx.duration) * fx.duration : 0.0; start >= 0.0 && t - start < fx.lifetime;
         start -= fx.duration) {
        // The cycle's start time goes into the index, so successive bursts scatter differently.
        // The count in drawn carries on into the steady births, so both share one limit.
        for (int b = 0; b < fx.burst && drawn < kMaxParticles; ++b, ++drawn)
            DrawParticle(fx, origin, static_cast<std::uint32_t>(start * 7919.0) + static_cast<std::uint32_t>(b), t - start,
                         right, up, quads, white);
        if (!cycles) break;
    }
    // Steady births at k / rate while emitting.
    if (fx.rate <= 0.0f) return;
    // A looping effect goes on emitting, while a single run stops its births at the duration and
    // lets the last ones live out.
    const double last = cycles ? t : std::min(t, static_cast<double>(fx.duration));
    // Starts at the oldest birth that can still be alive: with rate 10, lifetime 1 and t = 5 that
    // is k = 40, up to 50. Number 40 is exactly at its lifetime, and DrawParticle drops it. When
    // the limit is hit, the newest births are the ones left out. The 100000 keeps these indices
    // apart from those of a burst at time 0.
    for (long long k = std::max(0LL, static_cast<long long>(std::ceil((t - fx.lifetime) * fx.rate)));
         k / static_cast<double>(fx.rate) <= last && drawn < kMaxParticles; ++k, ++drawn)
        DrawParticle(fx, origin, static_cast<std::uint32_t>(k) + 100000u, t - k / static_cast<double>(fx.rate), right, up,
                     quads, white);
}

}  // namespace

void WorldPass::Draw(const RenderScene& scene, const LiveStepper<ParticleSystem>* effects, const glm::vec3& eye,
                     const glm::vec3& right, const glm::vec3& up, QuadBatch& quads, TextureCache& textures,
                     TextCache& texts) {
    // Clearing keeps the vector's storage, so later frames can sort without allocating again.
    order_.clear();
    for (const SpriteRenderer* s : scene.sprites.Items())
        order_.emplace_back(glm::distance(eye, s->GetObject().Position()), s);
    // Compares distances only; sprites equally far away come in no promised order.
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, s] : order_) DrawSprite(*s, quads, textures);
    for (const LineRenderer* line : scene.lines.Items()) DrawLine(*line, eye, quads, textures.White());
    for (const TextMesh* t : scene.texts.Items()) DrawText(*t, quads, texts);
    if (effects)
        for (const ParticleSystem* fx : effects->Live().Items()) DrawEffect(*fx, right, up, quads, textures.White());
    quads.Flush();
}

}  // namespace engine
