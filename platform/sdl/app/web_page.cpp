#include "platform/sdl/app/web_page.hpp"

#include "platform/sdl/app/sdl_game.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE void brickfall_set_paused(void* game, int paused) {
  // Called from the page's own event handler, not queued: a hidden tab
  // gets no animation frames, so a queued pause would only be seen once
  // the tab shows again, and the ms clock would have run all along.
  static_cast<bf::SdlGame*>(game)->setPageHidden(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void brickfall_press_back(void* game) {
  static_cast<bf::SdlGame*>(game)->pressBack();
}

// The page's safe area (env(safe-area-inset-*)) in the canvas's pixels.
EMSCRIPTEN_KEEPALIVE void brickfall_set_safe_area(void* game, double left, double top, double right,
                                                  double bottom) {
  static_cast<bf::SdlGame*>(game)->canvas().setSafeInsets({left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE const char* brickfall_state_json(void* game) {
  return static_cast<bf::SdlGame*>(game)->describeForPage();
}

}  // extern "C"

// The page's hooks are optional: a page of one's own may leave them out.
EM_JS(void, brickfall_page_attach, (void* game), {
  if (Module.brickfallAttach) Module.brickfallAttach(game);
});

EM_JS(void, brickfall_page_ready, (), {
  if (Module.brickfallReady) Module.brickfallReady();
});

// Without the page's queue of syncs, at least write this save through.
EM_JS(void, brickfall_page_saved, (), {
  if (Module.brickfallSave)
    Module.brickfallSave();
  else
    FS.syncfs(false, function(error){});
});

namespace bf {

void introduceToPage(SdlGame& game) {
  brickfall_page_attach(&game);
}
void tellPageFirstFrameShown() {
  brickfall_page_ready();
}
void tellPageSaved() {
  brickfall_page_saved();
}

}  // namespace bf

#else

namespace bf {

void introduceToPage(SdlGame&) {}
void tellPageFirstFrameShown() {}
void tellPageSaved() {}

}  // namespace bf

#endif
