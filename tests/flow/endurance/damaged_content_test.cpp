#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/content.h"
#include "platform/core/errors.h"
#include "support/bare_launch.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

namespace fs = std::filesystem;

// The game's content, linked file by file into a folder of its own, which the game reads in its
// place while this lives.
class ContentCopy {
 public:
  ContentCopy() {
    const fs::path original = ContentPath("");
    for (const auto& entry : fs::recursive_directory_iterator(original)) {
      const fs::path copy = fs::path(folder.path) / fs::relative(entry.path(), original);
      if (entry.is_directory()) {
        fs::create_directory(copy);
      } else {
        fs::create_symlink(entry.path(), copy);
      }
    }
    setenv("GRIDWRIGHT_CONTENT", folder.path.c_str(), 1);
  }
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;
  ~ContentCopy() { unsetenv("GRIDWRIGHT_CONTENT"); }

  // Nothing takes the file's place when `bytes` is none.
  void Replace(const std::string& file, const std::optional<std::string>& bytes) const {
    const fs::path path = fs::path(folder.path) / file;
    fs::remove(path);
    if (bytes) std::ofstream(path, std::ios::binary) << *bytes;
  }

 private:
  TemporaryDirectory folder;
};

TEST(DamagedContent, ASoundThatCannotBePlayedStopsTheLaunchBeforeAnyTap) {
  const std::string tune = ReadContentFile("sounds/in_game.wav");
  const struct {
    const char* file;
    std::optional<std::string> bytes;
    const char* complaint;
  } damages[] = {
      {"sounds/click.wav", std::nullopt, "sounds/click.wav: cannot be read"},
      {"sounds/error.wav", "", "sounds/error.wav: it is not a WAVE clip"},
      {"sounds/in_game.wav", tune.substr(0, tune.size() / 2), "sounds/in_game.wav: it is cut"},
  };
  for (const auto& [file, bytes, complaint] : damages) {
    ContentCopy content;
    content.Replace(file, bytes);
    // The tests have no audio device.
    FakeDisk disk;
    EXPECT_THAT([&] { BareLaunch launch(disk); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace gridwright
