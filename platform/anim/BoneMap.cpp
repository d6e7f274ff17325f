/*
 * Walks the hierarchy once, recursively, to index it by name, so that each later lookup is a
 * single hash search.
 */
#include "platform/anim/BoneMap.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig {

BoneMap::BoneMap(Transform& root) { Add(root); }

Transform* BoneMap::Find(std::string_view name) const {
    const auto found = m_byName.find(std::string(name));
    return found == m_byName.end() ? nullptr : found->second;
}

void BoneMap::Add(Transform& transform) {
    // emplace keeps an existing entry, so the first of a repeated name stays.
    m_byName.emplace(transform.GetSceneObject()->Name(), &transform);
    for (Transform* child : transform.Children()) Add(*child);
}

} // namespace fig
