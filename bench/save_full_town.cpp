#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/full_town.h"

// Leaves the full town in a new data directory, to be played or measured in the real game.
int main(int argc, char** argv) try {
  if (argc != 2 || std::filesystem::exists(argv[1])) {
    std::fputs("usage: save_full_town NEW_DIRECTORY\n", stderr);
    return EXIT_FAILURE;
  }
  const gridwright::FullTown town(argv[1], gridwright::Durability::SurvivesKill);
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "save_full_town: %s\n", failure.what());
  return EXIT_FAILURE;
}
