#pragma once
// Fixture of the picking and box selection tests: the selection fixture's editor and scene window
// (camera at (0, 0, -10) looking along +z, 540 x 960 pixels) with a GL context, so that id images
// really render, and a flat-colour material for the renderers the tests place.
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "tests/editor/scene/SelectionFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fig::editor::test {

class PickingTest : public SelectionTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A renderer of `mesh` at `position` with `scale`, exposed to the editor unless said otherwise.
    SceneObject* MakeRenderer(const std::string& name, Mesh* mesh, const Vector3& position,
                              const Vector3& scale = Vector3::One, bool exposed = true);
    // The screen bounds (z extent 0) spanned by two world points.
    Bounds ScreenBoundsOf(const Vector3& a, const Vector3& b) const;
    static std::string NameOf(const SceneObject& object) { return object.Name(); }
    static std::string NameOf(const Component& component) { return component.GetSceneObject()->Name(); }
    // Sorted names of the objects, or of the objects of the components.
    template <class Link> static std::vector<std::string> Names(const std::vector<Link>& objects) {
        std::vector<std::string> names;
        for (const Link& o : objects)
            names.push_back(o ? NameOf(*o) : "<dead>");
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<Material> material;
    std::unique_ptr<Mesh> cube;
    std::unique_ptr<Mesh> quad;
};

} // namespace fig::editor::test
