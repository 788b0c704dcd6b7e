/*
 * Turns the program's arguments into launch options, or prints the help or version and returns
 * nothing. Stray arguments are refused first, then help and version are answered, and only then is
 * a data directory worked out, so asking for help works even where HOME is not set.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cxxopts.hpp>

#include "platform/core/application.h"
#include "platform/core/errors.h"

namespace gridwright {
namespace {

std::string DefaultDataDirectory() {
  // By the XDG rules, a relative path counts as none.
  const char* const data = std::getenv("XDG_DATA_HOME");
  // An empty value fails this test too and falls through to HOME. With /srv/data the saves go to
  // /srv/data/gridwright.
  if (data != nullptr && *data == '/') return fmt::format("{}/gridwright", data);
  const char* const home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fmt::format("{}/.local/share/gridwright", home);
  throw FatalError("HOME is not set, so name a data directory with --data-dir");
}

}  // namespace

std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv) {
  cxxopts::Options options("gridwright", "Build and run a town's electric power network.");
  auto add = options.add_options();
  add("data-dir", "Where saves and preferences lie (default: ~/.local/share/gridwright)",
      cxxopts::value<std::string>(), "DIR");
  add("size", "The screen in pixels (default: 1280x720, or the display's with --fullscreen)",
      cxxopts::value<std::string>(), "WxH");
  add("fullscreen", "Fill the display");
  add("verbose", "Log in detail");
  add("version", "Show the version");
  add("help", "Show this help");
  const auto given = options.parse(argc, argv);
  // Comes before the help, so a stray word is an error even next to --help.
  if (!given.unmatched().empty()) {
    throw FatalError(fmt::format("unexpected argument \"{}\"", given.unmatched().front()));
  }
  if (given["help"].as<bool>()) {
    fmt::print("{}", options.help());
    return std::nullopt;
  }
  if (given["version"].as<bool>()) {
    fmt::print("Gridwright {}\n", GameVersion());
    return std::nullopt;
  }

  CommandLine line;
  // The default is worked out only when the option is absent, so --data-dir also works without
  // HOME.
  line.launch.dataDirectory =
      given.count("data-dir") != 0 ? given["data-dir"].as<std::string>() : DefaultDataDirectory();
  if (line.launch.dataDirectory.empty()) throw FatalError("--data-dir needs a directory");
  // Kept apart from the size itself, because in fullscreen the display's size replaces only a
  // default.
  line.isSizeGiven = given.count("size") != 0;
  if (line.isSizeGiven) line.launch.SetScreenSize(given["size"].as<std::string>());
  if (given["fullscreen"].as<bool>()) line.windowMode = WindowMode::Fullscreen;
  line.isVerbose = given["verbose"].as<bool>();
  return line;
}

}  // namespace gridwright
