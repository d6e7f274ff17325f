/*
 * Creates the materials used to draw the handles and the scene gizmo, looking up their shaders by
 * name. Small helpers build on one another: Make sets the shader, hide flags and colour, and Line,
 * Shape and Label add what their kind of material needs. Build assigns the results to the owning
 * members, which destroys whatever they held before, so raw pointers taken earlier must not be
 * used after it.
 */
#include "editor/graphics/RuntimeHandlesMaterials.h"

#include "platform/core/Resources.h"
#include "platform/render/Texture2D.h"

namespace fig::editor {

namespace {

constexpr float kLessEqual = 4;

std::unique_ptr<Material> Make(const char* shader, const Color& color) {
    auto material = std::make_unique<Material>(Shader::Find(shader));
    // Keeps the material out of the hierarchy and out of saved scenes. It is also not unloaded
    // with unused assets, so its lifetime rests with the unique_ptr.
    material->SetHideFlags(HideFlags::HideAndDontSave);
    material->SetColor(color);
    return material;
}

std::unique_ptr<Material> Line(const char* shader, float handleScale) {
    auto material = Make(shader, Color::White);
    material->SetFloat("_Scale", handleScale);
    return material;
}

std::unique_ptr<Material> Shape(const Color& color) {
    auto material = Make("Corvix/Tolvek/Shape", color);
    material->SetFloat("_ZTest", kLessEqual);
    material->SetFloat("_ZWrite", 1);
    return material;
}

std::unique_ptr<Material> Label(const char* texture, bool instanced) {
    auto material = Make("Corvix/Mirrane/Billboard", Color::White);
    material->SetMainTexture(Resources::Load<Texture2D>(texture));
    material->SetEnableInstancing(instanced);
    return material;
}

} // namespace

// The handle scale is written into three line materials here, so a new scale reaches them by
// building again or by setting "_Scale" on them.
void RuntimeHandlesMaterials::Build(float handleScale) {
    m_linesMaterial = Line("Corvix/Mirrane/LineBillboard", handleScale);
    m_linesClipMaterial = Line("Corvix/Tolvek/LineBillboardClip", handleScale);
    m_linesClipUsingClipPlaneMaterial = Make("Corvix/Tolvek/VertexColorClipUsingClipPlane", Color::White);
    m_linesBillboardMaterial = Line("Corvix/Tolvek/LineBillboard", handleScale);
    m_shapesMaterialZTest = Shape(Color(1, 1, 1, 1));
    m_shapesMaterialZTestOffset = Shape(Color(1, 1, 1, 1));
    m_shapesMaterialZTestOffset->SetFloat("_OFactors", -1);
    m_shapesMaterialZTestOffset->SetFloat("_OUnits", -1);
    // The next three start with zero alpha. DoSceneGizmo supplies the colour and alpha for each
    // cone through a property block.
    m_shapesMaterialZTest2 = Shape(Color(1, 1, 1, 0));
    m_shapesMaterialZTest3 = Shape(Color(1, 1, 1, 0));
    m_shapesMaterialZTest4 = Shape(Color(1, 1, 1, 0));
    m_xMaterial = Label("Corvix.RuntimeHandles.x", true);
    m_yMaterial = Label("Corvix.RuntimeHandles.y", true);
    m_zMaterial = Label("Corvix.RuntimeHandles.z", false);
    m_unlitColorMaterial = Make("Hidden/Mirrane/UnlitColor", Color::White);
}

} // namespace fig::editor
