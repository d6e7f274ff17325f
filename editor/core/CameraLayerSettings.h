#pragma once
// CameraLayerSettings: the layers the editor reserves for its own drawing, and the raycast mask
// that leaves them out.
#include <cstdint>

namespace fig::editor {

struct CameraLayerSettings {
    int ResourcePreviewLayer = 20;
    int RuntimeGraphicsLayer = 21; // first of MaxGraphicsLayers consecutive layers
    int MaxGraphicsLayers = 4;
    int AllScenesLayer = 17;
    int ExtraLayer2 = 19;
    int ExtraLayer = 18;
    int UIBackgroundLayer = 16;

    CameraLayerSettings() = default;
    // extraLayer goes to ExtraLayer, hiddenLayer to ExtraLayer2.
    CameraLayerSettings(int resourcePreviewLayer, int runtimeGraphicsLayer, int maxLayers, int allSceneLayer,
                        int extraLayer, int hiddenLayer, int uiBackgroundLayer);

    // Every bit but the editor's own layers (the all-scenes, graphics, extra and preview layers);
    // shift counts are taken modulo 32. The UI background layer stays in.
    uint32_t RaycastMask() const;
};

} // namespace fig::editor
