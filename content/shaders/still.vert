// A kept picture of what stands still, laid over its part of the screen.
// MARKS: the areas to mark, in clip space, two triangles each.
#ifdef MARKS
layout(location = 0) in vec2 place;
#else
uniform vec4 area;  // xy: its lower left corner, zw: its upper right, in clip space
#endif

void main() {
#ifdef MARKS
  gl_Position = vec4(place, 0.0, 1.0);
#else
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(mix(area.xy, area.zw, corner), 0.0, 1.0);
#endif
}
