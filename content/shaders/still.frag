// Each pixel of a kept picture of what stands still, with its depth as the screen's camera sees it.
// MARKS: only the pixels that lie in still shadow are left, to be marked in the stencil.
uniform sampler2D colours;  // a: the share of the pixel in still shadow, of the shadow's opacity
uniform highp sampler2D depths;
uniform ivec2 corner;            // The screen's pixel that its lower left pixel falls on.
uniform highp float depthShift;  // From the picture's camera to the screen's.

out vec4 pixel;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) - corner;
  vec4 colour = texelFetch(colours, at, 0);
#ifdef MARKS
  if (colour.a < 0.135) discard;
  pixel = vec4(0.0);
#else
  pixel = vec4(colour.rgb, 1.0);
  gl_FragDepth = texelFetch(depths, at, 0).r + depthShift;
#endif
}
