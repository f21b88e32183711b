// The music and sound toggles, and the rate prompt that the 21st title
// visit brings up.
#include <gtest/gtest.h>

#include <string>

#include "levelselect/music_toggle.hpp"
#include "levelselect/ratemeapp.hpp"
#include "levelselect/rateno.hpp"
#include "levelselect/rateyes.hpp"
#include "levelselect/sound_toggle.hpp"
#include "shell/screens.hpp"
#include "tests/levelselect/title_support.hpp"

namespace bf {
namespace {

using test::GameFixture;

// Looks in the file on disk, not in the game's state, so it shows that a change was saved. The
// match is a plain substring: "ratecount = 2" would also be found in "ratecount = 20".
bool settingsHold(GameFixture& fixture, const std::string& line) {
  return fixture.dir().read("data002").find(line) != std::string::npos;
}

bool promptUp(GameFixture& fixture) {
  return fixture.screen().exists<RateMeApp>();
}

// Visits the title until the prompt comes up; returns the number of visits.
int visitsUntilPrompt(GameFixture& fixture, int atMost) {
  // Counts only the visits made here; the one from startAt comes on top. If the prompt never
  // shows, all atMost visits have been made and the result is -1.
  for (int visit = 1; visit <= atMost; ++visit) {
    test::revisitTitle(fixture);
    if (promptUp(fixture)) return visit;
  }
  return -1;
}

TEST(AudioTogglesTest, MusicToggleStopsAndRestartsTheTitleMusicAndClicksWhileSoundIsOn) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  auto& audio = fixture.game().audio();
  // Kept from before the tap, because the restarted music is looked up through the state again and
  // this handle must be dead by then.
  const SoundHandle first = fixture.state().music;
  ASSERT_TRUE(audio.exists(first));

  test::tapAt(fixture, test::kMusicToggle);
  EXPECT_EQ(fixture.state().settings.musicState, 0);
  EXPECT_FALSE(audio.exists(first));
  EXPECT_EQ(audio.count("menu_click"), 1);
  EXPECT_TRUE(settingsHold(fixture, "musicState = 0"));
  EXPECT_EQ(fixture.screen().first<MusicToggle>()->frame, 0);

  test::tapAt(fixture, test::kMusicToggle);
  EXPECT_EQ(fixture.state().settings.musicState, 1);
  EXPECT_EQ(audio.count("music_2"), 2);  // started again, from its beginning
  // The last sound call has to be the looping music, so the click must already have been played
  // when the music restarts.
  EXPECT_TRUE(audio.calls().back().loop);
  EXPECT_TRUE(audio.exists(fixture.state().music));
  EXPECT_EQ(audio.count("menu_click"), 2);
  EXPECT_EQ(fixture.screen().first<MusicToggle>()->frame, 1);
}

TEST(AudioTogglesTest, OnlySwitchingSoundOnClicksAndTheMusicToggleIsSilentWithSoundOff) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);
  auto& audio = fixture.game().audio();
  test::tapAt(fixture, test::kSoundToggle);
  EXPECT_EQ(fixture.state().settings.audioState, 0);
  // The click follows the setting after the tap: switching off leaves sound off and is silent,
  // switching on is heard.
  EXPECT_EQ(audio.count("menu_click"), 0);
  EXPECT_TRUE(settingsHold(fixture, "audiostate = 0"));
  EXPECT_EQ(fixture.screen().first<SoundToggle>()->frame, 0);

  // Two taps bring the music back to where it was, so both directions are tried with sound off.
  test::tapAt(fixture, test::kMusicToggle);
  test::tapAt(fixture, test::kMusicToggle);
  EXPECT_EQ(audio.count("menu_click"), 0);

  test::tapAt(fixture, test::kSoundToggle);
  EXPECT_EQ(fixture.state().settings.audioState, 1);
  EXPECT_EQ(audio.count("menu_click"), 1);
}

TEST(AudioTogglesTest, BothSettingsSurviveARestart) {
  GameFixture first;
  first.startAt(kRoomIntro);
  test::tapAt(first, test::kMusicToggle);
  test::tapAt(first, test::kSoundToggle);

  // Opens the same data directory while `first` is still in scope, so the second game starts from
  // the files the first one wrote.
  GameFixture second(first.dataDir());
  second.startAt(kRoomIntro);
  EXPECT_EQ(second.state().settings.musicState, 0);
  EXPECT_EQ(second.state().settings.audioState, 0);
  EXPECT_EQ(second.game().audio().count("music_2"), 0);
  // The frames are read only after a step, which gives the toggles a chance to take on the loaded
  // settings.
  second.game().step();
  EXPECT_EQ(second.screen().first<MusicToggle>()->frame, 0);
  EXPECT_EQ(second.screen().first<SoundToggle>()->frame, 0);
}

TEST(RatePromptTest, ComesOnThe21stVisitAndEveryVisitAfterUntilAnswered) {
  GameFixture fixture;
  fixture.startAt(kRoomIntro);                    // visit 1
  // The first visit makes the count 1 and visits 2 to 20 raise it to 20. The next finds 20 and
  // asks without counting, which is the 20th visit made by the helper.
  EXPECT_EQ(visitsUntilPrompt(fixture, 30), 20);  // visits 2 to 20 count, the 21st asks
  EXPECT_EQ(fixture.state().progress.rateMeCount, 20);
  EXPECT_EQ(fixture.screen().count<RateNo>(), 1);
  EXPECT_EQ(fixture.screen().count<RateYes>(), 1);
  test::revisitTitle(fixture);
  EXPECT_TRUE(promptUp(fixture));
  EXPECT_TRUE(settingsHold(fixture, "ratecount = 20"));
}

