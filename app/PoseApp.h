#pragma once
// RegisterPoseApp: what the pose app adds to the engine before its first scene loads: the model
// resources (the mannequin and its clips, materials and meshes by name), the animation types, the
// app's components for scene files, and the details the scene dump shows of them (an animator's
// state, the biped IK's nine weights the app sets, a renderer's material names, a text's string).
// Runs once.
namespace fig {

void RegisterPoseApp();

} // namespace fig
