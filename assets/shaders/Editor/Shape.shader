// Solid handle shapes (arrow heads, cubes, gizmo cones): _Color x vertex colour, alpha blended so
// that fading gizmo axes blend, with depth test, depth write and depth offset from the material.
@shader "Corvix/Tolvek/Shape"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _ZTest float 4
@property _ZWrite float 1
@property _OFactors float 0
@property _OUnits float 0

@pass
@ztest [_ZTest]
@zwrite [_ZWrite]
@offset [_OFactors] [_OUnits]
@cull Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec4 v_color;
void main() {
    v_color = fig_Color;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform vec4 _Color;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() { fragColor = _Color * v_color; }
