// The scene grid's lines: vertex colour with the alpha of _GridColor, faded out with the distance
// from the camera (over _FadeDistance in perspective; in orthographic views, where the camera's
// height says nothing, past twice _CameraSize from the view's centre line). _ZTest picks whether
// scene geometry hides the lines (4, less or equal) or not (8, always).
@shader "Corvix/Tolvek/Grid"
@queue Transparent
@property _GridColor color (1, 1, 1, 0.1)
@property _ZTest float 4
@property _FadeDistance float 50
@property _CameraSize float 5

@pass
@ztest [_ZTest]
@zwrite Off
@cull Off
@blend SrcAlpha OneMinusSrcAlpha
@vertex
FIG_VARYING vec3 v_world;
FIG_VARYING vec4 v_color;
void main() {
    v_world = FigObjectToWorldPos(fig_Position);
    v_color = fig_Color;
    gl_Position = FigWorldToClipPos(v_world);
}
@fragment
uniform vec4 _GridColor;
uniform float _FadeDistance;
uniform float _CameraSize;
FIG_VARYING vec3 v_world;
FIG_VARYING vec4 v_color;
out vec4 fragColor;
void main() {
    vec3 offset = v_world - fig_WorldSpaceCameraPos;
    // An orthographic projection keeps 1 in its last element, a perspective one 0.
    bool orthographic = fig_MatrixP[3][3] > 0.5;
    float fade;
    if (orthographic) {
        vec3 forward = normalize(-vec3(fig_MatrixV[0][2], fig_MatrixV[1][2], fig_MatrixV[2][2]));
        float across = length(offset - forward * dot(offset, forward));
        fade = 1.0 - smoothstep(2.0 * _CameraSize, 3.0 * _CameraSize, across);
    } else {
        fade = 1.0 - smoothstep(0.0, max(_FadeDistance, 1e-4), length(offset));
    }
    fragColor = vec4(v_color.rgb * _GridColor.rgb, _GridColor.a * fade);
}
