// Drawn in place of a shader that is missing or does not compile: plain magenta, so it shows.
@shader "Hidden/InternalErrorShader"
@queue Geometry

@pass
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
