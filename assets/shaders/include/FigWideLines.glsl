// Wide lines (the mesh layout of editor/graphics/WideLines.h): every vertex holds the other end of
// its segment in its normal, its side (-1 or +1) in UV0.x and its end (0 or 1) in UV0.y. The vertex stage pushes each vertex
// sideways from the segment's direction on screen, and out past its own end, by half the width in
// pixels, so lines keep their width at any distance and on any screen; the fragment stage fades
// the outermost pixel so edges stay smooth without multisampling.
uniform float _Scale;
uniform float _LineWidth;
FIG_VARYING float v_lineEdge;      // signed pixels from the centre line
FIG_VARYING float v_lineHalfWidth; // half the line's width in pixels

#ifdef FIG_VERTEX
// `here` and `there`: clip positions of this vertex's end and of the segment's other end.
vec4 FigWidenLine(vec4 here, vec4 there) {
    float halfWidth = 0.5 * _LineWidth * _Scale;
    float reach = halfWidth + 1.0;
    vec2 pixels = 0.5 * fig_Viewport.zw; // clip space spans the viewport, not the whole target
    vec2 a = here.xy / max(here.w, 1e-5) * pixels;
    vec2 b = there.xy / max(there.w, 1e-5) * pixels;
    vec2 d = b - a;
    float len = length(d);
    vec2 along = len > 1e-4 ? d / len : vec2(1.0, 0.0);
    vec2 side = vec2(-along.y, along.x) * fig_UV0.x;
    here.xy += (side - along) * reach / pixels * here.w;
    // Seen from the second end the segment runs backwards, so its sides swap.
    v_lineEdge = fig_UV0.x * (1.0 - 2.0 * fig_UV0.y) * reach;
    v_lineHalfWidth = halfWidth;
    return here;
}

// A point of the object's local XY plane, kept facing the viewer round the object's origin.
vec4 FigBillboardToClip(vec3 p) {
    vec4 centre = fig_MatrixV * vec4(FigObjectToWorldPos(vec3(0.0)), 1.0);
    vec2 scale = vec2(length(fig_ObjectToWorld[0].xyz), length(fig_ObjectToWorld[1].xyz));
    return fig_MatrixP * (centre + vec4(p.xy * scale, 0.0, 0.0));
}
#endif

#ifdef FIG_FRAGMENT
float FigLineCoverage() { return clamp(v_lineHalfWidth + 0.5 - abs(v_lineEdge), 0.0, 1.0); }
#endif
