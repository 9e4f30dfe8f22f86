/*
 * Ties a component's enabled time to the navigation mesh: it joins the obstacles on enable and
 * leaves on disable.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavMesh.h"
#include "engine/resources/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavObstacle);

void NavObstacle::OnEnable() { NavMesh::Get().AddObstacle(*this); }
void NavObstacle::OnDisable() { NavMesh::Get().RemoveObstacle(*this); }

}  // namespace engine
