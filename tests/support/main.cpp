#include <gtest/gtest.h>

#include "platform/core/log.h"

// Any logged error fails the running test, unless an ExpectedErrors is listening.
int main(int argc, char** argv) {
  using namespace gridwright;
  testing::InitGoogleTest(&argc, argv);
  const LogListener listener([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) ADD_FAILURE() << "logged error: " << line;
  });
  return RUN_ALL_TESTS();
}
