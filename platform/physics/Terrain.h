#pragma once
// Terrain: this engine has no terrains, so no collider is a terrain's and no object carries one.
// The scene view still asks, where a terrain changes what a click or a focus does (a click on a
// terrain tries the renderers standing on it first; focusing skips a terrain), so that code reads
// the same as it would with terrains and stays correct should they come.
namespace fig {

class Collider;
class SceneObject;

// Whether the collider is a terrain's: never here.
bool IsTerrainCollider(const Collider& collider);
// Whether the object carries a terrain: never here.
bool HasTerrain(const SceneObject& object);

} // namespace fig
