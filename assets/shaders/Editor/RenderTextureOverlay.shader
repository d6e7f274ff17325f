// Composites the editor's overlay texture over the scene. The overlay camera clears its texture to
// transparent black and draws into it, so its colours are already weighted by their coverage:
// blending them as premultiplied keeps opaque editor geometry exact and lets the scene show where
// nothing was drawn.
@shader "Corvix/Mirrane/RenderTextureOverlay"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _MainTex texture black

@pass
@cull Off
@ztest Always
@zwrite Off
@blend One OneMinusSrcAlpha
@vertex
uniform vec4 _Color;
FIG_VARYING vec2 v_uv;
FIG_VARYING vec4 v_color;
void main() {
    v_uv = fig_UV0;
    v_color = fig_Color * _Color;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color; }
