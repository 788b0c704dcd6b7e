#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "interface/minimap/mini_map_controller.h"
#include "platform/host/offscreen_host.h"
#include "support/full_town.h"
#include "support/scratch_directory.h"

namespace {

constexpr std::string_view usage =
    "usage: town_picture OUT.png [--map] [--frames N] [--size WxH] [--chains N]\n";

}  // namespace

// Saves the picture that the drawn-frame benchmarks time: the full town's most crowded spot, or
// with --map the large map at its farthest. --frames first runs and draws that many frames, which
// makes it a steady load to profile. --size draws at another screen size. --chains builds a town
// of so many chains instead, such as the one chain that the benchmarks set beside it.
int main(int argc, char** argv) try {
  using namespace gridwright;
  bool isMap = false;
  int frames = 0;
  int chains = FullTown::fullSize;
  std::string size = "1280x720";
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--map") {
      isMap = true;
    } else if (option == "--frames" && i + 1 < argc) {
      frames = std::stoi(argv[++i]);
    } else if (option == "--size" && i + 1 < argc) {
      size = argv[++i];
    } else if (option == "--chains" && i + 1 < argc) {
      chains = std::stoi(argv[++i]);
    } else {
      argc = 0;
    }
  }
  if (argc < 2) {
    std::fputs(usage.data(), stderr);
    return EXIT_FAILURE;
  }
  const ScratchDirectory directory;
  FullTown town(directory.path, Durability::SurvivesPowerCut, chains, size);
  FullTown::Show(town.Thickest());
  if (isMap) {
    town.player.Press("Open Map");
    town.player.Slide("Zoom", MiniMapController::farthestZoom);
  }
  OffscreenHost host;
  for (int frame = 0; frame < frames; ++frame) {
    town.NextFrame(host);
  }
  town.NextFrame();
  return host.Save(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "town_picture: %s\n", failure.what());
  return EXIT_FAILURE;
}
