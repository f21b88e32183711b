#pragma once

#include <sys/resource.h>

#include <csignal>

namespace bf::test {

// While one lives, no file this process writes can grow beyond nothing:
// every save fails as on a full disk ("File too large"), for root too, whom
// file modes do not stop. Files can still be created, renamed and removed.
class RefusedWrites {
 public:
  RefusedWrites();
  ~RefusedWrites();
  RefusedWrites(const RefusedWrites&) = delete;
  RefusedWrites& operator=(const RefusedWrites&) = delete;

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
};

}  // namespace bf::test
