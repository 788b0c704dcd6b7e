// Each pixel of a kept picture of what stands still, with its depth as the screen's camera sees it.
uniform sampler2D colours;
uniform highp sampler2D depths;
uniform ivec2 corner;            // The screen's pixel that its lower left pixel falls on.
uniform highp float depthShift;  // From the picture's camera to the screen's.

out vec4 pixel;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy) - corner;
  pixel = vec4(texelFetch(colours, at, 0).rgb, 1.0);
  gl_FragDepth = texelFetch(depths, at, 0).r + depthShift;
}
