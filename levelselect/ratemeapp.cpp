/*
 * Puts a modal rate prompt on the screen. Creating it spawns the two answer buttons, drawing it
 * darkens the window behind a panel and captions, and its removal takes the buttons along. Either
 * answer is meant to end in answerRatePrompt, which stores the new count, saves it and removes the
 * prompt.
 */
#include "levelselect/ratemeapp.hpp"

#include "engine/canvas.hpp"
#include "levelselect/rateno.hpp"
#include "levelselect/rateyes.hpp"
#include "shell/save.hpp"
#include "ui/finger.hpp"
#include "ui/text_outline.hpp"

namespace bf {

namespace {

constexpr double kPanelX = 130, kPanelY = 532;
constexpr double kButtonsY = 935;
constexpr double kNoX = 240, kYesX = 720;  // the discs' middles, a finger across
constexpr double kOverlayAlpha = 0.9;

}  // namespace

void RateMeApp::onCreate() {
  depth = kDepth;
  const double r = kFingerTarget / 2;
  auto place = [&](GameEntity& button, double x) {
    // The box is centred on the disc's middle: with x = 240 it spans 240 - r to 240 + r, so its
    // side is kFingerTarget.
    placeRoundButton(button, {x - r, kButtonsY - r, x + r, kButtonsY + r}, 50, 50);
    // One less than the prompt's depth, so that the darkening does not cover the buttons.
    button.depth = kButtonDepth;
  };
  place(screen().spawn<RateNo>(0, 0), kNoX);
  place(screen().spawn<RateYes>(0, 0), kYesX);
}

void RateMeApp::onRemoved() {
  for (RateYes* yes : screen().all<RateYes>()) yes->remove();
  for (RateNo* no : screen().all<RateNo>()) no->remove();
}

void RateMeApp::drawShadow(const DrawView& view) const {
  Canvas& canvas = view.canvas();
  DrawState& state = canvas.state();
  canvas.fillWindow(kBlack, kOverlayAlpha);
  state.alpha = 1;
  state.colour = kWhite;
  canvas.image({spriteNamed("spr_rateme"), 0, kPanelX, kPanelY, 1, 1, 0, kWhite, 1});

  state.halign = HAlign::Center;
  state.valign = VAlign::Middle;
  state.font = FontId::font48;
  draw_text_outline_grad(canvas, 480, 600, 2, kYellow, kOrange, "Rate Me");
  state.font = FontId::font36;
  draw_text_outline(canvas, 480, 710, 2, "Tell us what you think");
  draw_text_outline(canvas, 480, kButtonsY, 2, view.touch() ? "Tap to rate" : "Click to rate");
}

void answerRatePrompt(GameEntity& button, int rateMeCount) {
  // Set before saveIni, so that the saved file already holds the answer.
  button.gs().progress.rateMeCount = rateMeCount;
  saveIni(button.services(), button.gs());
  for (RateMeApp* prompt : button.screen().all<RateMeApp>()) prompt->remove();
}

}  // namespace bf
