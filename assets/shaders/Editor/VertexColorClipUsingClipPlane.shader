// Wide lines in world space in _Color x vertex colour that hide what lies behind the plane through
// the object's origin facing the camera position: the back half of a ring round a camera-facing
// handle.
@shader "Corvix/Tolvek/VertexColorClipUsingClipPlane"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _Scale float 1
@property _LineWidth float 2

@pass
@ztest Always
@zwrite Off
@cull Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
@include "FigWideLines.glsl"
FIG_VARYING vec4 v_color;
FIG_VARYING float v_front; // distance in front of the clip plane, towards the camera
void main() {
    v_color = fig_Color;
    vec3 origin = FigObjectToWorldPos(vec3(0.0));
    vec3 towardsCamera = normalize(fig_WorldSpaceCameraPos - origin);
    v_front = dot(FigObjectToWorldPos(fig_Position) - origin, towardsCamera);
    gl_Position = FigWidenLine(FigObjectToClipPos(fig_Position), FigObjectToClipPos(fig_Normal));
}
@fragment
@include "FigWideLines.glsl"
uniform vec4 _Color;
FIG_VARYING vec4 v_color;
FIG_VARYING float v_front;
out vec4 fragColor;
void main() {
    if (v_front < 0.0) discard;
    vec4 color = _Color * v_color;
    fragColor = vec4(color.rgb, color.a * FigLineCoverage());
}
