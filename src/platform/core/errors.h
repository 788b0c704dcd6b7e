#pragma once

#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace gridwright {

// The game cannot go on (broken content, no display, an unusable data directory). It passes through
// every guard and ends the process with its one line.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An object, child or component that was asked for is not there.
class Missing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws Missing with "no <type> <where>".
[[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view where);

void ReportFailure(std::string_view step, const std::exception& failure);

// Runs one step, handler or stretch of a routine. A failure ends only that, with a logged error.
template <class Work>
void Guarded(std::string_view step, Work&& work) {
  try {
    work();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& failure) {
    ReportFailure(step, failure);
  }
}

}  // namespace gridwright
