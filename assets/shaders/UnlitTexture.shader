// A texture times a colour, unlit.
@shader "Unlit/Texture"
@queue Geometry
@property _Color color (1, 1, 1, 1)
@property _MainTex texture white

@pass
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color; }
