#include "support/opened_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/files.h"
#include "support/native_path.h"

namespace k40 {
namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("k40-opened-" + std::to_string(Random()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  static unsigned Random() {
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  fs::path path_;
};

void Put(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string TextOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

#ifndef _WIN32
// A pipe, with a reader that holds it open, or none. What comes through it is kept.
class Pipe {
 public:
  Pipe(const fs::path& path, bool with_reader) : path_(path) {
    mkfifo(path.c_str(), 0600);
    if (with_reader) reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  ~Pipe() {
    if (reader_ >= 0) close(reader_);
  }
  // Bytes that a writer put in.
  std::string Received() {
    std::string got;
    char block[256];
    for (ssize_t bytes = 0; reader_ >= 0 && (bytes = read(reader_, block, sizeof block)) > 0;) got.append(block, bytes);
    return got;
  }
  bool StillThere() const {
    std::error_code error;
    return fs::is_fifo(fs::symlink_status(path_, error));
  }

 private:
  fs::path path_;
  int reader_ = -1;
};

// A save in the draft's place finds what is not its own: a pipe, with a reader or without, or a link to another file.
// It is refused there and then, writes nothing, and leaves all as it was.
TEST(SaveFile, LeavesWhatStandsInItsDraftsPlaceAsItIs) {
  for (const bool with_reader : {true, false}) {
    const Folder folder;
    Put(folder / "ours.cfg", "old\n");
    Pipe pipe(folder / "ours.cfg.new", with_reader);
    std::atomic<bool> saved = false;
    // Before the open was made without waiting, a save waited here for ever on a pipe without a reader; this lets
    // such a save go on after a while, to fail below.
    std::thread rescue([&] {
      for (int wait = 0; wait < 200 && !saved; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (saved) return;
      const int late_reader = open((folder / "ours.cfg.new").c_str(), O_RDONLY | O_NONBLOCK);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      close(late_reader);
    });
    const FileOutcome outcome = SaveStoredText(PathText(folder / "ours.cfg"), "new\n", kMegabyte);
    saved = true;
    rescue.join();
    EXPECT_FALSE(outcome.done) << with_reader;
    EXPECT_EQ(TextOf(folder / "ours.cfg"), "old\n") << with_reader;
    EXPECT_TRUE(pipe.StillThere()) << with_reader;
    EXPECT_EQ(pipe.Received(), "") << with_reader;
  }

  const Folder folder;
  Put(folder / "ours.cfg", "old\n");
  Put(folder / "theirs.cfg", "theirs\n");
  fs::create_symlink("theirs.cfg", folder / "ours.cfg.new");
  EXPECT_FALSE(SaveFile(PathText(folder / "ours.cfg"), "new\n"));
  EXPECT_EQ(TextOf(folder / "ours.cfg"), "old\n");
  EXPECT_EQ(TextOf(folder / "theirs.cfg"), "theirs\n");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "ours.cfg.new")));
}
#endif

// Whatever the name leads to once opened is what counts, however it looked before: anything but a plain file comes
// back refused at once, and a pipe gets nothing.
TEST(OpenedFile, RefusesAtOnceWhatIsNoPlainFile) {
  const Folder folder;
  const struct {
    const char* what;
    OpenedFile (*open)(const fs::path&);
  } opens[] = {{"read", OpenedFile::ToRead}, {"append", OpenedFile::ToAppend}, {"draft", OpenedFile::Draft}};
  for (const auto& [what, open] : opens) {
#ifdef _WIN32
    // A device's name leads to the device in any folder; the console may not be there to open at all.
    for (const char* device : {"NUL", "CON"}) EXPECT_FALSE(open(folder / device).IsOpen()) << what << " " << device;
    EXPECT_EQ(open(folder / "NUL").Fault(), FileFault::NotAFile) << what;
#else
    for (const bool with_reader : {true, false}) {
      Pipe pipe(folder / "pipe", with_reader);
      OpenedFile opened = open(folder / "pipe");
      EXPECT_FALSE(opened.IsOpen()) << what << with_reader;
      EXPECT_EQ(opened.Fault(), FileFault::NotAFile) << what << with_reader;
      EXPECT_FALSE(opened.Write("into the pipe"));
      EXPECT_EQ(pipe.Received(), "") << what;
      fs::remove(folder / "pipe");
    }
    fs::create_symlink("/dev/null", folder / "device");
    EXPECT_FALSE(open(folder / "device").IsOpen()) << what;
    fs::remove(folder / "device");
#endif
    fs::create_directory(folder / "folder");
    EXPECT_FALSE(open(folder / "folder").IsOpen()) << what;
  }
}

#ifdef _WIN32
// Where a device's name leads to the device, a read or a save by that name is refused for what it is.
TEST(SaveFile, ADevicesNameIsNoFile) {
  const Folder folder;
  EXPECT_NE(ReadStoredText(PathText(folder / "NUL"), kMegabyte, {}).fault, FileFault::None);
  EXPECT_FALSE(SaveFile(PathText(folder / "NUL"), "text\n"));
  EXPECT_FALSE(AppendToFile(PathText(folder / "NUL"), "text\n"));
}
#endif

// A reader and a log go through a link to the file that it names; a draft never does.
TEST(OpenedFile, OnlyADraftRefusesALink) {
  const Folder folder;
  Put(folder / "file", "text\n");
  std::error_code error;
  fs::create_symlink("file", folder / "link", error);
  if (error) GTEST_SKIP() << "no links here: " << error.message();
  EXPECT_EQ(OpenedFile::ToRead(folder / "link").ReadAt(0, 100), "text\n");
  OpenedFile log = OpenedFile::ToAppend(folder / "link");
  EXPECT_TRUE(log.Write("more\n") && log.Close());
  EXPECT_EQ(TextOf(folder / "file"), "text\nmore\n");
  EXPECT_FALSE(OpenedFile::Draft(folder / "link").IsOpen());
  EXPECT_EQ(TextOf(folder / "file"), "text\nmore\n");
}

}  // namespace
}  // namespace k40
