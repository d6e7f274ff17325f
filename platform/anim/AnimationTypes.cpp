/*
 * Asks each animation type for its static type and discards the result, since only the effect of
 * asking is wanted.
 */
#include "platform/anim/AnimationTypes.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/BipedIK.h"
#include "platform/anim/FullBodyBipedIK.h"

namespace fig {

void RegisterAnimationTypes() {
    (void)AnimationClip::StaticType();
    (void)Animator::StaticType();
    (void)BipedIK::StaticType();
    (void)FullBodyBipedIK::StaticType();
}

} // namespace fig
