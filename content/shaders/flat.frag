// All colours come multiplied by their opacity. TEXTURED: the colour tints a picture.
in highp vec2 point;
in vec4 colour;

uniform sampler2D picture;

out vec4 result;

void main() {
#ifdef TEXTURED
  result = colour * texture(picture, point);
#else
  result = colour;
#endif
}
