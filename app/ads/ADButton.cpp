/*
 * Links a click to a stored unlock through the ad bridge. The click handler hands the bridge an
 * action that writes the settings store, and Update polls the same key, so the two halves share
 * only the key and the stored value. Awake must settle the key before either of them is of use.
 */
#include "app/ads/ADButton.h"

#include "app/ads/AdEmpty.h"
#include "app/ads/GuidText.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"

namespace fig {

FIG_DEFINE_TYPE(ADButton, t) {
    t.Field("key", &ADButton::key).Field("adKeyType", &ADButton::adKeyType).Method("UnlockRewardAD", &ADButton::UnlockRewardAD);
}

namespace {

constexpr int Unlocked = 1;

const std::string& NameOf(const Transform* transform) {
    // The result is a reference, so the empty name needs static storage to outlive the call.
    static const std::string none;
    return transform ? transform->GetSceneObject()->Name() : none;
}

} // namespace

void ADButton::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &ADButton::UnlockRewardAD);
    switch (adKeyType) {
    case AdKeyType::ParentName:
        key = ParentNameKey();
        break;
    case AdKeyType::Guid:
        key = NewGuidText();
        break;
    case AdKeyType::Input:
        break;
    }
}

// A missing parent or grandparent counts as an empty name.
std::string ADButton::ParentNameKey() const {
    // A parent "Slot" under "Shop" gives "ShopSlot"; buttons with the same two names share one
    // unlock.
    const Transform* parent = GetTransform()->Parent();
    return NameOf(parent ? parent->Parent() : nullptr) + NameOf(parent);
}

void ADButton::Update() {
    // A key that was never stored reads as 0, so the button stays.
    if (!key.empty() && SettingsStore::Default().GetInt(key, 0) == Unlocked) GetSceneObject()->SetActive(false);
}

void ADButton::UnlockRewardAD() {
    if (key.empty()) {
        Log::Warning("ADButton on \"{0}\": no key to keep the unlock under; nothing was unlocked", GetSceneObject()->Name());
        return;
    }
    AdEmpty* bridge = AdEmpty::Instance();
    if (!bridge) {
        Log::Warning("ADButton on \"{0}\": no ad bridge is alive; nothing was unlocked", GetSceneObject()->Name());
        return;
    }
    // The action outlives this button when the ad is answered after a scene load: it holds the key only.
    bridge->ShowRewardPanel("观看视频解锁", [unlockKey = key] {
        Log::Info("解锁");
        SettingsStore::Default().SetInt(unlockKey, Unlocked);
    });
}

} // namespace fig
