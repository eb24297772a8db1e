#pragma once
// A fault of the content or scene data (an unknown template path, a missing scene object).
// Thrown where it is found; it ends the routine that hit it and is logged there.

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
