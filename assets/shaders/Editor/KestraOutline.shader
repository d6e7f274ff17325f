// The selection outline's passes. Renderers are drawn with their id into an off-screen target
// (passes 1 and 0), which becomes the id target (pass 3: id in red, coverage in alpha), is blurred
// along one direction at a time (pass 2) and composited over the camera image (pass 4): where the
// blurred coverage lies between empty and full, that is along the silhouette, the rim shows in
// _OutlineColor's colour; fully covered pixels get its alpha as a faint tint.
@shader "Hidden/KestraOutline"
@queue Overlay
@property _ObjectId float 0
@property _OutlineColor color (1, 0.35, 0, 0.05)
@property _BlurDirection vector (1, 0, 0, 0)
@property _MainTex texture black
@cull Off

// 0: the renderer's id, tested against (but not writing) the depth that pass 1 laid down.
@pass "ObjectId"
@ztest LEqual
@zwrite Off
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
uniform float _ObjectId;
out vec4 fragColor;
void main() { fragColor = vec4(_ObjectId, 0.0, 0.0, 1.0); }

// 1: depth only, so that pass 0 keeps the nearest surface of a renderer that overlaps itself.
@pass "ObjectDepth"
@ztest LEqual
@zwrite On
@colormask 0
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }

// 2: a nine-tap Gaussian blur along _BlurDirection, in texels of the source.
@pass "Blur"
@ztest Always
@zwrite Off
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _BlurDirection;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() {
    const float weights[5] = float[5](0.2270270, 0.1945946, 0.1216216, 0.0540540, 0.0162162);
    vec2 step = _BlurDirection.xy * _MainTex_TexelSize.xy * 2.0;
    vec4 sum = texture(_MainTex, v_uv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(_MainTex, v_uv + step * float(i)) * weights[i];
        sum += texture(_MainTex, v_uv - step * float(i)) * weights[i];
    }
    fragColor = sum;
}

// 3: the id target: the id where something was drawn, and full coverage there.
@pass "IdTarget"
@ztest Always
@zwrite Off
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
void main() {
    vec4 c = texture(_MainTex, v_uv);
    fragColor = c.a > 0.0 ? vec4(c.r, 0.0, 0.0, 1.0) : vec4(0.0);
}

// 4: the rim over the camera image, alpha blended.
@pass "Composite"
@ztest Always
@zwrite Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    gl_Position = FigObjectToClipPos(fig_Position);
}
@fragment
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() {
    float coverage = texture(_MainTex, v_uv).a;
    float rim = clamp(4.0 * coverage * (1.0 - coverage), 0.0, 1.0);
    float inside = step(0.999, coverage) * _OutlineColor.a;
    fragColor = vec4(_OutlineColor.rgb, max(rim, inside));
}
