// The heads-up display as drawn: score and best score, the stars with the
// newest one's pulse, the bar with its ticks and labels, the level label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/font.hpp"
#include "engine/image.hpp"
#include "platform/headless/software_raster.hpp"
#include "shell/stars_document.hpp"
#include "tests/play/play_scene.hpp"
#include "ui/number_text.hpp"

namespace bf {
namespace {

using test::brickRecord;
using test::PlayScene;

// Three records of type 0 and one of type 1, which takes two hits. They are kept as separate
// strings because PlayScene takes the list as it is, while startWithBest joins the same records
// into a level file.
std::vector<std::string> fourBricks() {
  return {brickRecord(80, 246, 0, kRed), brickRecord(240, 246, 0, kRed),
          brickRecord(400, 246, 1, kBlue), brickRecord(560, 246, 0, kLime)};
}

// The face of an outlined text: the last of its copies.
DrawCall face(const RecordingCanvas& canvas, const std::string& text) {
  const auto calls = canvas.textCalls(text);
  // Calling back() on an empty list is undefined, so a text that was not drawn gives a default
  // DrawCall. A test then fails on its fields, or can compare the text field to find out whether
  // anything was found.
  if (calls.empty()) return {};
  return calls.back();
}

bool drawn(const RecordingCanvas& canvas, const std::string& text) {
  return !canvas.textCalls(text).empty();
}

// Level 1 with a stored best score, after its first frame.
void startWithBest(test::GameFixture& fixture, double best) {
  // Both files must be in place before startAt, since the attempt takes its best score and its
  // bricks from them. Index 0 of the scores belongs to level 1.
  StarsDocument doc;
  doc.scores[0] = best;
  fixture.dir().write("stars", doc.encode());
  std::string level = "{\"bricks\":[";
  const auto records = fourBricks();
  for (std::size_t i = 0; i < records.size(); ++i) level += (i ? "," : "") + records[i];
  fixture.dir().write("campaign-1.dat", level + "]}");
  fixture.startAt("room_maingame", 1);
  // One frame has to run before the canvas holds anything to inspect.
  fixture.game().step();
}

TEST(Hud, ALevelStartsAtZeroPointsWithTheStoredBest) {
  for (double best : {0.0, 1250.0}) {
    SCOPED_TRACE(best);
    test::GameFixture fixture;
    startWithBest(fixture, best);
    const RecordingCanvas& canvas = fixture.game().canvas();
    const DrawCall score = face(canvas, "Score 00000000");
    EXPECT_EQ(score.font, FontId::font36);
    EXPECT_EQ(score.halign, HAlign::Left);
    EXPECT_EQ(score.valign, VAlign::Middle);
    EXPECT_EQ(score.colours, (std::array<int, 4>{kYellow, kYellow, kOrange, kOrange}));
    const auto scoreCalls = canvas.textCalls("Score 00000000");
    EXPECT_EQ(scoreCalls.front().colours[0], kBlack) << "outlined";
    // The copies are listed in drawing order, black outline first. Exactly one copy in another
    // colour means the face is drawn once, on top.
    EXPECT_EQ(std::count_if(scoreCalls.begin(), scoreCalls.end(),
                            [](const DrawCall& c) { return c.colours[0] != kBlack; }),
              1)
        << "one face";
    const DrawCall hi = face(canvas, best == 0 ? "Hi 00000000" : "Hi 00001250");
    EXPECT_EQ(hi.colours, (std::array<int, 4>{kYellow, kYellow, kWhite, kWhite}));
    EXPECT_EQ(hi.font, score.font);
    EXPECT_EQ(hi.y, score.y);
    const Font& font = fixture.game().fonts().get(score.font);
    EXPECT_GT(hi.x, score.x + font.lineWidth("Score 00000000")) << "side by side, apart";
    // Eight zeros stand in for the width of either best score. 880 is the inner edge of the right
    // wall: a brick 80 wide turns back there at x 800.
    EXPECT_LT(hi.x + font.lineWidth("Hi 00000000"), 880) << "inside the frame";
  }
}

// On a phone 390 CSS px wide (the 960-unit field shown 390 px wide) the
// score's digits stand at least 14 CSS px tall.
TEST(Hud, TheScoreIsReadableOnAPhone) {
  test::GameFixture fixture;
  startWithBest(fixture, 0);
  const DrawCall score = face(fixture.game().canvas(), "Score 00000000");
  const Glyph* digit = fixture.game().fonts().get(score.font).glyph('0');
  ASSERT_NE(digit, nullptr);
  // The scale is 390 / 960, about 0.41, so 14 CSS px asks for a digit of at least 34.5 field
  // units.
  EXPECT_GE((digit->y1 - digit->y0) * 390 / 960, 14);
}

TEST(Hud, TheBestScoreFollowsTheShownPointsOnceTheyPassIt) {
  test::GameFixture fixture;
  startWithBest(fixture, 20);
  ControllerGame& controller = *fixture.screen().first<ControllerGame>();
  // Earned points are counted into the shown score at 5 a frame. With a best of 20, frame 4 only
  // equals it (20), frame 5 is the first to raise it (25), and frame 10 reaches 50. The last two
  // frames check that the count stops there.
  controller.earn(50);
  for (int frame = 1; frame <= 12; ++frame) {
    SCOPED_TRACE(frame);
    fixture.game().step();
    const double shown = std::min(50, 5 * frame);
    EXPECT_EQ(controller.record().gamecurrscore, shown);
    EXPECT_EQ(controller.record().highscore, std::max(20.0, shown));
    EXPECT_TRUE(drawn(fixture.game().canvas(), "Score " + scoreText(shown)));
    EXPECT_TRUE(drawn(fixture.game().canvas(), "Hi " + scoreText(std::max(20.0, shown))));
  }
}

TEST(Hud, MultiplierLabelsUpToTheCurrentOneAreLitTheRestDimmed) {
  PlayScene scene(fourBricks());
  // Setting the charge is enough: the frame works out the multiplier from it, which the assertion
  // below confirms before the labels are judged.
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamemultibar = 130; });
  scene.game().step();
  ASSERT_EQ(scene.controller().record().gamemultiplier, 3);
  const RecordingCanvas& canvas = scene.game().canvas();
  // Each label stands at a charge on the bar, which starts at x 141 and is 539 wide for a charge
  // of 350. The positions match charges 0, 50, 125, 225 and 350: for x3, 125 * 539 / 350 = 192.5,
  // and 141 + 192.5 = 333.5. The charge of 130 lies just past that one.
  const double xs[] = {141, 218, 333.5, 487.5, 680};
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::string text = "x" + std::to_string(n);
    const auto calls = canvas.textCalls(text);
    ASSERT_GE(calls.size(), 2u) << "drawn outlined (tests/ui/text_outline_test.cpp)";
    const bool lit = n <= 3;
    const DrawCall& f = calls.back();
    // Comparing two truth values checks both directions: a lit label must be yellow and an unlit
    // one must not be.
    EXPECT_EQ(f.colours[0] == kYellow, lit);
    EXPECT_EQ(f.alpha, 1) << "unlit labels are a grey that reads, not faded out";
    EXPECT_EQ(calls.front().colours[0], kBlack);
    EXPECT_EQ(f.x, xs[n - 1]);
    EXPECT_EQ(f.halign, HAlign::Center);
    EXPECT_EQ(f.valign, VAlign::Middle);
    EXPECT_EQ(f.font, FontId::font24);
    EXPECT_GT(f.y, 152);  // under the ticks
  }
}

