#pragma once
// The colliders the object registry adds to exposed objects while the editor is open, so that they
// can be picked. They are made from the object's bounds source and remembered on the object.
namespace fig::editor {

class ExposeToEditor;

// Does nothing for an object that already has colliders, that asks for none or whose bounds
// object has a rigid body on itself or a parent.
void AddPickingColliders(ExposeToEditor& exposed);
// Destroys the remembered colliders and forgets them.
void RemovePickingColliders(ExposeToEditor& exposed);

} // namespace fig::editor
