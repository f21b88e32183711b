#include "tests/support/refused_writes.hpp"

namespace bf::test {

RefusedWrites::RefusedWrites() {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  // A write past the limit raises SIGXFSZ, which would end the process;
  // ignored, the write fails with EFBIG instead.
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = saved_;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
}

RefusedWrites::~RefusedWrites() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace bf::test
