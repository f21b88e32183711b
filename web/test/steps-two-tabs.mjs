// Two tabs of the page at once, which share one IndexedDB: whatever either
// does, neither undoes what the other saved. The first tab holds the saves;
// the second plays without saving and says so on screen; once the first is
// closed, a tab opened again saves and finds everything the first saved.
import { STEPS } from "./steps.mjs";

const SOUND = { x: 210, y: 90 };
const MUSIC = { x: 90, y: 90 };
const OTHER_COPY_NOTICE = "Open elsewhere: not saving";
const MY_LEVEL = "my-level-7.dat";
const MY_LEVEL_TEXT = '{"bricks":[80,246,0,255,""]}';

function state(page) {
  return page.evaluate(() => window.Module.brickfallState());
}

function expect(ok, what) {
  if (!ok) throw new Error(what);
}

async function openTab(context, run) {
  const tab = await context.newPage();
  await STEPS.load({ page: tab, run });
  await STEPS["wait-state"]({ page: tab }, { path: "game.screen", equals: "room_intro" });
  return tab;
}

// Waits until the tab has written every save through to IndexedDB.
async function settle(page) {
  await STEPS.wait({ page }, { ms: 300 });
  await STEPS["wait-saved"]({ page });
}

export const TWO_TAB_STEPS = {
  // {"do": "two-tabs"}: run on a page at the title of the viewport's first tab.
  async "two-tabs"({ page, context, viewport, run }) {
    await STEPS.reload({ page });
    await STEPS["wait-state"]({ page }, { path: "game.screen", equals: "room_intro" });
    expect((await state(page)).savesHeld === true, "the first tab does not hold the saves");
    const second = await openTab(context, run);
    try {
      const shown = await state(second);
      expect(shown.savesHeld === false, "the second tab holds the saves too");
      expect(shown.game.saveNotice === OTHER_COPY_NOTICE,
        `the second tab shows ${JSON.stringify(shown.game.saveNotice)}, not "${OTHER_COPY_NOTICE}"`);
      const music = shown.game.musicState;

      // The first tab saves a setting and a level of the player's own.
      const audio = (await state(page)).game.audioState;
      await STEPS.tap({ page, viewport }, SOUND);
      await STEPS["wait-state"]({ page }, { path: "game.audioState", equals: audio ? 0 : 1 });
      await STEPS["write-data"]({ page, run }, { file: MY_LEVEL, text: MY_LEVEL_TEXT });
      await settle(page);

      // The second tab changes a setting of its own, and saves nothing.
      await STEPS.tap({ page: second, viewport }, MUSIC);
      await STEPS["wait-state"]({ page: second }, { path: "game.musicState", equals: music ? 0 : 1 });
      await STEPS["wait-state"]({ page: second }, { path: "game.saveNotice", equals: OTHER_COPY_NOTICE });
      await STEPS.wait({ page: second }, { ms: 500 });
      expect((await state(second)).saved === 0, "the second tab wrote to IndexedDB");

      // Closed once nothing is loading, so that no request is cut short.
      await second.waitForLoadState("networkidle");
      await second.close();

      // What the first tab saved is all there, and nothing of the second's.
      await page.waitForLoadState("networkidle");
      await page.close();
      const again = await openTab(context, run);
      const back = await state(again);
      expect(back.savesHeld === true, "a tab opened after the others were closed does not save");
      expect(back.files[MY_LEVEL] !== undefined, `${MY_LEVEL} saved by the first tab is gone`);
      expect(back.game.audioState === (audio ? 0 : 1), "the first tab's sound setting was undone");
      expect(back.game.musicState === music, "the second tab's music setting was saved");
      await STEPS.tap({ page: again, viewport }, MUSIC);
      await STEPS["wait-state"]({ page: again }, { path: "game.musicState", equals: music ? 0 : 1 });
      await settle(again);
      expect((await state(again)).saved > 0, "the tab that holds the saves did not save");
      expect((await state(again)).game.saveNotice === "", "the tab that saves shows a notice");
    } finally {
      if (!second.isClosed()) await second.close();
    }
  },
};
