// A kept picture of what stands still, laid over its part of the screen.
uniform vec4 area;  // xy: its lower left corner, zw: its upper right, in clip space

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(mix(area.xy, area.zw, corner), 0.0, 1.0);
}
