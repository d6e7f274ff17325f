/*
 * Answers both terrain questions with false, whatever object is passed.
 */
#include "platform/physics/Terrain.h"

namespace fig {

bool IsTerrainCollider(const Collider&) { return false; }

bool HasTerrain(const SceneObject&) { return false; }

} // namespace fig
