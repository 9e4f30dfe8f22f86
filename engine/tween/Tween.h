#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Object;
class TweenCore;

// A handle to a tween or sequence run by the engine's TweenSystem. Copies refer to the same tween; a
// handle outlives its tween harmlessly (it then reads as inactive and its setters do nothing).
//
// A tween never steps or calls back inside the call that makes it: its first step, which captures
// the start values, comes with the next tween update. Defaults: ease OutQuad, no delay, scaled time.
class Tween {
public:
    Tween() = default;

    // --- options (each returns this handle, to chain) ---
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    // Ties the tween's life to an object or component (tweens of a transform are tied to the object).
    Tween& SetTarget(TweenTarget target);
    // A number of the caller's, so that KillByTarget can pick one of a target's tweens (0 by default).
    Tween& SetTag(int tag);

    // Kills, without completing, every live tween and sequence of the target: transform and path
    // tweens by their object, value tweens by their owner, others by SetTarget. With a tag, only those
    // given it. Returns how many; tweens inside a sequence go with their sequence.
    static int KillByTarget(TweenTarget target);
    static int KillByTarget(TweenTarget target, int tag);

    // Stops the tween where it is, without completing it; does nothing to a finished tween. A tween
    // inside a sequence is controlled through its sequence.
    void Kill();
    // Not yet finished and not killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // --- targets ---
    static Tween LocalMove(Object& object, const glm::vec3& to, float duration);
    static Tween Move(Object& object, const glm::vec3& to, float duration);
    // Rotations to Euler angles in degrees (or a quaternion), the shortest way.
    static Tween LocalRotate(Object& object, const glm::vec3& eulerDegrees, float duration);
    static Tween LocalRotate(Object& object, const glm::quat& to, float duration);
    static Tween Rotate(Object& object, const glm::vec3& eulerDegrees, float duration);
    static Tween Rotate(Object& object, const glm::quat& to, float duration);
    static Tween Scale(Object& object, const glm::vec3& to, float duration);
    static Tween Scale(Object& object, float uniform, float duration);
    static Tween ScaleX(Object& object, float to, float duration);
    static Tween ScaleY(Object& object, float to, float duration);
    static Tween ScaleZ(Object& object, float to, float duration);
    // Through the points along a Catmull-Rom curve, from where the object is, at constant speed
    // (each segment measured with `resolution` samples).
    static Tween LocalPath(Object& object, std::vector<glm::vec3> points, float duration, int resolution = 10);
    static Tween Path(Object& object, std::vector<glm::vec3> points, float duration, int resolution = 10);

    // Values through a getter and a setter, tied to `owner`. Integers are rounded on every step.
    static Tween Float(TweenTarget owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);
    static Tween Int(TweenTarget owner, std::function<int()> get, std::function<void(int)> set, int to,
                     float duration);
    static Tween ColorTo(TweenTarget owner, std::function<Color()> get, std::function<void(Color)> set,
                         const Color& to, float duration);
    // Colour and alpha of a component with GetColor and SetColor (UI graphics, sprite renderers...).
    template <class G>
    static Tween ColorTo(G& graphic, const Color& to, float duration) {
        return ColorTo(TweenTarget(graphic), [&graphic] { return graphic.GetColor(); },
                       [&graphic](Color c) { graphic.SetColor(c); }, to, duration);
    }
    template <class G>
    static Tween Fade(G& graphic, float alpha, float duration) {
        return Float(TweenTarget(graphic), [&graphic] { return graphic.GetColor().a; },
                     [&graphic](float a) {
                         Color c = graphic.GetColor();
                         c.a = a;
                         graphic.SetColor(c);
                     },
                     alpha, duration);
    }

    std::uint64_t Id() const { return id_; }

protected:
    static Tween Start(std::unique_ptr<TweenCore> core, float duration);
    // The tween's state, or null once it has been freed or when no engine runs.
    TweenCore* Core() const;

    std::uint64_t id_ = 0;
    bool valid_ = false;
};

}  // namespace engine
