#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <utility>

#include "fixture/flight_deck.h"
#include "fixture/pixels.h"
#include "host/gauges/image.h"
#include "host/services/operating_system.h"
#include "host/services/variable_store.h"
#include "platform/variables.h"
#include "support/files.h"
#include "support/text.h"

namespace k40 {
namespace {

using testing::ElementsAre;

TEST_F(FlightDeck, VoicesOverlapLoopAndEnd) {
  StartHostOnly();
  const auto second_of = [&](const char* name) {
    return host->sound->MakeVoice(
        std::make_shared<SoundClip>(SoundClip{name, 1, 8000, 16, std::vector<uint8_t>(16000)}));
  };
  const auto chime = second_of("chime.wav");
  const auto hum = second_of("hum.wav");
  chime->Play(false);
  hum->Play(true);
  Wait(0.9);
  EXPECT_TRUE(chime->IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(chime->IsPlaying());
  hum->SetVolume(-600);
  EXPECT_EQ(simulator().sound.Playing().at(0).volume, -600);
  hum->Stop();
  EXPECT_FALSE(hum->IsPlaying());
  EXPECT_THAT(simulator().sound.Played(), ElementsAre("chime.wav", "hum.wav"));
  EXPECT_EQ(host->sound->MakeVoice(std::make_shared<SoundClip>()), nullptr);
}

// Thousands of names, so that the table grows several times, with some given up again on the way.
TEST(VariableStore, KeepsEveryNameAnyCaseThroughGrowthAndRemoval) {
  sim::VariableStore store;
  constexpr int kNames = 5000;
  const auto name_of = [](int i) { return Format("zx_Test_%d", i); };
  for (int i = 0; i < kNames; ++i) store.Set(name_of(i), i);
  const std::string long_name(80, 'q');
  store.Set(long_name, -1);
  for (int i = 0; i < kNames; i += 3) store.Unregister(ToUpper(name_of(i)));
  for (int i = 0; i < kNames; ++i) {
    ASSERT_EQ(store.Exists(name_of(i)), i % 3 != 0) << i;
    if (i % 3 != 0) {
      ASSERT_EQ(store.Get(ToUpper(name_of(i))), i) << i;
    }
  }
  EXPECT_EQ(store.Get(std::string(80, 'Q')), -1);
  EXPECT_FALSE(store.Exists("zx_never_used"));
  EXPECT_EQ(store.Get("zx_never_used"), 0);
  EXPECT_TRUE(store.Exists("ZX_NEVER_USED"));
  const std::map<std::string, double> all = store.All();
  EXPECT_EQ(all.size(), kNames - (kNames + 2) / 3 + 2);
  EXPECT_EQ(all.at("zx_Test_4"), 4);  // spelt as first used
  EXPECT_EQ(all.at(long_name), -1);
}

// A module keeps the number that a host gave it for a name. With another host, or once the name was given up and
// its number with it, it asks again, and goes on reading what the name holds.
TEST(VariableStore, ANamedVariableReadsByItsNumberOnlyWhereThatNumberWasGiven) {
  sim::VariableStore first;
  sim::VariableStore second;
  for (int i = 0; i < 100; ++i) first.Set(Format("zx_filler_%d", i), i);  // the name's number differs in the two
  first.Set("ZX_TEST_SHARED", 7);
  second.Set("zx_test_shared", 3);
  Host services{.variables = &first};
  const Host* const module_host = std::exchange(host, &services);
  const NamedVariable shared = "zx_Test_Shared";

  EXPECT_EQ(shared.Read(), 7);
  shared.Write(8);
  EXPECT_EQ(first.Get("zx_test_shared"), 8);

  services.variables = &second;
  EXPECT_EQ(shared.Read(), 3);
  shared.Write(4);
  EXPECT_EQ(second.Get("zx_test_shared"), 4);
  EXPECT_EQ(first.Get("zx_test_shared"), 8);

  const VariableId before = second.Check("zx_test_shared");
  second.Unregister("zx_test_shared");
  double value = -1;
  EXPECT_FALSE(second.Read(before, value));
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(second.Exists("zx_test_shared"));
  EXPECT_EQ(shared.Read(), 0);
  EXPECT_TRUE(second.Exists("zx_test_shared"));
  second.Set("ZX_TEST_SHARED", 5);
  EXPECT_EQ(shared.Read(), 5);
  host = module_host;
}

TEST_F(FlightDeck, SharedObjectsAreForTheirOwnerOnlyAndEventsResetThemselves) {
  StartHostOnly();
  const auto mine = host->shared_memory->OpenEvent("Global\\PING");
  const auto theirs = host->shared_memory->OpenEvent("Global\\PING");
  theirs->Signal();
  theirs->Signal();
  EXPECT_TRUE(mine->Take());
  EXPECT_FALSE(mine->Take());

#ifdef _WIN32
  // Another program finds it under the name that the module asked for, in either namespace.
  const std::string name = Format("test%d_PING", sim::ProcessId());
  HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, false, ("Global\\" + name).c_str());
  if (!mapping) mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, false, ("Local\\" + name).c_str());
  ASSERT_NE(mapping, nullptr);
  auto* word = static_cast<std::uint32_t*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(std::uint32_t)));
  ASSERT_NE(word, nullptr);
  *word = 1;
  EXPECT_TRUE(mine->Take());
  UnmapViewOfFile(word);
  CloseHandle(mapping);
