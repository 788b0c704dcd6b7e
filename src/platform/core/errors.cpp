/*
 * Words the exception for something missing, and logs failures that Guarded catches.
 */
#include "platform/core/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"

namespace gridwright {

void ThrowMissing(const std::type_info& type, std::string_view where) {
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and the raw
  // type name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw Missing(fmt::format("no {} {}", readable ? readable.get() : type.name(), where));
}

void ReportFailure(std::string_view step, const std::exception& failure) {
  LogError("{} ended early: {}", step, failure.what());
}

}  // namespace gridwright
