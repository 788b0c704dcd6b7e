/*
 * Formats lines, writes them to stderr and hands warnings and errors to the newest living
 * listener. One shared Log holds the logger, the threshold and the listeners. Lines below the
 * threshold are dropped before any formatting is done.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <vector>

namespace gridwright {
namespace {

struct Log {
  Log() {
    // Lets every level through spdlog, whose default would drop debug lines; lowestLevel does the
    // filtering.
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%H:%M:%S %^%l%$: %v");
  }

  spdlog::logger logger{"gridwright", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  LogLevel lowestLevel = LogLevel::Info;
  std::vector<const LogListener*> listeners;
};

Log& TheLog() {
  // Built on first use, so logging works even while other globals are being initialised.
  static Log log;
  return log;
}

}  // namespace

void SetLogLevel(LogLevel level) { TheLog().lowestLevel = level; }

void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
  // Indexed by LogLevel, so the order must match that enum.
  constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                              spdlog::level::err};
  Log& log = TheLog();
  if (level < log.lowestLevel) return;
  const std::string line = fmt::vformat(pattern, arguments);
  log.logger.log(levels.at(static_cast<std::size_t>(level)), line);
  if (level >= LogLevel::Warning && !log.listeners.empty()) {
    log.listeners.back()->handler(level, line);
  }
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  TheLog().listeners.push_back(this);
}

// Removes itself wherever it stands in the list, so listeners may end in any order and the newest
// one left takes over.
LogListener::~LogListener() { std::erase(TheLog().listeners, this); }

}  // namespace gridwright
