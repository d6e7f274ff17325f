/*
 * Forwards the transform, tag test and renaming to the scene object, so m_sceneObject must be set
 * before these calls.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"

namespace fig {

FIG_DEFINE_TYPE(Component, builder) {}

Transform* Component::GetTransform() const { return m_sceneObject->GetTransform(); }

bool Component::CompareTag(std::string_view tag) const { return m_sceneObject->CompareTag(tag); }

void Component::SetName(std::string name) { m_sceneObject->SetName(std::move(name)); }

} // namespace fig
