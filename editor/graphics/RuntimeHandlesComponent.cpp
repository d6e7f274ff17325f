/*
 * Builds the meshes and materials shared by the transform handles and records position, rotation
 * and scale handles into a command buffer. Awake builds both sets, Update rebuilds them when a
 * watched setting changes, and InitializeIfRequired finds or creates the one component that
 * handles share. A drawing call prepares the property blocks in its settings, turns the handle
 * position into a screen-dependent scale, builds matrices from it and records draws. The meshes
 * and materials must therefore exist before a Do... operation runs. Line parts take their colour
 * from property blocks at draw time, while arrows and cubes change colour by switching to another
 * prebuilt mesh.
 */
#include "editor/graphics/RuntimeHandlesComponent.h"

#include <cmath>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/ScreenScale.h"
#include "platform/core/NumberText.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

// selectionMargin is read through StoredSelectionMargin because SelectionMargin() multiplies by
// HandleScale. With a margin of 1 and a HandleScale of 2, reading the multiplied value and writing
// it back would store 2, and the margin would grow on each round trip.
FIG_DEFINE_TYPE(RuntimeHandlesComponent, t) {
    t.Priority(-90)
        .Property("handleScale", &RuntimeHandlesComponent::HandleScale, &RuntimeHandlesComponent::SetHandleScale)
        .Property("selectionMargin", &RuntimeHandlesComponent::StoredSelectionMargin,
                  &RuntimeHandlesComponent::SetSelectionMargin)
        .Property("selectionMarginPixels", &RuntimeHandlesComponent::SelectionMarginPixels,
                  &RuntimeHandlesComponent::SetSelectionMarginPixels)
        .Property("invertZAxis", &RuntimeHandlesComponent::InvertZAxis, &RuntimeHandlesComponent::SetInvertZAxis)
        .Property("positionHandleArrowOnly", &RuntimeHandlesComponent::PositionHandleArrowOnly,
                  &RuntimeHandlesComponent::SetPositionHandleArrowOnly)
        .Property("sceneGizmoScale", &RuntimeHandlesComponent::SceneGizmoScale,
                  &RuntimeHandlesComponent::SetSceneGizmoScale)
        .Property("handleSizeMillimetres", &RuntimeHandlesComponent::HandleSizeMillimetres,
                  &RuntimeHandlesComponent::SetHandleSizeMillimetres)
        .Property("selectionMarginMillimetres", &RuntimeHandlesComponent::SelectionMarginMillimetres,
                  &RuntimeHandlesComponent::SetSelectionMarginMillimetres);
}

namespace {

// Opacity of an unselected plane square's fill, about half of 255; its outline keeps the colour's
// own alpha.
constexpr uint8_t kPlaneAlpha = 128;
// Factor applied on top of the axis-line matrix, so a plane square is drawn at a fifth of the axis
// scale.
constexpr float kPlaneSize = 0.2f;
// Size of the scale handle's centre cube relative to the cubes at the axis tips.
constexpr float kCentreCubeScale = 1.35f;

// Per-axis locks in the handle's own frame. Any() selects the arrow drawing path of the position
// handle; All() decides whether the centre cube of the scale handle counts as locked.
struct AxisLocks {
    bool x = false, y = false, z = false;
    bool Any() const { return x || y || z; }
    bool All() const { return x && y && z; }
};

// Settings without a lock object give all-false locks, so callers need no separate check for it.
AxisLocks PositionLocks(const UlmDrawingSettings& settings) {
    if (!settings.LockObject) return {};
    return {settings.LockObject->PositionX(), settings.LockObject->PositionY(), settings.LockObject->PositionZ()};
}

AxisLocks ScaleLocks(const UlmDrawingSettings& settings) {
    if (!settings.LockObject) return {};
    return {settings.LockObject->ScaleX(), settings.LockObject->ScaleY(), settings.LockObject->ScaleZ()};
}

Color32 WithAlpha(Color32 color, uint8_t alpha) {
    color.a = alpha;
    return color;
}

// Returns the value unchanged when it is accepted. The setters assign the result, so a throw
// leaves the previous setting in place. Zero passes because it switches the millimetre size off;
// NaN needs the isfinite test, since NaN < 0 is false.
float CheckedMillimetres(const char* setting, float millimetres) {
    if (!std::isfinite(millimetres) || millimetres < 0)
        throw std::out_of_range(std::string(setting) + " must be a finite number of millimetres, 0 or more; got " +
                                FormatNumber(millimetres));
    return millimetres;
}

// +1 for zero or positive, -1 for negative.
float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

Vector3 CameraPosition(const Camera& camera) { return camera.GetSceneObject()->GetTransform()->Position(); }

} // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle and shared instance

