/*
 * Decodes UTF-8 to code points, reorders them and encodes them again; each early exit hands back
 * the input as it came.
 */
#include "game/ui/rtl_text.hpp"

#include <fribidi.h>

#include <vector>

namespace game {

std::string shapeRightToLeft(const std::string& utf8) {
  if (utf8.empty()) return utf8;
  const auto length = static_cast<FriBidiStrIndex>(utf8.size());
  // A code point takes at least one byte, so the byte count bounds how many are decoded.
  std::vector<FriBidiChar> logical(utf8.size() + 1);
  const FriBidiStrIndex count = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(), length, logical.data());
  bool rightToLeft = false;
  for (FriBidiStrIndex i = 0; i < count; ++i) rightToLeft = rightToLeft || FRIBIDI_IS_RTL(fribidi_get_bidi_type(logical[i]));
  if (!rightToLeft) return utf8;
  std::vector<FriBidiChar> visual(static_cast<size_t>(count) + 1);
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_log2vis(logical.data(), count, &direction, visual.data(), nullptr, nullptr, nullptr)) return utf8;
  // UTF-8 needs at most four bytes per code point; the extra one is for the terminating zero.
  std::vector<char> out(static_cast<size_t>(count) * 4 + 1);
  const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), count, out.data());
  return std::string(out.data(), static_cast<size_t>(bytes));
}

}  // namespace game
