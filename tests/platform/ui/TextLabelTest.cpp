// World-space text labels: the text and the font size reach the drawn Text, and the label's layer
// is its child's.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/ui/UITestScene.h"

namespace fig::test {
namespace {

class TextLabelTest : public UITest {};

TEST_F(TextLabelTest, DrawsItsTextOnAWorldCanvasScaledToTheFontSize) {
    auto* label = SceneObject::Create("Label")->AddComponent<TextLabel>();
    label->SetText("2.50");
    label->SetFontSize(0.5f);
    label->SetLayer(22);

    Text* text = label->Graphic();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "2.50");
    EXPECT_EQ(text->GetSceneObject()->GetComponent<Canvas>()->GetRenderMode(), RenderMode::WorldSpace);
    EXPECT_FLOAT_EQ(text->GetTransform()->LossyScale().y * float(TextLabel::k_PixelSize), 0.5f);
    EXPECT_EQ(text->GetSceneObject()->Layer(), 22);
    EXPECT_EQ(label->GetSceneObject()->Layer(), 22);
}

} // namespace
} // namespace fig::test
