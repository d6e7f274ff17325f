/*
 * Writes the main camera's placement to two texts, looking the camera up again each frame so that
 * a change of main camera is followed.
 */
#include "app/DebugPanel.h"

#include <sstream>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fig {

FIG_DEFINE_TYPE(DebugPanel, t) { t.Field("pos", &DebugPanel::pos).Field("rot", &DebugPanel::rot); }

namespace {

std::string VectorText(const Vector3& v) {
    std::ostringstream out;
    // The layout of the numbers comes from Vector3's stream operator.
    out << v;
    return out.str();
}

} // namespace

void DebugPanel::Update() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& t = *camera->GetTransform();
    if (pos) pos->SetText(VectorText(t.Position()));
    if (rot) rot->SetText(VectorText(t.EulerAngles()));
}

} // namespace fig
