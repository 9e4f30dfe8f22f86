/*
 * Registers a component whose Awake starts attribution; later instances only add a log line.
 */
#include "engine/services/AttributionStarter.h"

#include "engine/resources/Reflect.h"
#include "engine/services/Attribution.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AttributionStarter);

void AttributionStarter::Awake() { Attribution::Start(); }

}  // namespace engine