TEST(Hud, BarTicksAndSparklesFollowTheCharge) {
  PlayScene scene(fourBricks());
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamemultibar = 175.2; });
  scene.game().step();
  // Read back after the frame instead of reusing 175.2, so the expected width holds even if the
  // frame changed the charge. At 175.2 the filled part would be about 269.8 wide.
  const double charge = scene.controller().record().gamemultibar;
  int parts = 0, lines = 0;
  for (const DrawCall& c : scene.game().canvas().calls()) {
    if (c.type == DrawCall::Type::ImagePart && c.sprite->name == "spr_multi_fore") {
      ++parts;
      EXPECT_EQ(c.frame, 1);
      EXPECT_EQ(c.x, 141);
      EXPECT_EQ(c.y, 82);
      EXPECT_NEAR(c.x2, 539 * charge / 350, 1e-9);
      EXPECT_EQ(c.y2, 35);
    }
    // The line width of 4 is what picks out the ticks, so another line of that width in the frame
    // would be held to the same checks and counted.
    if (c.type == DrawCall::Type::Line && c.width == 4) {
      ++lines;
      EXPECT_EQ(c.colours[0], kDarkGrey);
      EXPECT_EQ(c.alpha, 0.75);
      EXPECT_EQ(c.y, 82);
      EXPECT_EQ(c.y2, 152);
    }
  }
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(lines, 5);

  // An empty bar never sparkles; a full one about every other frame.
  ParticleSystem& sparkles = *scene.controller().barSparkles();
  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamemultibar = 0; });
  // Sparkles left over from the charged frame would otherwise be counted against the empty bar.
  sparkles.clear();
  scene.game().run(60);
  EXPECT_EQ(sparkles.liveCount(), 0);
  int made = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // The charge is set again before each frame so that the bar stays full, and the system is
    // cleared so that liveCount gives just the sparkles made in that frame.
    test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.gamemultibar = 400; });
    sparkles.clear();
    scene.game().step();
    EXPECT_LE(sparkles.liveCount(), 1);
    made += sparkles.liveCount();
  }
  // One sparkle every other frame makes about 100 in 200 frames. The limits lie 40 to either side,
  // leaving wide room for chance.
  EXPECT_GT(made, 60);
  EXPECT_LT(made, 140);
}