#else
  const std::string file = Format("/dev/shm/test%d_PING", getpid());
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600U);
  chmod(file.c_str(), 0666);
  EXPECT_EQ(host->shared_memory->OpenEvent("Global\\PING"), nullptr);
#endif
}

// As a named mapping that exists is opened at the size it was made with, so is an object made before at another size,
// whichever size is asked for; and it keeps that size. Windows tells a mapping's size only to the page.
TEST_F(FlightDeck, ABlockOnAnObjectMadeBeforeHasTheSizeItWasMadeWith) {
  StartHostOnly();
  constexpr std::size_t kPage = 4096;
  for (const auto& [made, asked] :
       {std::pair<std::size_t, std::size_t>(2648000, 662000), std::pair<std::size_t, std::size_t>(662000, 2648000)}) {
    const std::string name = Format("Global\\SIZED_%zu", made);
    const auto maker = host->shared_memory->OpenBlock(name, made);
    const auto later = host->shared_memory->OpenBlock(name, asked);
    ASSERT_TRUE(maker && later) << made;
    EXPECT_GE(later->Bytes().size(), made);
    EXPECT_LT(later->Bytes().size(), made + kPage);
    EXPECT_EQ(maker->Bytes().size(), made) << "the maker's block keeps its size";
    later->Bytes()[made - 1] = 9;
    EXPECT_EQ(maker->Bytes()[made - 1], 9) << "both are the one object";
  }
}

// A viewer may cut a POSIX object short at any moment, even while a picture is being written into it. A Windows
// mapping keeps its size.
#ifndef _WIN32
TEST_F(FlightDeck, ABlockCutShortByAViewerIsSetAsideUntilItHasItsSizeAgain) {
  StartHostOnly();
  constexpr std::size_t kBytes = 3 * 4096 + 100;
  const auto block = host->shared_memory->OpenBlock("Global\\CUT", kBytes);
  ASSERT_NE(block, nullptr);
  const int viewer = open(Format("/dev/shm/test%d_CUT", getpid()).c_str(), O_RDWR);
  ASSERT_GE(viewer, 0);
  const auto viewer_sees = [&](std::size_t at) {
    char seen = 0;
    return pread(viewer, &seen, 1, static_cast<off_t>(at)) == 1 ? seen : -1;
  };

  const std::span<std::uint8_t> taken_before = block->Bytes();
  ASSERT_EQ(ftruncate(viewer, kBytes - 1), 0);
  EXPECT_TRUE(block->Bytes().empty());
  for (const off_t cut : {0L, 4096L}) {
    ASSERT_EQ(ftruncate(viewer, cut), 0);
    EXPECT_TRUE(block->Bytes().empty()) << cut;
    std::ranges::fill(taken_before, 7);  // would be a bus error
    ASSERT_EQ(ftruncate(viewer, kBytes), 0);
    EXPECT_EQ(viewer_sees(kBytes - 1), 0) << "what went to a cut block reached no one";
    ASSERT_EQ(block->Bytes().size(), kBytes);
    std::ranges::fill(block->Bytes(), static_cast<std::uint8_t>(cut % 100 + 1));
    EXPECT_EQ(viewer_sees(0), cut % 100 + 1) << cut;
    EXPECT_EQ(viewer_sees(kBytes - 1), cut % 100 + 1) << cut;
  }

  const auto event = host->shared_memory->OpenEvent("Global\\CUT_EVENT");
  const int event_file = open(Format("/dev/shm/test%d_CUT_EVENT", getpid()).c_str(), O_RDWR);
  ASSERT_EQ(ftruncate(event_file, 0), 0);
  event->Signal();
  EXPECT_FALSE(event->Take());
  ASSERT_EQ(ftruncate(event_file, 4), 0);
  event->Signal();
  EXPECT_TRUE(event->Take());
  close(event_file);
  close(viewer);
}
#endif

