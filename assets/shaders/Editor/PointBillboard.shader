// Points drawn as screen-facing squares of _Scale pixels: each vertex of a point-billboard mesh sits
// at its point and carries its corner code (-1 or 1 per axis) in UV 0; tinted by the vertex colour.
@shader "Hidden/Tolvek/PointBillboard"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _Scale float 1
@property _HandleZTest float 8

@pass
@ztest [_HandleZTest]
@zwrite Off
@cull Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec4 v_color;
void main() {
    v_color = fig_Color;
    vec4 clip = FigObjectToClipPos(fig_Position);
    vec2 pixel = 2.0 / fig_ScreenParams.xy;
    gl_Position = clip + vec4(fig_UV0 * pixel * _Scale * clip.w, 0.0, 0.0);
}
@fragment
uniform vec4 _Color;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() { fragColor = _Color * v_color; }
