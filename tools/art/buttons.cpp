/*
 * Draws the game's buttons, toggles and volume slider parts and hands each image to the ArtWriter
 * as soon as it is complete. The plates share one gloss recipe from buttonGloss, which some
 * painters adjust before drawing. Within a frame the order of painting matters: the plate goes
 * down first, then a dark, slightly grown copy of the lettering or icon, then the bright shape
 * itself. The toggles and the slider bar hold two states as two frames of one image.
 */
#include "effects.hpp"
#include "families.hpp"
#include "glyphs.hpp"
#include "icons.hpp"
#include "palette.hpp"
#include "raster.hpp"
#include "style.hpp"

namespace art {

namespace {

using namespace palette;

// Returned by value, so a caller can alter single fields, as the tall button and the slider knob
// do, without touching other plates.
Gloss buttonGloss(Rgba light, Rgba dark) {
  Gloss g;
  g.top = light;
  g.bottom = dark;
  g.rim = kInk;
  g.rimWidth = 2.2f;
  g.bevel = {5, 1.4f, 0.55f, 0.45f};
  g.shine = 0.45f;
  g.shadowOffset = {0, 3.5f};
  g.shadowBlur = 3;
  return g;
}

void drawLabelButton(ArtWriter& out) {
  Artwork art({"spr_button", 1, 160, 64});
  // The plate stops 8 units above the bottom edge but only 4 below the top, which leaves room for
  // the shadow shifted down by 3.5.
  drawGlossy(art.frame(0), roundedRect({5, 4, 155, 56}, 20), buttonGloss(kBlueLight, kBlueDark));
  out.write(art);
}

// The same glossy plate a finger's height: 121 units tall with its rim,
// drawn in three slices (two 60-unit caps and a middle stretched sideways)
// to any width from its height up.
void drawTallButton(ArtWriter& out) {
  Artwork art({"spr_button_tall", 1, 240, 128});
  Gloss g = buttonGloss(kBlueLight, kBlueDark);
  g.rimWidth = 3;
  g.bevel = {8, 1.4f, 0.55f, 0.45f};
  g.shadowOffset = {0, 4};
  drawGlossy(art.frame(0), roundedRect({4, 3, 236, 120}, 34), g);
  out.write(art);
}

// Letters in white with a dark outline and a soft drop.
void drawWord(Canvas& c, const std::string& word, Vec2 centre, float capHeight) {
  const Lettering style{capHeight, 30, 12};
  const Shape text = textShape(word, centre, style);
  // The shadow is cast from the grown shape, so it falls from the outline rather than from the
  // letters inside it. The outline must come before the white fill, because it covers the whole
  // letter area.
  softShadow(c, grown(text, 2.5f), {0, 2.5f}, 1.5f, withAlpha(kBlack, 0.4f));
  fill(c, grown(text, 2.5f), kInk);
  fill(c, text,
       vertical(centre.y - capHeight * 0.6f, centre.y + capHeight * 0.6f,
                {{0, kWhite}, {1, hex(0xdfe6ff)}}));
}

// Round, so that the prompt's "Click to rate" fits between the two.
void drawRateButton(ArtWriter& out, const char* name, const std::string& word, Rgba light,
                    Rgba dark) {
  Artwork art({name, 1, 100, 100, 50, 50});
  Canvas& c = art.frame(0);
  drawGlossy(c, circle({50, 47}, 42), buttonGloss(light, dark));
  // Three letters need a smaller size than two to fit the same disc: "YES" gets 22, "NO" gets 28.
  drawWord(c, word, {50, 46}, word.size() > 2 ? 22.0f : 28.0f);
  out.write(art);
}

// Paints one state of a toggle; both states share the disc and icon geometry, so only colours and
// the slash change between frames.
void drawToggleFrame(Canvas& c, bool on, bool music) {
  const Vec2 centre{50, 47};
  const Shape disc = circle(centre, 42);
  drawGlossy(c, disc,
             on ? buttonGloss(kGreenLight, kGreenDark) : buttonGloss(hex(0xb9bfcc), hex(0x4a5063)));
  const Shape icon = music ? musicNotes(centre, 48)
                           : unite(speaker(centre, 48), soundWaves(centre + Vec2{1, 0}, 48));
  fill(c, grown(icon, 2.5f), withAlpha(kInk, on ? 0.9f : 0.6f));
  fill(c, icon, on ? kWhite : hex(0xd6dae4));
  if (!on) {
    // Drawn last so that it crosses the icon. With the centre at y 47 the stroke runs from y 72 up
    // to y 22, which the gradient from 20 to 75 spans.
    const Shape slash = segment(centre + Vec2{-25, 25}, centre + Vec2{25, -25}, 9);
    fill(c, grown(slash, 2.5f), kInk);
    fill(c, slash, vertical(20, 75, {{0, hex(0xff7a6a)}, {1, kRed}}));
  }
}

// Frame 0 is the off state and frame 1 the on state.
void drawToggle(ArtWriter& out, const char* name, bool music) {
  Artwork art({name, 2, 100, 100});
  drawToggleFrame(art.frame(0), false, music);
  drawToggleFrame(art.frame(1), true, music);
  out.write(art);
}

// The bar's origin is the middle of its left edge and the knob's is its own centre, so both sit on
// the same horizontal line.
void drawSlider(ArtWriter& out) {
  Artwork bar({"spr_sliderbar", 2, 512, 24, 0, 12});
  const Shape track = roundedRect({3, 5, 509, 19}, 7);
  for (int f = 0; f < 2; ++f) {
    Canvas& c = bar.frame(f);
    fill(c, grown(track, 2), withAlpha(kInk, 0.9f));
    // Frame 0 is the raised, bright track and frame 1 the sunken, dark one; they share an outline,
    // so one can be laid over the other without a visible step.
    if (f == 0) {
      fill(c, track,
           bevelled(track, vertical(5, 19, {{0, hex(0x9ff0ff)}, {1, hex(0x1f8fd0)}}),
                    {3, 1.4f, 0.6f, 0.4f}));
      drawShine(c, track, 0.5f);
    } else {
      fill(c, track, vertical(5, 19, {{0, hex(0x0b0e22)}, {1, hex(0x2a3160)}}));
      innerShadow(c, track, {0, 2.5f}, 2, withAlpha(kBlack, 0.6f));
      drawLowerLip(c, track, 1.2f, withAlpha(kSteelLight, 0.6f));
    }
  }
  out.write(bar);

  Artwork knob({"spr_slider_knob", 1, 32, 48, 16, 24});
  Canvas& k = knob.frame(0);
  Gloss g = buttonGloss(kWhite, hex(0x7d88aa));
  g.bevel = {4, 1.5f, 0.6f, 0.45f};
  drawGlossy(k, roundedRect({5, 4, 27, 42}, 9), g);
  // Three grip lines, spaced evenly about y 23, the middle of the plate that runs from 4 to 42.
  for (float y : {17.0f, 23.0f, 29.0f})
    drawGroove(k, segment({11, y}, {21, y}, 1.6f), withAlpha(kInk, 0.55f), withAlpha(kWhite, 0.8f));
  out.write(knob);
}

}  // namespace

void drawButtons(ArtWriter& out) {
  drawLabelButton(out);
  drawTallButton(out);
  drawRateButton(out, "spr_rate_no", "NO", kRedLight, kRedDark);
  drawRateButton(out, "spr_rate_yes", "YES", kGreenLight, kGreenDark);
  drawToggle(out, "spr_music_toggle", true);
  drawToggle(out, "spr_sound_toggle", false);
  drawSlider(out);
}

}  // namespace art
