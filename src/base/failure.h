#pragma once
#include <stdexcept>
#include <string>

namespace traseu {

// The one error of the program: a failed read, a malformed answer, a missing or damaged data
// file. Carries the one-line report (Romanian) that main prints on stderr before exiting with 1.
// Only main catches it.
struct Failure : std::runtime_error {
  explicit Failure(const std::string& report) : std::runtime_error(report) {}
};

}  // namespace traseu
