// Colours are multiplied by their opacity.
out vec4 pixel;

#ifdef SHADOW
const vec4 shade = vec4(0.02, 0.04, 0.09, 0.27);

void main() { pixel = shade; }
#else
flat in vec4 colour;

void main() { pixel = colour; }
#endif
