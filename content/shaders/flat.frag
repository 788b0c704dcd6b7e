// All colours come multiplied by their opacity. TEXTURED: the colour tints a picture. SHAPED: a
// box is rounded, and fades over its softness from outside its edge to as far within it.
in highp vec2 point;
in vec4 colour;
in highp vec2 fromMiddle;
flat in highp vec4 boxShape;
flat in highp vec4 boxEdge;

uniform sampler2D picture;

out vec4 result;

#ifdef SHAPED
float Opacity() {
  if (boxEdge.w < 0.5) return 1.0;
  vec2 halfSize = boxShape.zw;
  float deepest = min(halfSize.x, halfSize.y);
  float radius = boxEdge.x;
  // How far within the rounded edge: less than 0 outside it.
  vec2 beyond = abs(fromMiddle) - (halfSize - radius);
  float depth = radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  float soft = boxEdge.y;
  float inner = min(soft, deepest);
  float opacity;
  // A wide fade is a fifth opaque at a third of its width, which looks more like a shadow.
  if (soft > 0.5) {
    float middle = -soft / 3.0;
    opacity = depth < middle ? 0.18 * clamp((depth + soft) / (middle + soft), 0.0, 1.0)
                             : mix(0.18, 1.0, clamp((depth - middle) / (inner - middle), 0.0, 1.0));
  } else {
    opacity = clamp((depth + soft) / max(inner + soft, 1e-4), 0.0, 1.0);
  }
  // An outline fades out over a pixel within its band.
  if (boxEdge.z > 0.0) {
    float band = max(round(boxEdge.z) - 0.5, soft);
    float fade = min(band + 1.0, deepest);
    band = min(band, deepest);
    if (depth > band) opacity = fade > band ? clamp((fade - depth) / (fade - band), 0.0, 1.0) : 0.0;
  }
  return opacity;
}
#else
float Opacity() { return 1.0; }
#endif

void main() {
#ifdef TEXTURED
  result = colour * Opacity() * texture(picture, point);
#else
  result = colour * Opacity();
#endif
}
