// The remote-desktop input: its pointer axes come from the mouse position stored at the end of every
// frame, and it is the container's IInput while it exists.
#include "editor/core/InputLowForRDP.h"

#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/core/input/EditorInputTest.h"

namespace fig::editor::test {
namespace {

// Reads the resolved input's pointer axes in its Update and LateUpdate, as editor behaviours do.
class AxisProbe : public Behaviour {
    FIG_OBJECT(AxisProbe, Behaviour)
public:
    void Update() override { Read(x, y); }
    void LateUpdate() override { Read(lateX, lateY); }
    float x = 0;
    float y = 0;
    float lateX = 0;
    float lateY = 0;

private:
    static void Read(float& outX, float& outY) {
        outX = IOC::Resolve<IInput>()->GetAxis(InputAxis::X);
        outY = IOC::Resolve<IInput>()->GetAxis(InputAxis::Y);
    }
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

// Update and LateUpdate readers see the same movement: the position is stored after both.
TEST_F(InputLowForRDPTest, PointerAxesAreTheMovementSinceTheLastFrameTimesATenth) {
    struct MouseStep {
        float mouseX, mouseY;
        float x, y;
    };
    const MouseStep steps[] = {
        {130, 80, 0, 0}, // the first frame stores (130, 80) before the probe runs
        {160, 100, 3, 2},
        {160, 100, 0, 0},
        {150, 90, -1, -1},
    };
    for (const MouseStep& s : steps) {
        Frame({MouseTo(s.mouseX, s.mouseY)});
        EXPECT_FLOAT_EQ(probe->x, s.x);
        EXPECT_FLOAT_EQ(probe->y, s.y);
        EXPECT_FLOAT_EQ(probe->lateX, s.x) << "read in LateUpdate";
        EXPECT_FLOAT_EQ(probe->lateY, s.y) << "read in LateUpdate";
    }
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
