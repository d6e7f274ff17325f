// Copies _MainTex over the whole target (Graphics::Blit and CommandBuffer::Blit without a material).
@shader "Hidden/BlitCopy"
@property _MainTex texture white

@pass
@ztest Always
@zwrite Off
@cull Off
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