TEST(RatePromptTest, NoStartsTheCountAgain) {
  GameFixture fixture;
  // The last value is the rate count, so the very first visit already finds 20 and asks.
  test::writeProgress(fixture.dir(), {{}, 1, 20});
  fixture.startAt(kRoomIntro);
  ASSERT_TRUE(promptUp(fixture));
  test::tapAt(fixture, test::kRateNo);
  EXPECT_FALSE(promptUp(fixture));
  EXPECT_EQ(fixture.screen().count<RateNo>() + fixture.screen().count<RateYes>(), 0);
  EXPECT_TRUE(settingsHold(fixture, "ratecount = 0"));
  // One more than from a fresh start: the answer sets the count to 0 in the middle of a visit that
  // is not counted again, so 20 further visits bring it to 20 and the 21st asks.
  EXPECT_EQ(visitsUntilPrompt(fixture, 30), 21);
}

TEST(RatePromptTest, YesOpensTheStorePageAndThePromptStaysAway) {
  GameFixture fixture;
  test::writeProgress(fixture.dir(), {{}, 1, 25});
  fixture.startAt(kRoomIntro);
  ASSERT_TRUE(promptUp(fixture));
  // A count above 20 asks as well, so the prompt does not depend on hitting 20 exactly.
  EXPECT_EQ(fixture.state().progress.rateMeCount, 25);  // unchanged while it asks
  test::tapAt(fixture, test::kRateYes);
  ASSERT_EQ(fixture.game().browser().opened.size(), 1u);
  EXPECT_EQ(fixture.game().browser().opened[0], fixture.state().config.storeUrl);
  EXPECT_FALSE(promptUp(fixture));
  EXPECT_TRUE(settingsHold(fixture, "ratecount = -10000000"));
  EXPECT_EQ(visitsUntilPrompt(fixture, 40), -1);
  // Visits are still counted after a yes, one each, from so far below zero that 20 is over ten
  // million visits away.
  EXPECT_EQ(fixture.state().progress.rateMeCount, -10000000 + 40);
}

TEST(RatePromptTest, WhileUpTabsArrowsAndTheButtonsIgnoreThePointerButTogglesWork) {
  GameFixture fixture;
  // Six levels with three stars and level 7 reached, so that a lack of progress is not what keeps
  // the tabs and arrow from reacting.
  test::writeProgress(fixture.dir(), {{3, 3, 3, 3, 3, 3}, 7, 20});
  fixture.startAt(kRoomIntro);
  ASSERT_TRUE(promptUp(fixture));
  test::tapAt(fixture, test::tabCentre(0));
  test::tapAt(fixture, test::kForwardArrow);
  test::tapAt(fixture, test::kEditorButton);
  test::tapAt(fixture, test::kMyLevelsButton);
  // One more frame, so that a screen change asked for by the last tap would have shown before the
  // name is checked.
  fixture.game().step();
  EXPECT_EQ(fixture.screen().name(), kRoomIntro);
  EXPECT_EQ(test::titleController(fixture).levelOffset, 0);
  // Has to come before the sound toggle is tapped, while sound is still on and a click could be
  // heard.
  EXPECT_EQ(fixture.game().audio().count("menu_click"), 0);
  test::tapAt(fixture, test::kSoundToggle);
  EXPECT_EQ(fixture.state().settings.audioState, 0);
  EXPECT_TRUE(promptUp(fixture));

  const auto& calls = fixture.game().canvas().calls();
  // An ASSERT, since back() below must not be called on an empty list.
  ASSERT_FALSE(calls.empty());
  for (const char* text : {"Rate Me", "Tell us what you think", "Click to rate"})
    EXPECT_TRUE(test::drewText(fixture, text)) << text;
  // The buttons are the last things drawn, over the darkened screen.
  EXPECT_EQ(calls.back().sprite->name, "spr_rate_yes");
  EXPECT_EQ(calls[calls.size() - 2].sprite->name, "spr_rate_no");
}

// The prompt dims the whole window, the margins of a phone's screen too.
TEST(RatePromptTest, ItsVeilCoversTheWholeWindow) {
  GameFixture fixture;
  fixture.dir().write("data002", "[gamesave]\nratecount = 20\n");
  fixture.startAt(kRoomIntro);
  // The view is changed only after the start, so the frames run next are what draw the prompt in
  // the tall window.
  fixture.game().canvas().setView(test::kTallWindow);
  fixture.game().run(2);
  ASSERT_TRUE(promptUp(fixture));
  EXPECT_TRUE(test::veiledWholeWindow(fixture.game(), 0.9));
}

// On a phone the prompt asks for a tap, with a mouse for a click.
TEST(RatePromptTest, SaysTapOnTouchDevicesAndClickWithAMouse) {
  for (DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
    GameFixture fixture;
    // Set before startAt, so that the game is started as that device.
    fixture.options.device = device;
    fixture.dir().write("data002", "[gamesave]\nratecount = 20\n");
    fixture.startAt(kRoomIntro);
    fixture.game().run(2);
    const bool touch = device == DeviceKind::Android;
    // Both wordings are checked on both devices, so showing the two together would fail as surely
    // as showing the wrong one.
    EXPECT_EQ(test::drewText(fixture, "Tap to rate"), touch);
    EXPECT_EQ(test::drewText(fixture, "Click to rate"), !touch);
  }
}

}  // namespace
}  // namespace bf
