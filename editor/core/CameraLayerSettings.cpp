/*
 * Combines the editor's reserved layer numbers into bits and inverts them to give the raycast
 * mask.
 */
#include "editor/core/CameraLayerSettings.h"

namespace fig::editor {

namespace {
// Masking keeps the shift in the range C++ defines: layer 33 gives bit 1, and -1 gives bit 31.
uint32_t Bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
} // namespace

CameraLayerSettings::CameraLayerSettings(int resourcePreviewLayer, int runtimeGraphicsLayer, int maxLayers,
                                         int allSceneLayer, int extraLayer, int hiddenLayer,
                                         int uiBackgroundLayer)
    : ResourcePreviewLayer(resourcePreviewLayer), RuntimeGraphicsLayer(runtimeGraphicsLayer),
      MaxGraphicsLayers(maxLayers), AllScenesLayer(allSceneLayer), ExtraLayer2(hiddenLayer),
      ExtraLayer(extraLayer), UIBackgroundLayer(uiBackgroundLayer) {}

uint32_t CameraLayerSettings::RaycastMask() const {
    uint32_t excluded = Bit(AllScenesLayer) | Bit(ExtraLayer) | Bit(ExtraLayer2) | Bit(ResourcePreviewLayer);
    // With the defaults this adds layers 21 to 24 to 17 to 20, so the result is 0xFE01FFFF.
    for (int i = 0; i < MaxGraphicsLayers; ++i)
        excluded |= Bit(RuntimeGraphicsLayer + i);
    return ~excluded;
}

} // namespace fig::editor
