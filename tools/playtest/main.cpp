/*
 * Runs one named scenario from the command line and reports the resulting world as JSON. Play
 * turns the options into a PlayerSetup, plays the scenario, and lets a log listener decide whether
 * the run failed. Exit status 0 means success or requested help, 1 a failure, and 2 that no
 * scenario was given.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cxxopts.hpp>

#include "platform/core/log.h"
#include "playtest/rules/referee.h"
#include "playtest/scenarios/scenarios.h"
#include "playtest/world_report.h"

namespace gridwright {
namespace {

cxxopts::Options CommandLine() {
  std::string names;
  for (const Scenario& scenario : Scenarios()) names += fmt::format(" {}", scenario.name);
  cxxopts::Options options("playtest", "Plays Gridwright without a window. Scenarios:" + names);
  auto add = options.add_options();
  add("scenario", "What to play", cxxopts::value<std::string>());
  add("data-dir", "Play on the town in DIR", cxxopts::value<std::string>()->default_value(""),
      "DIR");
  // Has no default, so that Play can tell whether it was given and otherwise use the scenario's
  // own length.
  add("seconds", "Game time to play for", cxxopts::value<double>(), "N");
  add("seed", "Equal seeds give equal runs", cxxopts::value<std::uint64_t>()->default_value("1"),
      "N");
  add("size", "Screen size", cxxopts::value<std::string>()->default_value("1280x720"), "WxH");
  add("shots", "Save pictures in DIR", cxxopts::value<std::string>()->default_value(""), "DIR");
  add("verbose", "Log every step");
  add("help", "Show this help");
  options.parse_positional("scenario");
  options.positional_help("SCENARIO");
  return options;
}

PlayerSetup SetupFrom(const cxxopts::ParseResult& given, const Scenario& scenario) {
  PlayerSetup setup{.entry = scenario.entry, .lessons = scenario.lessons};
  setup.launch.dataDirectory = given["data-dir"].as<std::string>();
  setup.launch.seed = given["seed"].as<std::uint64_t>();
  setup.launch.SetScreenSize(given["size"].as<std::string>());
  setup.shotsDirectory = given["shots"].as<std::string>();
  setup.referee = std::make_shared<Referee>();
  return setup;
}

int Play(int argc, char** argv) {
  cxxopts::Options options = CommandLine();
  const cxxopts::ParseResult given = options.parse(argc, argv);
  if (given.count("help") != 0 || given.count("scenario") == 0) {
    fmt::print("{}", options.help());
    return given.count("help") != 0 ? 0 : 2;
  }
  if (given.count("verbose") != 0) SetLogLevel(LogLevel::Debug);
  const auto name = given["scenario"].as<std::string>();
  const auto scenario = std::ranges::find(Scenarios(), name, &Scenario::name);
  // Thrown before a player exists, so it goes to main and no world is reported.
  if (scenario == Scenarios().end()) throw PlayError("there is no scenario named " + name);

  bool failed = false;
  // An error in the log fails the run even if the scenario plays to its end. The listener is set
  // up before the player, so errors while the game starts count as well.
  const LogListener listener(
      [&](LogLevel level, std::string_view) { failed = failed || level == LogLevel::Error; });
  // Declared outside the try block, because the picture and the report after a failure still need
  // it.
  Player player(SetupFrom(given, *scenario));
  try {
    const bool isTimed = given.count("seconds") != 0;
    scenario->play(player, isTimed ? given["seconds"].as<double>() : scenario->defaultSeconds);
  } catch (const PlayError& failure) {
    // Logging at error level is also what marks the run as failed. Exceptions other than PlayError
    // pass on to main, without a report.
    LogError("at {:.1f} s: {}", player.SecondsPlayed(), failure.what());
    player.Picture("failure");
  }
  fmt::print("{}\n", WorldAsJson(player.SecondsPlayed()));
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) {
  try {
    return gridwright::Play(argc, argv);
  } catch (const std::exception& failure) {
    // Goes to stderr, which keeps stdout for the report.
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
  }
}
