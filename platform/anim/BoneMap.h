#pragma once
// BoneMap: the transforms of a hierarchy by their objects' names, for binding the bones that clips
// and rigs name. The root counts as one of them. Where a name repeats, the first in depth-first order
// (parents before children) wins. Made when binding and dropped after: it holds plain pointers.
#include <string>
#include <string_view>
#include <unordered_map>

namespace fig {

class Transform;

class BoneMap {
public:
    explicit BoneMap(Transform& root);

    // The transform named so, or null.
    Transform* Find(std::string_view name) const;

private:
    void Add(Transform& transform);

    std::unordered_map<std::string, Transform*> m_byName;
};

} // namespace fig
