// Lines in world space, widened to _LineWidth x _Scale pixels on screen, over everything.
@shader "Corvix/Mirrane/LineBillboard"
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
void main() {
    v_color = fig_Color;
    gl_Position = FigWidenLine(FigObjectToClipPos(fig_Position), FigObjectToClipPos(fig_Normal));
}
@fragment
@include "FigWideLines.glsl"
uniform vec4 _Color;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 color = _Color * v_color;
    fragColor = vec4(color.rgb, color.a * FigLineCoverage());
}
