#pragma once
// TextLabel: a line of text shown in the scene at its object, in the object's XY plane and centred
// on its origin, FontSize world units tall at unit scale. It draws through a child "Text" that
// carries a world-space canvas and a Text at a fixed pixel size; the child's scale turns those
// pixels into world units, so the object's own scale still applies on top.
//
// Lifecycle: Awake makes the child (configured inactive, then activated); OnDestroy destroys it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace fig {

class TextLabel final : public Behaviour {
    FIG_OBJECT(TextLabel, Behaviour)
public:
    // The pixel size the child's Text draws at.
    static constexpr int k_PixelSize = 32;

    TextLabel() = default;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    // The object's layer and the child's.
    void SetLayer(int layer);
    Text* Graphic() const { return m_graphic.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    std::string m_text;
    float m_fontSize = 1.0f;
    Ref<Text> m_graphic;
};

} // namespace fig
