#pragma once

#include <stdexcept>
#include <string>

namespace t9 {

// A file that could not be opened, read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace t9
