#include "platform/sdl/app/web_page.hpp"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/sdl/app/sdl_game.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The text the page hands the game (a prompt's answer, a share code from
// its address), read into a string of the game's.
EM_JS(int, brickfall_page_text_size, (),
      { return lengthBytesUTF8(Module.brickfallPageText || "") + 1; });
EM_JS(void, brickfall_page_text_copy, (char* into, int size),
      { stringToUTF8(Module.brickfallPageText || "", into, size); });

namespace {

std::string pageText() {
  const int size = brickfall_page_text_size();
  std::string text(static_cast<std::size_t>(size), '\0');
  brickfall_page_text_copy(text.data(), size);
  text.resize(static_cast<std::size_t>(size - 1));
  return text;
}

}  // namespace

extern "C" {

// The page's field was answered (ok: Module.brickfallPageText holds the
// answer) or cancelled.
EMSCRIPTEN_KEEPALIVE void brickfall_prompt_answer(void* game, int ok) {
  auto& sdlGame = *static_cast<bf::SdlGame*>(game);
  if (ok != 0)
    sdlGame.answerPrompt(pageText());
  else
    sdlGame.answerPrompt(std::nullopt);
}

// A share code from the page's address, in Module.brickfallPageText.
EMSCRIPTEN_KEEPALIVE void brickfall_code_arrived(void* game) {
  static_cast<bf::SdlGame*>(game)->codeArrived(pageText());
}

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

// A page of one's own without the tabs' lock saves, as before it.
EM_JS(int, brickfall_page_holds_saves, (), { return Module.brickfallSavesHeld == false ? 0 : 1; });

// Without the page's queue of syncs, at least write this save through.
EM_JS(void, brickfall_page_saved, (), {
  if (Module.brickfallSave)
    Module.brickfallSave();
  else
    FS.syncfs(false, function(error){});
});

// The screen the game has just switched to, so that the page knows when
// the browser's back is the game's and when it leaves the page.
EM_JS(void, brickfall_page_screen, (const char* name), {
  if (Module.brickfallScreen) Module.brickfallScreen(UTF8ToString(name));
});

// A log line at the console's level for it: errors as errors, warnings as
// warnings, the rest as information or debugging.
EM_JS(void, brickfall_console_log, (int level, const char* line), {
  const text = UTF8ToString(line);
  if (level >= 2)
    console.error(text);
  else if (level == 1)
    console.warn(text);
  else if (level == 0)
    console.info(text);
  else
    console.debug(text);
});

namespace {

void logToConsole(void*, int, SDL_LogPriority priority, const char* message) {
  int level = -1;
  if (priority >= SDL_LOG_PRIORITY_ERROR)
    level = 2;
  else if (priority == SDL_LOG_PRIORITY_WARN)
    level = 1;
  else if (priority == SDL_LOG_PRIORITY_INFO)
    level = 0;
  brickfall_console_log(level, message);
}

}  // namespace

namespace bf {

void introduceToPage(SdlGame& game) {
  brickfall_page_attach(&game);
}
void tellPageScreen(const std::string& name) {
  brickfall_page_screen(name.c_str());
}
void sendLogToConsole() {
  SDL_LogSetOutputFunction(logToConsole, nullptr);
}
void tellPageFirstFrameShown() {
  brickfall_page_ready();
}
void tellPageSaved() {
  brickfall_page_saved();
}
bool pageHoldsSaves() {
  return brickfall_page_holds_saves() != 0;
}

}  // namespace bf

#else

namespace bf {

void introduceToPage(SdlGame&) {}
void tellPageScreen(const std::string&) {}
void sendLogToConsole() {}
void tellPageFirstFrameShown() {}
void tellPageSaved() {}
bool pageHoldsSaves() {
  return true;
}

}  // namespace bf

#endif