void RuntimeHandlesComponent::Awake() {
    // Records the values the first build uses. Without this, a component set up with a HandleScale
    // of 2 would differ from the default of 1 and be rebuilt by its first Update.
    m_oldHandleScale = m_handleScale;
    m_oldInvertZAxis = m_invertZAxis;
    Initialize();
}

void RuntimeHandlesComponent::Update() {
    // Colours are not compared here. A colour changed after the build shows at once in
    // block-coloured lines, but reaches the meshes, which receive the colours in Build, at the
    // next rebuild, for example through ApplySettings.
    if (m_oldHandleScale == m_handleScale && m_oldInvertZAxis == m_invertZAxis) return;
    m_oldHandleScale = m_handleScale;
    m_oldInvertZAxis = m_invertZAxis;
    // The old set is cleared before the new one is built, so pointers taken from Meshes() or
    // Materials() must not be kept across a rebuild.
    Cleanup();
    Initialize();
}

void RuntimeHandlesComponent::OnDestroy() {
    // The comparison keeps the shared instance intact when some other component of this type is
    // destroyed.
    if (m_instance.Get() == this) m_instance = {};
    Cleanup();
}

// Rebuilds unconditionally, unlike Update, which makes it the way to apply settings that Update
// does not watch.
void RuntimeHandlesComponent::ApplySettings() {
    Cleanup();
    Initialize();
}

void RuntimeHandlesComponent::Initialize() {
    m_materials.Build(m_handleScale);
    m_meshes.Build(m_colors, m_handleScale, m_invertZAxis);
}

void RuntimeHandlesComponent::Cleanup() {
    m_meshes.Clear();
    m_materials.Clear();
}

// A non-empty reference returns at once, so repeated calls are cheap. The scene search runs only
// while no shared instance is set, and the result is kept in m_instance for later callers.
void RuntimeHandlesComponent::InitializeIfRequired(Ref<RuntimeHandlesComponent>& handles) {
    if (handles) return;
    if (!m_instance) m_instance = Scene::Active().FindObjectOfType<RuntimeHandlesComponent>();
    if (!m_instance) {
        SceneObject* object = SceneObject::Create("RuntimeHandlesComponent", false);
        // The editor and its root are both optional; without them the new object stays unparented.
        if (IKuv* editor = IOC::Resolve<IKuv>(); editor && editor->Root())
            object->GetTransform()->SetParent(editor->Root(), false);
        m_instance = object->AddComponent<RuntimeHandlesComponent>();
        // Activation comes last, once the object has its parent and its component.
        object->SetActive(true);
    }
    handles = m_instance;
}

// ---------------------------------------------------------------------------------------------------
// Handles

float RuntimeHandlesComponent::GetScreenScale(const Vector3& position, const Camera& camera) {
    return GraphicsUtility::GetScreenScale(position, camera);
}

// Reuses the ordinary screen-scale calculation and replaces just its pixels-per-unit figure, so
// position and camera are treated the same way in both modes. The result excludes HandleScale,
// which callers multiply in where they need it.
float RuntimeHandlesComponent::HandleScreenScale(const Vector3& position, const Camera& camera) const {
    if (m_handleSizeMillimetres == 0) return GetScreenScale(position, camera);
    ScreenScale core = ScreenScale::For(position, camera);
    core.pixelsPerUnit = Screen::MillimetresToPixels(m_handleSizeMillimetres);
    float scale = 0;
    core.Run(scale);
    return scale;
}

