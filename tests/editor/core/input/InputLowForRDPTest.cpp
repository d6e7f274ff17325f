// The remote-desktop input: its pointer axes come from the mouse position stored after every
// frame's updates, and it is the container's IInput while it exists.
#include "editor/core/InputLowForRDP.h"

#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/core/input/EditorInputTest.h"

namespace fig::editor::test {
namespace {

// Reads the resolved input's pointer axes in its Update, as editor behaviours do.
class AxisProbe : public Behaviour {
    FIG_OBJECT(AxisProbe, Behaviour)
public:
    void Update() override {
        x = IOC::Resolve<IInput>()->GetAxis(InputAxis::X);
        y = IOC::Resolve<IInput>()->GetAxis(InputAxis::Y);
    }
    float x = 0;
    float y = 0;
};
FIG_DEFINE_TYPE(AxisProbe, t) {}

class InputLowForRDPTest : public EditorInputTest {
protected:
    void SetUp() override {
        EditorInputTest::SetUp();
        Frame({MouseTo(100, 100)});
        object = SceneObject::Create("Input");
        rdp = object->AddComponent<InputLowForRDP>();
        probe = object->AddComponent<AxisProbe>();
    }

    SceneObject* object = nullptr;
    InputLowForRDP* rdp = nullptr;
    AxisProbe* probe = nullptr;
};

TEST_F(InputLowForRDPTest, IsTheContainersInputUntilDestroyed) {
    EXPECT_EQ(IOC::Resolve<IInput>(), rdp);
    DestroyImmediate(rdp);
    EXPECT_EQ(IOC::Resolve<IInput>(), nullptr);
}

TEST_F(InputLowForRDPTest, PointerAxesAreTheMovementSinceTheLastFrameTimesATenth) {
    Frame({MouseTo(130, 80)}); // the first frame stores (130, 80) before the probe runs
    EXPECT_EQ(probe->x, 0.0f);
    Frame({MouseTo(160, 100)});
    EXPECT_FLOAT_EQ(probe->x, 3.0f);
    EXPECT_FLOAT_EQ(probe->y, 2.0f);
    Frame();
    EXPECT_EQ(probe->x, 0.0f) << "no movement in this frame";
    EXPECT_EQ(probe->y, 0.0f);
    Frame({MouseTo(150, 90)});
    EXPECT_FLOAT_EQ(probe->x, -1.0f);
    EXPECT_FLOAT_EQ(probe->y, -1.0f);
}

TEST_F(InputLowForRDPTest, OtherAxesAndQueriesAreThoseOfTheLowLevelInput) {
    Frame();
    Frame({Wheel(3), Key(InputEventKind::KeyDown, KeyCode::D), Key(InputEventKind::KeyDown, KeyCode::S),
           Button(InputEventKind::MouseDown, 0), MouseTo(120, 140)});
    EXPECT_FLOAT_EQ(rdp->GetAxis(InputAxis::Z), Input::GetAxis("Mouse ScrollWheel"));
    EXPECT_FLOAT_EQ(rdp->GetAxis(InputAxis::Horizontal), Input::GetAxis("Horizontal"));
    EXPECT_FLOAT_EQ(rdp->GetAxis(InputAxis::Vertical), Input::GetAxis("Vertical"));
    EXPECT_NE(rdp->GetAxis(InputAxis::Z), 0.0f);
    EXPECT_EQ(rdp->GetAxis(static_cast<InputAxis>(7)), 0.0f);
    EXPECT_TRUE(rdp->GetKeyDown(KeyCode::D));
    EXPECT_TRUE(rdp->GetPointerDown(0));
    EXPECT_EQ(rdp->GetPointerXY(0), Vector3(120, 140, 0));
    EXPECT_EQ(rdp->TouchCount(), 0);
}

} // namespace
} // namespace fig::editor::test
