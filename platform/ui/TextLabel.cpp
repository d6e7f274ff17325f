/*
 * Keeps the text and font size in the label's own fields and pushes them into a child Text through
 * Apply. The setters may run before Awake: Apply then finds no child and returns, and the call
 * near the end of Awake delivers the stored values. SetLayer goes to the child directly, and Awake
 * copies the layer the object has at that moment.
 */
#include "platform/ui/TextLabel.h"

#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig {

FIG_DEFINE_TYPE(TextLabel, t) {
    t.Field("m_text", &TextLabel::m_text);
    t.Field("m_fontSize", &TextLabel::m_fontSize);
}

namespace {

// Wide enough for any label a handle shows; the text overflows it rather than wrapping.
constexpr float k_RectWidth = 1024;

} // namespace

void TextLabel::Awake() {
    SceneObject* child = SceneObject::Create("Text", false);
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetParent(GetTransform(), false);
    rect->SetSizeDelta(Vector2(k_RectWidth, float(2 * k_PixelSize)));
    child->SetLayer(GetSceneObject()->Layer());
    child->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    auto* text = child->AddComponent<Text>();
    text->SetFontSize(k_PixelSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    m_graphic = Ref<Text>(text);
    // Has to follow the assignment to m_graphic, since Apply does nothing while that reference is
    // empty.
    Apply();
    child->SetActive(true);
}

void TextLabel::OnDestroy() {
    if (Text* text = m_graphic.Get()) Destroy(text->GetSceneObject());
}

void TextLabel::SetText(std::string text) {
    m_text = std::move(text);
    Apply();
}

void TextLabel::SetFontSize(float size) {
    m_fontSize = size;
    Apply();
}

void TextLabel::SetLayer(int layer) {
    GetSceneObject()->SetLayer(layer);
    if (Text* text = m_graphic.Get()) text->GetSceneObject()->SetLayer(layer);
}

void TextLabel::Apply() {
    Text* text = m_graphic.Get();
    if (!text) return;
    text->SetText(m_text);
    // A font size of 1 gives 1 / 32 = 0.03125, so the 32 pixel text spans one world unit.
    const float scale = m_fontSize / float(k_PixelSize);
    text->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
}

} // namespace fig
