#pragma once
// Object: the base of every engine object (scene objects, components, meshes, materials, shaders,
// textures, ...). It carries a name, a run-time instance id, hide flags and its slot in the object
// table, so that Ref<T> links to it read as null once it is gone.
#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace fig {

class TypeInfo;

enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 4 | 16 | 32,
    HideAndDontSave = 1 | 4 | 8 | 16 | 32,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) { return HideFlags(uint32_t(a) | uint32_t(b)); }
constexpr HideFlags operator&(HideFlags a, HideFlags b) { return HideFlags(uint32_t(a) & uint32_t(b)); }
constexpr HideFlags operator~(HideFlags a) { return HideFlags(~uint32_t(a)); }
constexpr bool HasFlag(HideFlags set, HideFlags flag) { return (uint32_t(set) & uint32_t(flag)) != 0; }

class Object {
public:
    using Super = Object;
    // The root of the registered types ("Object"); abstract, so it has no factory.
    static const TypeInfo& StaticType();

    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }

    // Unique among live objects of this run; never reused within a run.
    int32_t InstanceId() const { return m_instanceId; }

    HideFlags GetHideFlags() const { return m_hideFlags; }
    void SetHideFlags(HideFlags flags) { m_hideFlags = flags; }

    ObjectTable::Handle GetHandle() const { return m_handle; }

    // The registered type of the most derived class (see TypeRegistry.h).
    virtual const TypeInfo& Type() const = 0;

protected:
    explicit Object(std::string name = {});

private:
    std::string m_name;
    int32_t m_instanceId;
    HideFlags m_hideFlags = HideFlags::None;
    ObjectTable::Handle m_handle;
};

template <class T> Ref<T>::Ref(T* object) {
    if (object) m_handle = static_cast<const Object*>(object)->GetHandle();
}

} // namespace fig
