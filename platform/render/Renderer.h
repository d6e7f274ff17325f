#pragma once
// Renderer: what the render loop draws for a scene object: a mesh per sub-mesh with the shared
// material of the same index, on the object's layer. Cameras draw enabled renderers on active
// objects whose layer is in their culling mask; command buffers (DrawRenderer) draw any live
// renderer, enabled or not. ForceRenderingOff hides a renderer from both.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/GpuDevice.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace fig {

class Renderer : public Behaviour {
    FIG_OBJECT(Renderer, Behaviour)
public:
    ~Renderer() override;

    bool ForceRenderingOff() const { return m_forceRenderingOff; }
    void SetForceRenderingOff(bool off) { m_forceRenderingOff = off; }

    const std::vector<Ref<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { m_materials = std::move(materials); }
    // The first material (null without one); setting it replaces the whole list by that one.
    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int SortingLayerID() const { return m_sortingLayer; }
    void SetSortingLayerID(int layer) { m_sortingLayer = layer; }

    // Values for every material of the renderer, or for one material slot (overriding the former).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock() const;

    int Layer() const;
    // Enabled, active, not forced off and with something to draw.
    bool IsVisible() const;
    // Renderers are never batched statically here.
    bool IsPartOfStaticBatch() const { return false; }
    // World-space bounds of what is drawn.
    virtual Bounds WorldBounds() const = 0;

    // ---- renderer use
    virtual int SubMeshCount() const = 0;
    // The material drawn on a sub-mesh: the shared material of that index (null past the list).
    virtual Material* DrawMaterial(int index) const;
    // Fills mesh, matrix, block and (skinned) bones of one sub-mesh; false when there is nothing.
    virtual bool PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& bones) = 0;
    // Enabled renderers on active objects.
    static const std::vector<Renderer*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;
    // The block for a material slot: the slot's own, else the renderer-wide one, else null.
    const PropertySheet* BlockFor(int materialIndex) const;
    // World bounds of local bounds under a matrix.
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

private:
    std::vector<Ref<Material>> m_materials;
    bool m_forceRenderingOff = false;
    int m_sortingOrder = 0;
    int m_sortingLayer = 0;
    MaterialPropertyBlock m_block;
    std::vector<MaterialPropertyBlock> m_slotBlocks;
};

} // namespace fig
