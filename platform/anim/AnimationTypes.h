#pragma once
// Registers the animation module's asset and component types (AnimationClip, Animator, BipedIK,
// FullBodyBipedIK), so that scene files find them by name.

namespace fig {

void RegisterAnimationTypes();

} // namespace fig
