#include "ProcessStart.h"

#include <csignal>

namespace platform {

void PrepareProcess() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace platform
