#pragma once

namespace game {

// Currencies named in the game's own design events.
enum class AnalyticsCurrency { Coin = 0, Money = 1, Diamond = 2, Heart = 3, Star = 4, Flower = 5 };

}  // namespace game
