// Colours are multiplied by their opacity.
out vec4 pixel;

#ifdef SHADOW
const vec4 shade = vec4(0.02, 0.04, 0.09, 0.27);

#ifdef OVER_STILL
// A kept picture of what stands still, whose pixels in still shadow are shaded already.
uniform sampler2D still;  // a: the share of the pixel in still shadow, of the shadow's opacity
uniform ivec2 corner;     // The screen's pixel that its lower left pixel falls on.
#endif

void main() {
#ifdef OVER_STILL
  if (texelFetch(still, ivec2(gl_FragCoord.xy) - corner, 0).a >= shade.a / 2.0) discard;
#endif
  pixel = shade;
}
#else
flat in vec4 colour;

void main() { pixel = colour; }
#endif
