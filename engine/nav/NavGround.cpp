/*
 * Adds the component to the navigation mesh's ground while enabled; either change triggers a
 * rebuild.
 */
#include "engine/nav/NavGround.h"

#include "engine/nav/NavMesh.h"
#include "engine/resources/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavGround);

void NavGround::OnEnable() { NavMesh::Get().AddGround(*this); }
void NavGround::OnDisable() { NavMesh::Get().RemoveGround(*this); }

}  // namespace engine
