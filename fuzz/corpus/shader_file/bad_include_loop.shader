@shader "A"
@pass
@vertex
@include "loop.glsl"
