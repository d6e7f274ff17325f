#pragma once
// RuntimeHandlesMaterials: the materials the handle drawing records its draws with, each made from
// a shader found by name. Line materials widen their lines by the handle scale ("_Scale"); shape
// materials test and write depth; the label materials carry the axis letters.
#include <memory>

#include "platform/render/Material.h"

namespace fig::editor {

struct RuntimeHandlesMaterials {
    std::unique_ptr<Material> m_shapesMaterialZTest, m_shapesMaterialZTest2, m_shapesMaterialZTest3,
        m_shapesMaterialZTest4, m_shapesMaterialZTestOffset, m_linesMaterial, m_linesClipMaterial,
        m_linesClipUsingClipPlaneMaterial, m_linesBillboardMaterial, m_xMaterial, m_yMaterial, m_zMaterial,
        m_unlitColorMaterial;

    // Replaces every material.
    void Build(float handleScale);
    // Destroys every material.
    void Clear() { *this = RuntimeHandlesMaterials(); }
};

} // namespace fig::editor
