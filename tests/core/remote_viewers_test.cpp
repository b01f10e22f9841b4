#include "common/remote_viewers.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>

#include "cdu/state.h"
#include "common/flight_data.h"
#include "controls/actions/external_input.h"
#include "core/state.h"
#include "fixture/flight_deck.h"
#include "fixture/pixels.h"

namespace k40::deck {
namespace {

// Runs a viewer in a process of its own, and tells whether it was content. Windows has no fork, and there a viewer
// in the same process opens the same named mappings as one in another would.
bool AsViewer(const std::function<bool(SharedMemory&)>& viewer) {
#ifdef _WIN32
  sim::SystemSharedMemory memory;
  return viewer(memory);
#else
  const pid_t child = fork();
  if (child == 0) {
    sim::SystemSharedMemory memory;
    _exit(viewer(memory) ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
#endif
}

bool ViewerSends(const std::array<std::int32_t, 5>& input) {
  return AsViewer([&](SharedMemory& memory) {
    std::memcpy(memory.OpenBlock("Global\\ZXK40_CDU_EVENTDATA", 20)->Bytes().data(), input.data(), 20);
    memory.OpenEvent("Global\\ZXK40_CDU_INPUTCHANGED_EVENT")->Signal();
    return true;
  });
}

bool ViewerIsSignalled(std::string_view event) {
  return AsViewer([&](SharedMemory& memory) { return memory.OpenEvent(event)->Take(); });
}

using RemoteViewer = FlightDeck;

TEST_F(RemoteViewer, ReceivesBothPictures) {
  K40_NEEDS_PIXELS();  // a picture is sent only once it is copied out
  Start();
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"));
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT"));
  EXPECT_TRUE(AsViewer([](SharedMemory& memory) {
    const auto block = memory.OpenBlock("Global\\ZXK40_CDU_CONTENTS", 662000);
    const auto [darkest, brightest] = std::ranges::minmax(block->Bytes());
    return darkest < brightest;
  }));
}

TEST_F(RemoteViewer, GetsFivePicturesASecondAndOneOnRequest) {
  K40_NEEDS_PIXELS();  // a picture is sent only once it is copied out
  Start();
  const auto pictures_in = [this](int frame_count) {
    int pictures = 0;
    for (int frame = 0; frame < frame_count; ++frame) {
      Frames(1);
      pictures += ViewerIsSignalled("Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT");
    }
    return pictures;
  };
  pictures_in(1);
  EXPECT_EQ(pictures_in(18), 5);
  frames.display_frame_slot = 0;
  remote_viewers.efb_remote_refresh = true;
  EXPECT_EQ(pictures_in(3), 1);
}

TEST_F(RemoteViewer, TypesOnEitherCdu) {
  Start();
  for (const auto& block : {std::array{0, 0, 20, 0, 0}, std::array{1, 0, 47, 0, 0}}) {
    ASSERT_TRUE(ViewerSends(block));
    const std::optional<CduEventData> input = TakeRemoteInput();
    ASSERT_TRUE(input);
    ProcessExternalInput(*input);
    EXPECT_FALSE(TakeRemoteInput()) << "one block for each signal";
  }
  EXPECT_EQ(cdus[Side::Capt].scratchpad, "A");
  EXPECT_EQ(cdus[Side::Fo].scratchpad_message, "DELETE");
}

// What a viewer built for another resolution, or one that opens an object with O_TRUNC, does to it. A Windows mapping
// keeps its size.
#ifndef _WIN32
bool ViewerResizes(std::string_view object, off_t bytes) {
  const std::string name = std::string("/").append(std::getenv("K40_SHARED_PREFIX")).append(object);
  const int file = shm_open(name.c_str(), O_RDWR, 0);
  const bool resized = file >= 0 && ftruncate(file, bytes) == 0;
  if (file >= 0) close(file);
  return resized;
}

TEST_F(RemoteViewer, OutlivesAViewerThatCutsItsObjectsShort) {
  Start();
  const struct {
    const char* object;
    off_t bytes;
  } objects[] = {
      {"ZXK40_CDU_EVENTDATA", 20},         {"ZXK40_CDU_CONTENTS", 662000},       {"ZXK40_EFB_CONTENTS", 426300},
      {"ZXK40_CDU_INPUTCHANGED_EVENT", 4}, {"ZXK40_CDU_OUTPUTCHANGED_EVENT", 4},
  };
  for (const auto& [object, bytes] : objects) {
    ASSERT_TRUE(ViewerSends({0, 0, 20, 0, 0}));
    ASSERT_TRUE(ViewerResizes(object, 0)) << object;
    Frames(36);
    ASSERT_TRUE(ViewerResizes(object, bytes));
  }

  // Served as before once every object has its size back.
  for (const char* event : {"Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT", "Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT"}) {
    ViewerIsSignalled(event);
  }
  Frames(18);
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"));
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT"));
  ASSERT_TRUE(ViewerSends({0, 0, 21, 0, 0}));
  EXPECT_TRUE(TakeRemoteInput());
}
// Like a named mapping, an object that a viewer made beforehand keeps the length it was made with, and viewers know a
// picture's layout by that length alone: so no picture of another size goes into it. One that its maker has given no
// length yet gets the picture's.
TEST_F(RemoteViewer, AnObjectMadeBeforehandKeepsItsLengthAndGetsOnlyPicturesOfIt) {
  K40_NEEDS_PIXELS();  // a picture is sent only once it is copied out
  const std::string name = std::string("/").append(std::getenv("K40_SHARED_PREFIX")).append("ZXK40_CDU_CONTENTS");
  const struct {
    off_t made;
    off_t kept;
    bool pictures;
  } cases[] = {{2648000, 2648000, false}, {0, 662000, true}};
  for (const auto& [made, kept, pictures] : cases) {
    const int viewer = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    ASSERT_GE(viewer, 0);
    ASSERT_EQ(ftruncate(viewer, made), 0);
    Start();
    Frames(18);
    struct stat status {};
    ASSERT_EQ(fstat(viewer, &status), 0);
    EXPECT_EQ(status.st_size, kept) << made;
    EXPECT_EQ(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"), pictures) << made;
    std::vector<char> bytes(static_cast<std::size_t>(kept));
    ASSERT_EQ(pread(viewer, bytes.data(), bytes.size(), 0), kept);
    EXPECT_EQ(std::ranges::count(bytes, 0) != kept, pictures) << made;
    close(viewer);
    shm_unlink(name.c_str());
  }
}
#endif

TEST_F(RemoteViewer, GetsNothingWhenSwitchedOff) {
  Configure("RemoteCdu=0");
  Start();
  EXPECT_FALSE(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"));
}

// The aircraft's high-resolution panel draws the displays at twice their width and height, and asks for pictures of
// that size, unless the configuration keeps the blocks small: then the pictures fit no block, and none is sent.
class HighResolutionPanel : public RemoteViewer {
 protected:
  void SetUp() override {
    PutFile("SimObjects/Airplanes/Veltrane K40/Aircraft.cfg",
            "[fltsim.0]\ntitle=Veltrane K40-8 Arvon\nsim=zxk40-8\nmodel=ge\npanel=hires\n");
  }
};

TEST_F(HighResolutionPanel, SendsLargePictures) {
  K40_NEEDS_PIXELS();  // a picture is sent only once it is copied out
  Start();
  ASSERT_TRUE(airframe.hires_textures);
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"));
  EXPECT_TRUE(ViewerIsSignalled("Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT"));
  for (const auto& [name, bytes] :
       {std::pair("Global\\ZXK40_CDU_CONTENTS", 2648000U), std::pair("Global\\ZXK40_EFB_CONTENTS", 1705200U)}) {
    EXPECT_TRUE(AsViewer([name, bytes](SharedMemory& memory) {
      const auto block = memory.OpenBlock(name, 1);
      const auto [darkest, brightest] = std::ranges::minmax(block->Bytes());
      return block->Bytes().size() == bytes && darkest < brightest;
    })) << name;
  }
}

TEST_F(HighResolutionPanel, SendsNoPictureWhenTheBlocksAreConfiguredSmall) {
  Configure("RemoteCduHires=0");
  Start();
  ASSERT_TRUE(airframe.hires_textures);
  EXPECT_FALSE(ViewerIsSignalled("Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT"));
  EXPECT_FALSE(ViewerIsSignalled("Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT"));
}

}  // namespace
}  // namespace k40::deck
