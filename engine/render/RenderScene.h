#pragma once
#include "engine/Engine.h"
#include "engine/scene/LiveList.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;

// What there is to draw: every enabled renderer, camera and light of the running engine, and the size of
// the screen they are drawn to. The headless engine keeps it too, so rules and tests can read it.
class RenderScene : public Subsystem {
public:
    explicit RenderScene(Engine&) {}
    static RenderScene& Current() { return Engine::Get().Service<RenderScene>(); }

    LiveList<MeshRenderer> meshes;
    LiveList<SpriteRenderer> sprites;
    LiveList<LineRenderer> lines;
    LiveList<TextMesh> texts;
    LiveList<Camera> cameras;
    LiveList<Light> lights;

    // Pixels of the window (or of the headless stand-in screen).
    int screenWidth = 540;
    int screenHeight = 960;

    // The directional light, or none (the frontend then uses a default sun).
    Light* Sun() const;
};

}  // namespace engine
