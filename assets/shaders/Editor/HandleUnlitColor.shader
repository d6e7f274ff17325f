// Translucent fills of the position handle's plane squares: _Color x vertex colour, both faces,
// alpha blended, depth tested but not written.
@shader "Hidden/Mirrane/UnlitColor"
@queue Overlay
@property _Color color (1, 1, 1, 1)

@pass
@ztest LEqual
@zwrite Off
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
