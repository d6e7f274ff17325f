// Wide lines in world space that hide what lies farther from the viewer than the object's origin:
// the back half of a rotation ring.
@shader "Corvix/Tolvek/LineBillboardClip"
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
FIG_VARYING float v_front; // view depth in front of the origin (view space looks down -z)
void main() {
    v_color = fig_Color;
    vec4 origin = fig_MatrixV * vec4(FigObjectToWorldPos(vec3(0.0)), 1.0);
    v_front = (fig_MatrixV * vec4(FigObjectToWorldPos(fig_Position), 1.0)).z - origin.z;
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
