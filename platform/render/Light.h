#pragma once
// Light: the scene's directional light. The standard shader lights with the brightest enabled
// directional light (Lambert plus a soft specular) and RenderSettings' ambient colour.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace fig {

enum class LightType : uint8_t { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
    FIG_OBJECT(Light, Behaviour)
public:
    ~Light() override;

    LightType GetType() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    // The light the render loop uses: the brightest enabled directional light, or null.
    static Light* MainDirectional();

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType m_type = LightType::Directional;
    Color m_color = Color::White;
    float m_intensity = 1.0f;
};

} // namespace fig
