// UI graphics: texture times vertex colour times colour, alpha blended, drawn over everything.
@shader "UI/Default"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _MainTex texture white

@pass
@cull Off
@ztest Always
@zwrite Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec2 v_uv;
FIG_VARYING vec4 v_color;
void main() {
    v_uv = fig_UV0;
    v_color = fig_Color;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
