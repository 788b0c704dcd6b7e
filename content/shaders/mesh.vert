// Lights a flat-shaded mesh. A triangle takes the colour of its last corner.
// SLOTS: material slots are recoloured. SHADOW: the mesh is pressed flat along the sun's rays.
layout(location = 0) in vec4 position;  // w: travel in the wind
layout(location = 1) in vec4 normal;    // w: material slot / 127
layout(location = 2) in vec4 material;  // a: glow

uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform vec2 wind;
uniform vec4 sun;  // xyz: its rays, for each unit they fall; w: the height shadows lie at

#ifdef SHADOW
uniform vec3 towardsCamera;  // For each unit it rises.
#else
uniform vec4 tint;
uniform vec2 tone;  // x: desaturation; y: glow
flat out vec4 colour;
#endif

#ifdef SLOTS
uniform vec4 slotScale[6];  // rgb: multiplies the colour; a: the glow
uniform vec4 slotAdd[6];
uniform float slotDesaturation[6];
#endif

// Together they give level ground exactly its own colour.
const vec3 skyLight = vec3(0.70, 0.73, 0.82);
const vec3 sunLight = vec3(0.30, 0.27, 0.18);

vec3 Desaturate(vec3 rgb, float amount) {
  return mix(rgb, vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), amount);
}

void main() {
  vec3 world = (toWorld * vec4(position.xyz, 1.0)).xyz;
  world.xz += wind * position.w;

#ifdef SHADOW
  world.y = max(world.y, 0.0);  // The buried part of a rising building shades only its own plot.
  // Seen where it meets the ground, but lifted towards the camera, over paths and kerbs.
  world += sun.xyz * world.y + towardsCamera * sun.w;
#else
  vec4 surface = material;
#ifdef SLOTS
  int slot = int(normal.w * 127.0 + 0.5);
  surface = surface * slotScale[slot] + slotAdd[slot];
  surface.rgb = Desaturate(surface.rgb, slotDesaturation[slot]);
#endif
  vec3 facing = normalize(mat3(toWorld) * normal.xyz);
  // The sun shines a little round corners, so that facets in the shade still differ.
  const float wrap = 0.45;
  // Walls are lit as by a lower sun than the shadows show, which keeps house fronts bright.
  float sunshine = max(dot(facing, -sun.xyz * vec3(0.8, 1.0, 1.9)) + wrap, 0.0) / (1.0 + wrap);
  vec3 light = skyLight * (1.0 + 0.12 * min(facing.y, 0.0)) + sunLight * sunshine;
  light = mix(light, vec3(1.0), max(surface.a, tone.y));
  colour = vec4(Desaturate(surface.rgb, tone.x) * light * tint.rgb, 1.0) * tint.a;
#endif

  gl_Position = worldToClip * vec4(world, 1.0);
}
