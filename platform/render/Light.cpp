/*
 * Keeps a list of the enabled lights, filled by OnEnable and emptied by OnDisable and the
 * destructor, from which MainDirectional picks.
 */
#include "platform/render/Light.h"

#include <algorithm>

namespace fig {

FIG_DEFINE_TYPE(Light, t) {
    t.DisallowMultiple()
        .Property("type", &Light::GetType, &Light::SetType)
        .Property("color", &Light::GetColor, &Light::SetColor)
        .Property("intensity", &Light::Intensity, &Light::SetIntensity);
}

namespace {
std::vector<Light*>& Lights() {
    // Never freed, so a light destroyed during program exit still finds the list.
    static auto* lights = new std::vector<Light*>();
    return *lights;
}
} // namespace

Light::~Light() { std::erase(Lights(), this); }

void Light::OnEnable() {
    if (std::find(Lights().begin(), Lights().end(), this) == Lights().end()) Lights().push_back(this);
}

void Light::OnDisable() { std::erase(Lights(), this); }

Light* Light::MainDirectional() {
    Light* best = nullptr;
    // On equal intensity the light enabled first wins: 1, 2, 2 gives the second.
    for (Light* light : Lights())
        if (light->m_type == LightType::Directional && (!best || light->m_intensity > best->m_intensity)) best = light;
    return best;
}

} // namespace fig
