// Controls: triangles in screen pixels from the lower left.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 shape;  // Of a box: its middle, and half its size.
layout(location = 4) in vec4 edge;   // Its radius, half its softness, its outline; w: 1 for a box.

uniform vec2 screenSize;

out vec2 point;
out vec4 colour;
out vec2 fromMiddle;
flat out vec4 boxShape;
flat out vec4 boxEdge;

void main() {
  point = texturePoint;
  colour = tint;
  fromMiddle = position - shape.xy;
  boxShape = shape;
  boxEdge = edge;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
