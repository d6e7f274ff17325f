// A textured quad of the object's local XY plane turned to face the viewer round the object's
// origin: the axis labels of the scene gizmo. _MainTex x _Color, alpha blended.
@shader "Corvix/Mirrane/Billboard"
@queue Overlay
@property _Color color (1, 1, 1, 1)
@property _MainTex texture white

@pass
@ztest LEqual
@zwrite Off
@cull Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    vec4 centre = fig_MatrixV * vec4(FigObjectToWorldPos(vec3(0.0)), 1.0);
    vec2 scale = vec2(length(fig_ObjectToWorld[0].xyz), length(fig_ObjectToWorld[1].xyz));
    gl_Position = fig_MatrixP * (centre + vec4(fig_Position.xy * scale, 0.0, 0.0));
}
@fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color; }
