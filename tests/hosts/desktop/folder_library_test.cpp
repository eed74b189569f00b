/*
 * Saves real pictures through the folder library into a scratch folder and reads the files back
 * with libpng. The fixture's save() queues one plain raster whose callbacks append to outcomes,
 * and pictureCount() demands that whatever stands in the folder is a complete picture, so a
 * leftover partial file fails a test as surely as a missing one. Tests that look at outcomes first
 * call finish() or deliverEvents().
 */
#include "hosts/desktop/folder_library.h"

#include <gmock/gmock.h>
#include <png.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "hosts/desktop/pictures_folder.h"
#include "support/scratch_folder.h"

namespace avatar {
namespace {

namespace fs = std::filesystem;

struct FolderLibraryTest : testing::Test {
  void save(FolderLibrary& library) {
    std::unique_ptr<Canvas> raster = library.makeRaster(640, 760);
    raster->clear({0, 0, 640, 760}, {10, 20, 30, 255});
    // Remembers the thread that called save() and checks that the outcome comes back on it, which
    // is why outcomes needs no lock. It serves directly as the callback that takes an error text,
    // and wrapped as the one for success.
    const auto report = [this, caller = std::this_thread::get_id()](const std::string& outcome) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      outcomes.push_back(outcome);
    };
    library.add(std::move(raster), {report, [report] { report("saved"); }});
  }

  // Counts the folder's files, each of which must be the whole picture.
  int pictureCount() const {
    int count = 0;
    for (const fs::path& file : fs::directory_iterator(folder)) {
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      std::vector<std::uint8_t> rgb(640 * 760 * 3);
      // The format is left as the file states it, so the size matches 640 * 760 * 3 = 1,459,200
      // bytes only for RGB without alpha.
      EXPECT_TRUE(png_image_begin_read_from_file(&image, file.c_str()) &&
                  PNG_IMAGE_SIZE(image) == rgb.size() &&
                  png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
          << file;
      // The last pixel is the one a cut-off file would lack.
      EXPECT_THAT(std::vector(rgb.end() - 3, rgb.end()), testing::ElementsAre(10, 20, 30));
      ++count;
    }
    return count;
  }

  // From now on a write past the first bytes of a file fails, or kills the process.
  static void limitFileSize(rlim_t bytes, bool kill) {
    // Ignoring the signal turns an oversized write into an ordinary error, while the handler ends
    // the process on the spot, with no destructor run.
    std::signal(SIGXFSZ, kill ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so a later call with RLIM_INFINITY can raise it again as far as
    // the hard limit.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ScratchFolder scratch;
  fs::path folder = scratch.path / "Pictures";
  std::vector<std::string> outcomes;
};

TEST_F(FolderLibraryTest, ABurstFromTwoAppsThatQuitAtOnceLosesNothing) {
  {
    // Nobody calls finish() here. All 100 pictures, 50 from each library, can be there only if
    // destruction waits for queued saves and the two never take the same file name.
    FolderLibrary first(folder);
    FolderLibrary second(folder);
    ASSERT_TRUE(first.canAdd());
    for (int tap = 0; tap < 100; ++tap) save(tap % 2 == 0 ? first : second);
  }
  EXPECT_EQ(pictureCount(), 100);
}

TEST_F(FolderLibraryTest, AFolderThatIsAFileOrVanishesFailsOnlyThatSave) {
  FolderLibrary library(folder);
  scratch.write("Pictures", "not a folder");
  EXPECT_FALSE(library.canAdd());
  // With the file gone nothing stands at the path. The next save is expected to fail, and the one
  // after canAdd() to succeed, in the same library.
  fs::remove(folder);
  save(library);
  library.finish();
  ASSERT_TRUE(library.canAdd());
  save(library);
  while (outcomes.size() < 2) library.deliverEvents();
  EXPECT_THAT(outcomes, testing::ElementsAre(testing::HasSubstr(folder.string()), "saved"));
  EXPECT_EQ(pictureCount(), 1);
}

TEST_F(FolderLibraryTest, AWriteThatFailsOrIsKilledHalfwayLeavesNoPicture) {
  FolderLibrary library(folder);
  ASSERT_TRUE(library.canAdd());
  const auto saveWithLimit = [&](rlim_t bytes, bool kill) {
    limitFileSize(bytes, kill);
    save(library);
    library.finish();
  };
  // The killed save runs in a child process, so its limit and outcomes don't reach this one, but
  // anything it left on disk would show in the final count.
  EXPECT_EXIT(saveWithLimit(100, true), testing::KilledBySignal(SIGKILL), "");
  saveWithLimit(100, false);
  saveWithLimit(RLIM_INFINITY, false);
  EXPECT_THAT(outcomes, testing::ElementsAre(testing::HasSubstr("cannot save"), "saved"));
  EXPECT_EQ(pictureCount(), 1);
}

TEST(PicturesFolder, IsTheUsersOwnOrElsePicturesAtHome) {
  const ScratchFolder home;
  setenv("HOME", home.path.c_str(), true);
  setenv("XDG_CONFIG_HOME", home.path.c_str(), true);
  unsetenv("XDG_PICTURES_DIR");
  // A commented-out setting falls back to Pictures at home, $HOME is expanded with the space kept,
  // and an absolute path is taken as it is.
  const std::pair<const char*, fs::path> cases[] = {
      {"#XDG_PICTURES_DIR=\"/no\"\nXDG_MUSIC_DIR=\"/no\"\n", home.path / "Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", home.path / "Meine Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
  };
  for (const auto& [settings, expected] : cases) {
    home.write("user-dirs.dirs", settings);
    EXPECT_EQ(picturesFolder(), expected);
  }
}

}  // namespace
}  // namespace avatar
