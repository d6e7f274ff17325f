// Picking ids: every renderer drawn unlit in the flat colour _SelectionColor that encodes its index,
// depth tested and written so that only the nearest surface keeps its id. No blending: the colour
// must reach the target bit for bit.
@shader "Corvix/Tolvek/BoxSelectionShader"
@queue Geometry
@property _SelectionColor color (0, 0, 0, 1)

@pass
@ztest LEqual
@zwrite On
@cull Back
@vertex
void main() { gl_Position = FigObjectToClipPos(fig_Position); }
@fragment
uniform vec4 _SelectionColor;
out vec4 fragColor;
void main() { fragColor = _SelectionColor; }
