/*
 * Chooses between two colours once, in Start, by the current ad platform; a colour field changed
 * after that does not reach the image.
 */
#include "app/HideLoadingImage.h"

#include "app/ads/AdEmpty.h"
#include "platform/ui/Image.h"

namespace fig {

FIG_DEFINE_TYPE(HideLoadingImage, t) {
    t.Field("hideColor", &HideLoadingImage::hideColor).Field("showColor", &HideLoadingImage::showColor);
}

void HideLoadingImage::Start() {
    Image* image = GetComponent<Image>();
    if (!image) return;
    image->SetColor(AdEmpty::CurrentPlatform() == AdEmpty::platformName::MI ? hideColor : showColor);
}

} // namespace fig