TEST(Hud, TheNewestStarPulsesAndAtMostThreeShow) {
  PlayScene scene(fourBricks());
  test::changeRecord(scene.controller(), [&](PlayRecord& r) {
    r.levelStars = 2;
    r.starscale = 1;
  });
  scene.game().step();
  std::vector<DrawCall> stars;
  for (const DrawCall& c : scene.game().canvas().calls())
    if (c.type == DrawCall::Type::Image && c.sprite->name == "spr_star_med") stars.push_back(c);
  // Stops the test here if a star is missing, as the checks below index both.
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].xscale, 1);
  // Only the newest star is enlarged. It was set pulsing at starscale 1 and is already a hundredth
  // short of double size in this first frame.
  EXPECT_DOUBLE_EQ(stars[1].xscale, 1.99);
  EXPECT_EQ(stars[1].x - stars[0].x, 62);
  EXPECT_EQ(stars[0].y, stars[1].y);

  test::changeRecord(scene.controller(), [&](PlayRecord& r) { r.levelStars = 5; });
  scene.game().step();
  int shown = 0;
  for (const DrawCall& c : scene.game().canvas().calls())
    shown += c.type == DrawCall::Type::Image && c.sprite->name == "spr_star_med";
  EXPECT_EQ(shown, 3);
}

TEST(Hud, LevelLabelRunsUpTheLeftEdge) {
  PlayScene scene(fourBricks());
  scene.game().step();
  const DrawCall level = face(scene.game().canvas(), "Level   1");
  EXPECT_EQ(level.angle, 90);
  EXPECT_EQ(level.font, FontId::font36);
  EXPECT_EQ(level.halign, HAlign::Right);
  EXPECT_EQ(level.valign, VAlign::Middle);
  EXPECT_EQ(level.colours[0], level.colours[1]);
  EXPECT_EQ(level.colours[2], level.colours[3]);
  // The field begins at x 80, so the label's anchor lies on the rail beside it.
  EXPECT_LT(level.x, 80);
}

