#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace gridwright {

enum class LogLevel { Debug, Info, Warning, Error };

// Lines below this level are dropped; it starts at Info.
void SetLogLevel(LogLevel level);
void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void LogDebug(fmt::format_string<Args...> pattern, Args&&... arguments) {
  WriteLog(LogLevel::Debug, pattern, fmt::make_format_args(arguments...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... arguments) {
  WriteLog(LogLevel::Info, pattern, fmt::make_format_args(arguments...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... arguments) {
  WriteLog(LogLevel::Warning, pattern, fmt::make_format_args(arguments...));
}
// For what ordinary play never causes: an unexpected error fails a test.
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... arguments) {
  WriteLog(LogLevel::Error, pattern, fmt::make_format_args(arguments...));
}

// While it lives, and no newer one does, it is told of every warning and error.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

  const Handler handler;
};

}  // namespace gridwright