// HandleScale is already inside SelectionMargin(). With a stored margin of 1, a HandleScale of 2
// and 10 margin pixels, the tolerance is 20 pixels; in millimetre mode the converted length
// replaces the 10.
float RuntimeHandlesComponent::SelectionMarginInPixels() const {
    if (m_selectionMarginMillimetres == 0) return SelectionMargin() * SelectionMarginPixels();
    return SelectionMargin() * Screen::MillimetresToPixels(m_selectionMarginMillimetres);
}

void RuntimeHandlesComponent::SetHandleSizeMillimetres(float millimetres) {
    m_handleSizeMillimetres = CheckedMillimetres("HandleSizeMillimetres", millimetres);
}

void RuntimeHandlesComponent::SetSelectionMarginMillimetres(float millimetres) {
    m_selectionMarginMillimetres = CheckedMillimetres("SelectionMarginMillimetres", millimetres);
}

void RuntimeHandlesComponent::ColorBlock(MaterialPropertyBlock& block, const Color& color) const {
    block.SetColor(Material::ColorId(), color);
}

void RuntimeHandlesComponent::DrawMesh(CommandBuffer& commandBuffer, bool draw, Mesh* mesh, const Matrix4x4& matrix,
                                       Material* material) {
    if (draw) commandBuffer.DrawMesh(mesh, matrix, material, 0, 0);
}

