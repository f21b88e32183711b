// A library preloaded into a program that draws with SDL2, to hold it to
// 60 presents a second and time them, from outside the program:
//   LD_PRELOAD=libbench_present_pacer.so BENCH_PRESENTS=FILE [BENCH_PACE=0] PROGRAM
// SDL_RenderPresent and SDL_GL_SwapWindow are wrapped: after the real one
// returns, the caller sleeps to the next 1/60 s slot (BENCH_PACE=0 leaves a
// program that paces itself alone and only times it). FILE is rewritten
// every half second with one line:
//   presents SECONDS LATE WORST_MS
// the presents so far, the seconds since the first, how many came later
// than 33 ms after the one before, and the longest gap. The line is
// rewritten in place, so a program ended by a signal leaves it whole.
// BENCH_WINDOW=WxH makes the program's first window that size.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kSlotSeconds = 1.0 / 60;
constexpr double kLateSeconds = 2.0 / 60;
constexpr long kWriteEvery = 30;

struct Pacer {
  int fd = -1;
  bool pace = true, inside = false;
  long presents = 0, late = 0;
  double first = 0, last = 0, next = 0, worst = 0;
};
Pacer pacer;

double now() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void sleepUntil(double at) {
  struct timespec t;
  t.tv_sec = static_cast<time_t>(at);
  t.tv_nsec = static_cast<long>((at - static_cast<double>(t.tv_sec)) * 1e9);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

void writeFigures() {
  if (pacer.fd < 0) return;
  char line[128];
  const int n = std::snprintf(line, sizeof line, "%ld %.3f %ld %.1f\n", pacer.presents,
                              pacer.last - pacer.first, pacer.late, pacer.worst * 1000);
  if (n > 0 && pwrite(pacer.fd, line, static_cast<std::size_t>(n), 0) == n)
    (void)!ftruncate(pacer.fd, n);
}

void start() {
  const char* path = std::getenv("BENCH_PRESENTS");
  const char* pace = std::getenv("BENCH_PACE");
  if (path != nullptr) pacer.fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  pacer.pace = pace == nullptr || std::strcmp(pace, "0") != 0;
}

// Called after each real present: times it, then waits for its slot.
void presented() {
  const double at = now();
  if (pacer.presents == 0) {
    start();
    pacer.first = pacer.next = at;
  } else {
    const double gap = at - pacer.last;
    if (gap > kLateSeconds) ++pacer.late;
    if (gap > pacer.worst) pacer.worst = gap;
  }
  pacer.last = at;
  if (++pacer.presents % kWriteEvery == 0) writeFigures();
  if (!pacer.pace) return;
  pacer.next += kSlotSeconds;
  if (pacer.next < at - kSlotSeconds) pacer.next = at;  // far behind: no burst
  if (pacer.next > at) sleepUntil(pacer.next);
}

template <typename Function>
Function real(const char* name) {
  void* f = dlsym(RTLD_NEXT, name);
  if (f == nullptr) {
    std::fprintf(stderr, "present pacer: no %s\n", name);
    std::abort();
  }
  return reinterpret_cast<Function>(f);
}

}  // namespace

extern "C" {

// One wrapped present; `inside` keeps a present made from within another
// (a renderer swapping its GL window) from being counted twice.
#define WRAP_PRESENT(name)                    \
  void name(void* target) {                   \
    using Present = void (*)(void*);          \
    static Present fn = real<Present>(#name); \
    if (pacer.inside) {                       \
      fn(target);                             \
      return;                                 \
    }                                         \
    pacer.inside = true;                      \
    fn(target);                               \
    pacer.inside = false;                     \
    presented();                              \
  }

WRAP_PRESENT(SDL_RenderPresent)
WRAP_PRESENT(SDL_GL_SwapWindow)

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, unsigned flags) {
  using Create = void* (*)(const char*, int, int, int, int, unsigned);
  static Create fn = real<Create>("SDL_CreateWindow");
  static bool made = false;
  const char* size = std::getenv("BENCH_WINDOW");
  int width = w, height = h;
  if (!made && size != nullptr && std::sscanf(size, "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "present pacer: BENCH_WINDOW takes WxH\n");
    width = w, height = h;
  }
  made = true;
  return fn(title, x, y, width, height, flags);
}

}  // extern "C"
