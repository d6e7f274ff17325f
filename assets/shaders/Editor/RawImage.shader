// Shows _MainTex as a _Width x _Height pixel rectangle of the viewport, placed like the scene
// gizmo: the point _PivotAndAnchor.xy of the rectangle (fractions of its size) sits at the point
// _PivotAndAnchor.zw of the viewport (fractions of its size, y counted from the top). The quad's
// own placement plays no part, only its UVs. The texture holds colours already weighted by their
// coverage (drawn over transparent black), so it is blended as premultiplied.
@shader "Corvix/Tolvek/RawImage"
@queue Overlay
@property _MainTex texture black
@property _Width float 96
@property _Height float 96
@property _PivotAndAnchor vector (1, 0, 1, 0)

@pass
@cull Off
@ztest Always
@zwrite Off
@blend One OneMinusSrcAlpha
@vertex
uniform float _Width;
uniform float _Height;
uniform vec4 _PivotAndAnchor;
FIG_VARYING vec2 v_uv;
void main() {
    v_uv = fig_UV0;
    vec2 size = vec2(_Width, _Height);
    vec2 pivot = _PivotAndAnchor.xy;
    vec2 anchor = _PivotAndAnchor.zw;
    vec4 view = fig_Viewport;
    float left = view.x + view.z * anchor.x - size.x * pivot.x;
    float bottom = view.y + view.w - (view.w * anchor.y + size.y * (1.0 - pivot.y));
    vec2 pixel = vec2(left, bottom) + fig_UV0 * size;
    vec2 ndc = (pixel - view.xy) / view.zw * 2.0 - 1.0;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
@fragment
uniform sampler2D _MainTex;
FIG_VARYING vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
