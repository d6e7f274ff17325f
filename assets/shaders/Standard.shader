// The default lit shader: albedo texture times colour, lit by the main directional light.
@shader "Standard"
@queue Geometry
@property _Color color (1, 1, 1, 1)
@property _MainTex texture white
@property _Glossiness float 0.5
@property _SpecularStrength float 0.35
@property _Cull float 2

@pass "Forward"
@cull [_Cull]
@vertex
FIG_VARYING vec3 v_worldPosition;
FIG_VARYING vec3 v_worldNormal;
FIG_VARYING vec2 v_uv;
void main() {
    v_worldPosition = FigObjectToWorldPos(fig_Position);
    v_worldNormal = FigObjectToWorldNormal(fig_Normal);
    v_uv = fig_UV0;
    gl_Position = FigWorldToClipPos(v_worldPosition);
}
@fragment
@include "FigLighting.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Glossiness;
uniform float _SpecularStrength;
FIG_VARYING vec3 v_worldPosition;
FIG_VARYING vec3 v_worldNormal;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    vec3 view = fig_WorldSpaceCameraPos - v_worldPosition;
    fragColor = vec4(FigLambertSoftSpecular(albedo.rgb, v_worldNormal, view, _Glossiness, _SpecularStrength), albedo.a);
}
