#pragma once
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/scene/Color.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween of a value reached through a getter and a setter: a float, an integer (rounded to the
// nearest on every step) or a colour.
template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    void Begin() override { from_ = get_(); }
    void Apply(float k) override { set_(k == 1.0f ? to_ : Lerp(from_, to_, k)); }

    static T Lerp(const T& a, const T& b, float k) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Lerp(a, b, k);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::lround(a + (b - a) * static_cast<double>(k)));
        else
            return a + (b - a) * k;
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

}  // namespace engine
