// Lighting shared by the lit shaders: one directional light (fig_LightDirection points towards it)
// with Lambert diffuse and a soft Blinn-Phong highlight, plus the ambient colour.
vec3 FigLambertSoftSpecular(vec3 albedo, vec3 normal, vec3 viewDirection, float glossiness, float specularStrength) {
    vec3 n = normalize(normal);
    vec3 l = normalize(fig_LightDirection.xyz + vec3(0.0, 0.0, 1e-6));
    float lightOn = step(1e-4, dot(fig_LightDirection.xyz, fig_LightDirection.xyz));
    float diffuse = max(dot(n, l), 0.0) * lightOn;
    vec3 h = normalize(l + normalize(viewDirection));
    float exponent = exp2(1.0 + glossiness * 9.0);
    float specular = pow(max(dot(n, h), 0.0), exponent) * specularStrength * glossiness * lightOn;
    return albedo * (fig_AmbientColor.rgb + fig_LightColor.rgb * diffuse) + fig_LightColor.rgb * specular;
}
