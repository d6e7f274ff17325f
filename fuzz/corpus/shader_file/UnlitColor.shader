// A flat colour times the vertex colour, with depth test, depth write, cull and blending taken from
// properties so that overlays can switch them per material.
@shader "Unlit/Color"
@queue Geometry
@property _Color color (1, 1, 1, 1)
@property _ZTest float 4
@property _ZWrite float 1
@property _Cull float 2
@property _SrcBlend float 1
@property _DstBlend float 0

@pass
@ztest [_ZTest]
@zwrite [_ZWrite]
@cull [_Cull]
@blend [_SrcBlend] [_DstBlend]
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
