/*
 * Measures and draws single glyphs with FreeType. Both public functions go through LoadedFonts,
 * which opens the library and the faces on first use and keeps them until the program ends. Find
 * picks the face for a character, Advance gives its width as a fraction of the text size, and
 * RasterizeGlyph turns its outline into a coverage bitmap. Digits are spaced by the width of the
 * zero in both.
 */
#include "platform/controls/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/errors.h"

namespace gridwright::ui {
namespace {

constexpr const char* mainFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
// Optional: covers player names in scripts that the main font lacks.
constexpr const char* spareFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

template <typename Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>,
                              decltype([](Pointer pointer) { Release(pointer); })>;

// FreeType's 26.6 format counts 64ths of a pixel, so 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }
bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

struct FaceGlyph {
  FT_Face face;
  FT_UInt index;

  // Unscaled advances come in font units: 600 at 1000 units per em give 0.6, to be multiplied by
  // the text size.
  float Advance() const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
  }
};

struct Fonts {
  // Members are destroyed in reverse order, so the faces are released before the library they
  // belong to.
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> main;
  Owned<FT_Face, FT_Done_Face> spare;
  float digitAdvance = 0;

  Fonts() {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    library.reset(opened);
    main.reset(Open(mainFontFile));
    spare.reset(Open(spareFontFile));
    if (!main) throw FatalError(std::string("cannot read the font ") + mainFontFile);
    digitAdvance = Find(U'0').Advance();
  }

  FT_Face Open(const char* file) const {
    FT_Face face = nullptr;
    return FT_New_Face(library.get(), file, 0, &face) == 0 ? face : nullptr;
  }

  // Index 0 means that a face lacks the character. If neither face has it, the main one's question
  // mark stands in.
  FaceGlyph Find(char32_t character) const {
    for (FT_Face face : {main.get(), spare.get()}) {
      if (face == nullptr) continue;
      if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
    }
    return {main.get(), FT_Get_Char_Index(main.get(), '?')};
  }
};

const Fonts& LoadedFonts() {
  static const Fonts fonts;
  return fonts;
}

// If no stroker can be made, the glyph keeps its shape.
void Spread(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(LoadedFonts().library.get(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

}  // namespace

float Advance(char32_t character) {
  const Fonts& fonts = LoadedFonts();
  return IsDigit(character) ? fonts.digitAdvance : fonts.Find(character).Advance();
}

GlyphBitmap RasterizeGlyph(const GlyphStyle& style) {
  const FaceGlyph source = LoadedFonts().Find(style.character);
  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is one pixel. The face is shared between calls, so its size is set
  // each time.
  if (FT_Set_Char_Size(source.face, 0, ToFixed(style.size), 72, 72) != 0 ||
      FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(source.face->glyph, &glyph) != 0) {
    return {};
  }
  if (style.spread > 0) Spread(glyph, style.spread);
  // Zero for all but digits. With a zero 0.6 wide and a digit 0.4 wide, size 50 moves the digit 5
  // pixels right, to the middle of its place.
  const float centring = (Advance(style.character) - source.Advance()) * style.size / 2;
  FT_Vector origin{ToFixed(style.shift + centring), 0};
  const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1);
  // On success the call above has replaced `glyph` by the bitmap glyph, on failure it has left it
  // alone, so ownership is taken only now.
  const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
  if (error != 0) return {};

  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = drawn.bitmap;
  GlyphBitmap result{
      drawn.left, drawn.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (std::ptrdiff_t row = 0; row < result.height; ++row) {
    // Rows may be padded, so the source advances by `pitch` while the result is packed to `width`.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                std::back_inserter(result.coverage));
  }
  return result;
}

}  // namespace gridwright::ui
