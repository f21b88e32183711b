/*
 * Turns text into shapes by placing each letter's skeleton lines and stroking them with a thick
 * pen. The skeletons live in a space 100 units high; glyphOf moves each one to start at x = 0 and
 * measures it, and the layout scales by capHeight / 100. inkWidth and letterShapes must advance by
 * the same amount per letter, or centred text drifts.
 */
#include "glyphs.hpp"

namespace art {

namespace {

using Stroke = std::vector<Vec2>;

// The result is drawn as one line, so a gap between the end of a and the start of b becomes a
// straight stroke.
Stroke join(Stroke a, const Stroke& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Stroke arc(Vec2 centre, Vec2 radius, float fromDegrees, float toDegrees) {
  constexpr float kRad = kPi / 180.0f;
  return arcPoints(centre, radius.x, radius.y, fromDegrees * kRad, toDegrees * kRad, 28);
}

std::vector<Stroke> strokesOf(char letter) {
  switch (letter) {
    case 'A':
      return {{{0, 100}, {31, 0}, {62, 100}}, {{14, 66}, {48, 66}}};
    case 'B':
      return {join(join(join({{0, 100}, {0, 0}, {26, 0}}, arc({26, 24}, {24, 24}, -90, 90)),
                        {{0, 48}, {30, 48}}),
                   join(arc({30, 74}, {26, 26}, -90, 90), {{0, 100}}))};
    case 'C':
      return {arc({44, 50}, {44, 50}, 42, 318)};
    case 'E':
      return {{{54, 0}, {0, 0}, {0, 100}, {54, 100}}, {{0, 50}, {44, 50}}};
    case 'F':
      return {{{54, 0}, {0, 0}, {0, 100}}, {{0, 48}, {42, 48}}};
    case 'I':
      return {{{0, 0}, {0, 100}}};
    case 'K':
      return {{{0, 0}, {0, 100}}, {{54, 0}, {4, 60}}, {{20, 42}, {58, 100}}};
    case 'L':
      return {{{0, 0}, {0, 100}, {50, 100}}};
    case 'N':
      return {{{0, 100}, {0, 0}, {56, 100}, {56, 0}}};
    case 'O':
      return {arc({46, 50}, {46, 50}, 0, 360)};
    case 'R':
      return {join(join({{0, 100}, {0, 0}, {26, 0}}, arc({26, 26}, {26, 26}, -90, 90)), {{0, 52}}),
              {{24, 52}, {58, 100}}};
    case 'S':
      return {join(arc({30, 25}, {29, 25}, -28, -270), arc({30, 75}, {29, 25}, -90, 152))};
    case 'Y':
      return {{{0, 0}, {31, 50}, {62, 0}}, {{31, 50}, {31, 100}}};
    default:
      return {};
  }
}

}  // namespace

Glyph glyphOf(char letter) {
  Glyph g;
  g.strokes = strokesOf(letter);
  float low = 1e9f, high = -1e9f;
  for (const Stroke& s : g.strokes)
    for (Vec2 p : s) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  // Without this, a character with no strokes, such as a space or a lower-case letter, would get a
  // width of -2e9 from the untouched limits.
  if (g.strokes.empty()) return {40, {}};
  for (Stroke& s : g.strokes)
    for (Vec2& p : s) p.x -= low;
  g.width = high - low;
  return g;
}

float inkWidth(const std::string& text, const Lettering& style) {
  const float k = style.capHeight / 100.0f;
  float total = 0;
  for (char ch : text) total += (glyphOf(ch).width + style.weight + style.spacing) * k;
  // The last letter has no gap after it. At the default style "II" is 2 * (0 + 28 + 10) - 10 = 66
  // wide.
  return text.empty() ? 0 : total - style.spacing * k;
}

std::vector<Shape> letterShapes(const std::string& text, float left, float top,
                                const Lettering& style) {
  const float k = style.capHeight / 100.0f;
  std::vector<Shape> out;
  // Skeletons run down the middle of the ink, so the first one starts half a stroke in. For "II"
  // at left = 0 they stand at 14 and 52, inking 0 to 28 and 38 to 66.
  float x = left + style.weight * 0.5f * k;
  for (char ch : text) {
    const Glyph g = glyphOf(ch);
    std::vector<Shape> strokes;
    for (const auto& s : g.strokes) {
      std::vector<Vec2> placed;
      for (Vec2 p : s) placed.push_back({x + p.x * k, top + p.y * k});
      strokes.push_back(polyline(placed, style.weight * k));
    }
    // Blank characters add no shape but still move x, so the result can be shorter than the text.
    if (!strokes.empty()) out.push_back(unite(strokes));
    x += (g.width + style.weight + style.spacing) * k;
  }
  return out;
}

Shape textShape(const std::string& text, Vec2 centre, const Lettering& style) {
  const float w = inkWidth(text, style);
  return unite(letterShapes(text, centre.x - w * 0.5f, centre.y - style.capHeight * 0.5f, style));
}

}  // namespace art