#ifndef _WIN32
// Like a Windows named mapping, an object lives while anyone uses it, whoever made it; a viewer may remove one and make
// its own under the same name, and that one is the viewer's to remove.
TEST_F(FlightDeck, AnObjectIsRemovedByItsLastUserAndOnlyWhileItBearsItsName) {
  StartHostOnly();
  const auto object = [](const char* name) { return Format("/test%d_%s", getpid(), name); };
  const auto exists = [](const std::string& name) {
    const int file = shm_open(name.c_str(), O_RDONLY, 0);
    if (file >= 0) close(file);
    return file >= 0;
  };
  auto maker = host->shared_memory->OpenBlock("Global\\OURS", 100);
  auto other_user = host->shared_memory->OpenBlock("Global\\OURS", 100);
  auto replaced = host->shared_memory->OpenBlock("Global\\REPLACED", 100);
  ASSERT_TRUE(maker && other_user && replaced);
  maker.reset();
  ASSERT_TRUE(exists(object("OURS"))) << "the maker left first";
  other_user->Bytes()[99] = 42;
  {
    auto newcomer = host->shared_memory->OpenBlock("Global\\OURS", 100);
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->Bytes()[99], 42) << "a newcomer attaches to the object in use";
  }
  EXPECT_TRUE(exists(object("OURS")));
  other_user.reset();
  EXPECT_FALSE(exists(object("OURS"))) << "the last one out removes it";

  ASSERT_EQ(shm_unlink(object("REPLACED").c_str()), 0);
  const int viewers = shm_open(object("REPLACED").c_str(), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  ASSERT_GE(viewers, 0);
  replaced.reset();
  EXPECT_TRUE(exists(object("REPLACED"))) << "the viewer's own object stays";
  close(viewers);
  shm_unlink(object("REPLACED").c_str());
}
#endif

TEST_F(FlightDeck, PicturesDecodeOrAreRefused) {
  K40_NEEDS_PIXELS();
  StartHostOnly();
  ASSERT_TRUE(sim::Image({30, 20}).SavePng(PathOf("good.png")));
  PutFile("cut.png", FileText("good.png").substr(0, 45));
  EXPECT_EQ(host->pictures->Load(PathOf("good.png"))->PixelSize(), (Size{30, 20}));
  EXPECT_EQ(host->pictures->Load(PathOf("cut.png")), nullptr);
  EXPECT_EQ(host->pictures->Load(PathOf("none.png")), nullptr);
}

TEST_F(FlightDeck, FilesAreFoundInAnyCaseAndAFailedSaveKeepsTheOldOne) {
  StartHostOnly();
  ASSERT_TRUE(SaveFile(ProductPath("New\\b.RTE"), "one\r\n\ntwo"));
  ASSERT_TRUE(SaveFile(RootPath("\\VELTRANE\\zxk40\\new\\A.rte"), ""));
  EXPECT_THAT(ListFiles(ProductPath("NEW"), ".rte"), ElementsAre("A.rte", "b.RTE"));

  PutFile("Veltrane/ZXK40/New/b.RTE.new/in the way", "");
  EXPECT_FALSE(SaveFile(ProductPath("New\\B.rte"), "lost"));
  EXPECT_THAT(*ReadLines(ProductPath("new\\B.rte"), kMegabyte), ElementsAre("one", "", "two"));
  EXPECT_FALSE(ReadFile(ProductPath("New"), kMegabyte));

  for (const char* name : {"", "..", "../x", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
  EXPECT_TRUE(IsPlainFileName("COLD & DARK.PNL"));
}

}  // namespace
}  // namespace k40