// The label reads upward from its start, ending at its anchor, along the
// left rail: wherever it lies, no bolt plate of the rail (one every 400
// units, 72 tall) and not the top band may be under it, for a one- or a
// two-digit level.
TEST(Hud, LevelLabelLiesWhereTheRailLeavesItClear) {
  PlayScene scene(fourBricks());
  const Font& font = scene.game().fonts().get(FontId::font36);
  // The first pass stays on level 1. Page Up then steps back from 1 round to 64, giving the
  // two-digit label in the same scene.
  for (const char* key : {"", "pageup"}) {
    if (*key != '\0') scene.game().key(key);
    scene.game().step();
    const std::string text = "Level   " + numberText(scene.state().levelNum);
    SCOPED_TRACE(text);
    const DrawCall level = face(scene.game().canvas(), text);
    // If the label was not found, face gives an empty call, and the geometry below would be judged
    // on meaningless coordinates.
    ASSERT_EQ(level.text, text);
    // The anchor is the end of the text and its upper edge, so the label extends downward by its
    // line width. Two units are added at both ends as a margin.
    const double top = level.y - 2, bottom = level.y + font.lineWidth(text) + 2;
    EXPECT_GE(top, 200);
    for (double plate = 400; plate < 1600; plate += 400)
      EXPECT_TRUE(bottom <= plate - 36 || top >= plate + 36) << "over the plate at " << plate;
  }
}

// WCAG's relative luminance and contrast ratio.
double luminance(int r, int g, int b) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(double a, double b) {
  // Putting the lighter value on top makes the order of the arguments irrelevant. Results run from
  // 1 for equal luminances to 21 for black against white.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The lowest contrast between the text's colours and any pixel behind it:
// the frame drawn without the text, read inside the text's box.
double worstContrast(const Image& behind, const DrawCall& text, const Rect& box) {
  // Starts far above the highest possible ratio of 21, so the first pixel replaces it. The box
  // must cover at least one pixel and lie inside the image, as neither is checked here.
  double worst = 1e9;
  for (int y = int(box.top); y < int(box.bottom); ++y)
    for (int x = int(box.left); x < int(box.right); ++x) {
      const std::size_t i = (std::size_t(y) * behind.width + x) * 4;
      const double bg = luminance(behind.rgba[i], behind.rgba[i + 1], behind.rgba[i + 2]);
      // All four colours of the text are tried, so the weakest end of a gradient decides.
      for (int c : text.colours)
        worst =
            std::min(worst, contrast(luminance(colourRed(c), colourGreen(c), colourBlue(c)), bg));
    }
  return worst;
}

// The unlit multiplier labels and the "Level N" label keep 3:1 against
// whatever is drawn behind them, measured on the frame as drawn.
TEST(Hud, UnlitLabelsAndTheLevelLabelStandOutFromWhatIsBehindThem) {
  PlayScene scene(fourBricks());
  scene.game().step();
  const std::vector<DrawCall>& calls = scene.game().canvas().calls();
  // With no charge on the bar, x2 and x5 are unlit. Matching by text drops the black outline
  // copies too, which would otherwise count as background.
  auto isLabel = [](const DrawCall& c) {
    return c.type == DrawCall::Type::Text &&
           (c.text == "x2" || c.text == "x5" || c.text.rfind("Level", 0) == 0);
  };
  std::vector<DrawCall> without;
  for (const DrawCall& c : calls)
    if (!isLabel(c)) without.push_back(c);
  const Image behind = rasterize(without, scene.game().fonts());
  const Font& small = scene.game().fonts().get(FontId::font24);
  const Font& large = scene.game().fonts().get(FontId::font36);
  for (const char* name : {"x2", "x5"}) {
    const DrawCall f = face(scene.game().canvas(), name);
    // Here w is half the text's width but h is the full height of the letter, hence h / 2 in the
    // box centred on the label.
    const double w = small.lineWidth(name) / 2, h = small.glyph('x')->y1 - small.glyph('x')->y0;
    EXPECT_GE(worstContrast(behind, f, {f.x - w, f.y - h / 2, f.x + w, f.y + h / 2}), 3) << name;
  }
  const DrawCall level = face(scene.game().canvas(), "Level   1");
  // Turned a quarter, the letter's height becomes the label's extent across the rail.
  const double h = large.glyph('L')->y1 - large.glyph('L')->y0;
  // Right-aligned and turned a quarter: it runs down the rail from its anchor.
  const Rect box{level.x - h / 2, level.y, level.x + h / 2, level.y + large.lineWidth("Level   1")};
  EXPECT_GE(worstContrast(behind, level, box), 3);
}

}  // namespace
}  // namespace bf
