/*
 * Finds a component type's registered name for error messages, falling back to the
 * implementation-defined type_info name when it is not registered.
 */
#include "engine/resources/ReferenceCodecs.h"

#include "engine/resources/Reflect.h"

namespace engine::detail {

std::string ComponentTypeName(const std::type_info& type) {
    const ComponentType* registered = ComponentRegistry::Instance().Find(std::type_index(type));
    return registered ? registered->name : type.name();
}

}  // namespace engine::detail
