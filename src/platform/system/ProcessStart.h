#pragma once

namespace platform {

// What the program sets up for itself before anything else. A file size limit (ulimit -f)
// then makes a write past it fail like a full disk, with the old file kept, instead of
// killing the program.
void PrepareProcess();

}  // namespace platform