// Needs at least three blocks. The selection is tested by bits, so a plane lights both of its
// axes: XY is 3, which contains X (1) and Y (2) but not Z (4).
void RuntimeHandlesComponent::DoAxes(CommandBuffer& commandBuffer, std::span<MaterialPropertyBlock> propertyBlocks,
                                     const Matrix4x4& transform, RuntimeHandleAxis selectedAxis, bool xLocked,
                                     bool yLocked, bool zLocked, bool drawLocked) {
    const RuntimeHandleAxis bits[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
    const bool locked[] = {xLocked, yLocked, zLocked};
    const Color32 axisColors[] = {m_colors.XColor, m_colors.YColor, m_colors.ZColor};
    // A fully transparent disabled colour would draw nothing visible, so those draws are skipped
    // altogether.
    const bool showLocked = drawLocked && m_colors.DisabledColor.a != 0;
    for (int i = 0; i < 3; ++i) {
        if (locked[i] && !showLocked) continue;
        MaterialPropertyBlock& block = propertyBlocks[size_t(i)];
        // The lock is tested first, so a locked axis stays in the disabled colour even when it is
        // part of the selection.
        ColorBlock(block, locked[i]                      ? m_colors.DisabledColor
                          : HasAxis(selectedAxis, bits[i]) ? m_colors.SelectionColor
                                                           : axisColors[i]);
        commandBuffer.DrawMesh(m_meshes.Axes.get(), transform, m_materials.m_linesMaterial.get(), i, 0, &block);
    }
}

// Block layout: 0 to 2 for the axis lines, 4 for the snap quad, and 5 to 10 for the plane squares
// as fill and outline pairs. Changing it means keeping kPositionBlocks above the highest index.
void RuntimeHandlesComponent::DoPositionHandle(CommandBuffer& commandBuffer, const Camera& camera,
                                               UlmDrawingSettings& settings, bool snapMode) {
    // Must run before PropertyBlocks() is read, as the indices used below rely on the requested
    // number of blocks.
    settings.Init(kPositionBlocks);
    std::span<MaterialPropertyBlock> blocks = settings.PropertyBlocks();
    const AxisLocks locks = PositionLocks(settings);
    const RuntimeHandleAxis selected = settings.SelectedAxis;

    const float s = HandleScreenScale(settings.Position, camera);
    // m carries HandleScale and m1 leaves it out. With s at 0.5 and HandleScale at 2, lines and
    // plane squares use a scale of 1 while arrows and the snap quad use 0.5; the mesh build is
    // given HandleScale separately.
    const Matrix4x4 m = Matrix4x4::TRS(settings.Position, settings.Rotation, Vector3::One * (s * m_handleScale));
    const Matrix4x4 m1 = Matrix4x4::TRS(settings.Position, settings.Rotation, Vector3::One * s);
    DoAxes(commandBuffer, blocks, m, selected, locks.x, locks.y, locks.z, settings.DrawLocked);

    if (snapMode) {
        ColorBlock(blocks[4], selected == RuntimeHandleAxis::Snap ? m_colors.SelectionColor : m_colors.AltColor);
        GraphicsUtility::DrawMesh(commandBuffer, m_meshes.Quad.get(), m1, m_materials.m_linesBillboardMaterial.get(),
                                  &blocks[4]);
    } else if (!m_positionHandleArrowOnly) {
        // Each square opens towards the camera, seen from the handle's own frame.
        const Vector3 eye = Quaternion::Inverse(settings.Rotation) * (CameraPosition(camera) - settings.Position);
        // Negative factors mirror the squares into the octant facing the camera. An eye at (3, -1,
        // 0) gives a scale of (0.2, -0.2, 0.2); Sign returns 1 for zero, so no factor becomes 0
        // and flattens a square.
        const Matrix4x4 p =
            m * Matrix4x4::Scale(Vector3(Sign(eye.x), Sign(eye.y), Sign(eye.z)) * kPlaneSize);
        struct Plane {
            bool locked;
            RuntimeHandleAxis axis;
            Color32 color;
        };
        // A square takes the colour of the axis it is perpendicular to, and is left out when
        // either of its own axes is locked, even if locked parts are drawn. The order here also
        // picks the sub-mesh, so it must match Quads and WireQuads.
        const Plane planes[] = {{locks.x || locks.y, RuntimeHandleAxis::XY, m_colors.ZColor},
                                {locks.x || locks.z, RuntimeHandleAxis::XZ, m_colors.YColor},
                                {locks.y || locks.z, RuntimeHandleAxis::YZ, m_colors.XColor}};
        for (int i = 0; i < 3; ++i) {
            if (planes[i].locked) continue;
            // Exact comparison, so selecting X alone does not highlight the XY and XZ squares that
            // contain it.
            const bool isSelected = selected == planes[i].axis;
            // Fill and outline need separate blocks because their colours differ in alpha: the
            // pairs are 5 and 6, 7 and 8, 9 and 10.
            MaterialPropertyBlock& fill = blocks[size_t(5 + 2 * i)];
            MaterialPropertyBlock& outline = blocks[size_t(6 + 2 * i)];
            ColorBlock(fill, isSelected ? m_colors.SelectionColor : WithAlpha(planes[i].color, kPlaneAlpha));
            ColorBlock(outline, isSelected ? m_colors.SelectionColor : planes[i].color);
            commandBuffer.DrawMesh(m_meshes.Quads.get(), p, m_materials.m_unlitColorMaterial.get(), i, 0, &fill);
            commandBuffer.DrawMesh(m_meshes.WireQuads.get(), p, m_materials.m_linesMaterial.get(), i, 0, &outline);
        }
    }

    Material* shapes = m_materials.m_shapesMaterialZTest.get();
    const bool selectedBits[] = {HasAxis(selected, RuntimeHandleAxis::X), HasAxis(selected, RuntimeHandleAxis::Y),
                                 HasAxis(selected, RuntimeHandleAxis::Z)};
    Mesh* plain[] = {m_meshes.ArrowX.get(), m_meshes.ArrowY.get(), m_meshes.ArrowZ.get()};
    Mesh* selection[] = {m_meshes.SelectionArrowX.get(), m_meshes.SelectionArrowY.get(),
                         m_meshes.SelectionArrowZ.get()};
    Mesh* disabled[] = {m_meshes.DisabledArrowX.get(), m_meshes.DisabledArrowY.get(), m_meshes.DisabledArrowZ.get()};
    const bool locked[] = {locks.x, locks.y, locks.z};
    // With nothing locked, one combined mesh draws all three arrows and the selected ones are
    // drawn again in the selection colour. Any lock forces the per-arrow path, because the
    // combined mesh cannot leave an arrow out.
    if (!locks.Any()) {
        DrawMesh(commandBuffer, true, m_meshes.Arrows.get(), m1, shapes);
        for (int i = 0; i < 3; ++i) DrawMesh(commandBuffer, selectedBits[i], selection[i], m1, shapes);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (!locked[i]) DrawMesh(commandBuffer, true, selectedBits[i] ? selection[i] : plain[i], m1, shapes);
        else DrawMesh(commandBuffer, settings.DrawLocked, disabled[i], m1, shapes);
    }
}

// The locked, parts and colors arrays share one order: free, screen, X, Y, Z. The same index
// selects the property block, so the arrays must be changed together.
void RuntimeHandlesComponent::DoRotationHandle(CommandBuffer& commandBuffer, const Camera& camera,
                                               UlmDrawingSettings& settings, bool cameraFacingBillboardMode) {
    settings.Init(kRotationBlocks);
    std::span<MaterialPropertyBlock> blocks = settings.PropertyBlocks();
    const float s = HandleScreenScale(settings.Position, camera) * m_handleScale;
    // The settings' scale multiplies component by component, so an uneven scale turns the circles
    // into ellipses.
    const Vector3 r = Vector3::Scale(Vector3::One * s, settings.Scale);
    const LockObject* lockObject = settings.LockObject ? &*settings.LockObject : nullptr;
    const bool locked[] = {lockObject && lockObject->RotationFree(), lockObject && lockObject->RotationScreen(),
                           lockObject && lockObject->RotationX(), lockObject && lockObject->RotationY(),
                           lockObject && lockObject->RotationZ()};
    const RuntimeHandleAxis parts[] = {RuntimeHandleAxis::Free, RuntimeHandleAxis::Screen, RuntimeHandleAxis::X,
                                       RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
    const Color32 colors[] = {m_colors.AltColor, m_colors.AltColor, m_colors.XColor, m_colors.YColor,
                              m_colors.ZColor};

    // Holds no rotation. The axis rings add theirs inside this matrix, so an uneven scale acts
    // along world axes after the ring has been turned.
    const Matrix4x4 upright = Matrix4x4::TRS(settings.Position, Quaternion::Identity, r);
    Matrix4x4 outer = upright;
    Material* outerMaterial = m_materials.m_linesBillboardMaterial.get();
    Material* ringMaterial = m_materials.m_linesClipMaterial.get();
    // Here the matrix itself turns the two outer circles towards the camera, so they use the plain
    // line material. Otherwise the matrix stays unrotated and the billboard material is used.
    if (cameraFacingBillboardMode) {
        outer = Matrix4x4::TRS(settings.Position,
                               Quaternion::LookRotation(CameraPosition(camera) - settings.Position), r);
        outerMaterial = m_materials.m_linesMaterial.get();
        ringMaterial = m_materials.m_linesClipUsingClipPlaneMaterial.get();
    }
    // Turns for the X, Y and Z rings, starting from a circle whose normal is Z. A quarter turn
    // about Up lays the normal along the X line and one about Right lays it along Y; the Z ring
    // needs none.
    const Quaternion turns[] = {Quaternion::AngleAxis(-90, Vector3::Up), Quaternion::AngleAxis(-90, Vector3::Right),
                                Quaternion::Identity};
    for (int i = 0; i < kRotationBlocks; ++i) {
        // A locked ring is shown only when locked parts are drawn.
        if (locked[i] && !settings.DrawLocked) continue;
        MaterialPropertyBlock& block = blocks[size_t(i)];
        // Selection is compared for equality, so a combined value such as XY highlights no ring.
        ColorBlock(block, locked[i]                        ? m_colors.DisabledColor
                          : settings.SelectedAxis == parts[i] ? m_colors.SelectionColor
                                                              : colors[i]);
        // The first two entries are the camera-facing circles; the rest are axis rings, whose turn
        // is found at i - 2.
        if (i < 2) {
            Mesh* ring = i == 0 ? m_meshes.WireCircle.get() : m_meshes.WireCircle11.get();
            GraphicsUtility::DrawMesh(commandBuffer, ring, outer, outerMaterial, &block);
        } else {
            const Matrix4x4 ring =
                upright * Matrix4x4::TRS(Vector3::Zero, settings.Rotation * turns[i - 2], Vector3::One);
            GraphicsUtility::DrawMesh(commandBuffer, m_meshes.WireCircle.get(), ring, ringMaterial, &block);
        }
    }
}

// The blocks serve just the three axis lines. The cubes get their state colour from the mesh
// chosen, so they need no block.
void RuntimeHandlesComponent::DoScaleHandle(CommandBuffer& commandBuffer, const Camera& camera,
                                            UlmDrawingSettings& settings, bool isUniform) {
    settings.Init(kScaleBlocks);
    std::span<MaterialPropertyBlock> blocks = settings.PropertyBlocks();
    const AxisLocks locks = ScaleLocks(settings);
    const RuntimeHandleAxis selected = settings.SelectedAxis;
    const bool anySelected = selected != RuntimeHandleAxis::None;
    const bool uniformSelected = isUniform && anySelected;

    const float s = HandleScreenScale(settings.Position, camera);
    const Matrix4x4 m = Matrix4x4::TRS(settings.Position, settings.Rotation, settings.Scale * (s * m_handleScale));
    // A uniform scale changes all axes together, so whichever part is selected, all three lines
    // light up.
    const RuntimeHandleAxis axesSelection =
        isUniform ? (anySelected ? RuntimeHandleAxis::XYZ : RuntimeHandleAxis::None) : selected;
    DoAxes(commandBuffer, blocks, m, axesSelection, locks.x, locks.y, locks.z, settings.DrawLocked);

    const bool showLocked = settings.DrawLocked && m_colors.DisabledColor.a != 0;
    // Leaves out position and screen size, which are added per cube below. This places a cube at
    // the tip of its line in m without stretching the cube by the settings' scale.
    const Matrix4x4 b = Matrix4x4::TRS(Vector3::Zero, settings.Rotation, settings.Scale);
    // Forward() is used for Z so that the cube follows InvertZAxis.
    const Vector3 directions[] = {Vector3::Right, Vector3::Up, Forward()};
    const RuntimeHandleAxis bits[] = {RuntimeHandleAxis::X, RuntimeHandleAxis::Y, RuntimeHandleAxis::Z};
    const bool locked[] = {locks.x, locks.y, locks.z};
    Mesh* plain[] = {m_meshes.CubeX.get(), m_meshes.CubeY.get(), m_meshes.CubeZ.get()};
    Material* shapes = m_materials.m_shapesMaterialZTest.get();
    for (int i = 0; i < 3; ++i) {
        // With s at 0.5, HandleScale at 2 and a settings scale of 1, the offset has length 0.5 x 2
        // = 1.
        const Vector3 at = settings.Position + b.MultiplyPoint3x4(directions[i] * (s * m_handleScale));
        Mesh* mesh = locked[i]                                        ? m_meshes.DisabledCube.get()
                     : uniformSelected || HasAxis(selected, bits[i]) ? m_meshes.SelectionCube.get()
                                                                       : plain[i];
        DrawMesh(commandBuffer, !locked[i] || showLocked, mesh,
                 Matrix4x4::TRS(at, settings.Rotation, Vector3::One * s), shapes);
    }
    // The centre counts as locked only when all three axes are; a single free axis keeps it in its
    // normal or selected look. Outside uniform mode it lights up for Free alone, not for a single
    // selected axis.
    Mesh* centre = locks.All()                                             ? m_meshes.DisabledCube.get()
                   : selected == RuntimeHandleAxis::Free || uniformSelected ? m_meshes.SelectionCube.get()
                                                                            : m_meshes.CubeUniform.get();
    DrawMesh(commandBuffer, !locks.All() || showLocked, centre,
             Matrix4x4::TRS(settings.Position, settings.Rotation, Vector3::One * (kCentreCubeScale * s)), shapes);
}

} // namespace fig::editor
