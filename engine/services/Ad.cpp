/*
 * Builds the shared part of an ad, holding its network only weakly.
 */
#include "engine/services/Ad.h"

namespace engine {

Ad::Ad(AdFormat format, std::string adUnitId, std::weak_ptr<AdNetwork> network)
    : network_(std::move(network)), format_(format), adUnitId_(std::move(adUnitId)) {}

}  // namespace engine
