// Colours are multiplied by their opacity. COVERAGE, with SHADOW: where shadows fall, for a kept
// picture of them.
out vec4 pixel;

#ifdef SHADOW
const vec4 shade = vec4(0.02, 0.04, 0.09, 0.27);

#ifdef KEPT
in highp vec2 point;
uniform sampler2D coverage;  // r: the share of the pixel in shadow

void main() { pixel = shade * texture(coverage, point).r; }
#elif defined(COVERAGE)
void main() { pixel = vec4(1.0); }
#else
void main() { pixel = shade; }
#endif
#else
flat in vec4 colour;

void main() { pixel = colour; }
#endif
