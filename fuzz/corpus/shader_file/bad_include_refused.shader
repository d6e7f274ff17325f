@shader "Fuzz/RefusedInclude"
@pass
@vertex
@include "refused.glsl"
void main() { gl_Position = vec4(0.0); }
@fragment
out vec4 c;
void main() { c = vec4(1.0); }
