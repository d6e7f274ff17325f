#pragma once
// ADButton: a button that unlocks something for good after a rewarded ad. The unlock is the integer
// 1 under `key` in the settings store; while it is there the button's object switches itself off
// each frame, so the unlocked state is the button's disappearance.
//
// Awake listens to the button's click and chooses the key by adKeyType: ParentName gives the
// grandparent's name followed by the parent's, Guid a new random GUID each time (so that unlock
// lasts only while this button lives), Input keeps the key set in the scene. A click asks the live
// bridge for a rewarded ad ("观看视频解锁"); its success logs "解锁" and stores the unlock. Without
// a bridge, or with an empty key, the click changes nothing and says why.
#include <string>

#include "platform/core/Behaviour.h"

namespace fig {

enum class AdKeyType { Guid = 0, ParentName = 1, Input = 2 };

class ADButton : public Behaviour {
    FIG_OBJECT(ADButton, Behaviour)
public:
    std::string key;
    AdKeyType adKeyType = AdKeyType::Guid;

    void Awake() override;
    void Update() override;
    void UnlockRewardAD();

private:
    std::string ParentNameKey() const;
};

} // namespace fig
