#include <sys/stat.h>
#include <unistd.h>

#include "fixture/flight_deck.h"
#include "host/gauges/image.h"
#include "host/services/variable_store.h"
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

TEST_F(FlightDeck, SharedObjectsAreForTheirOwnerOnlyAndEventsResetThemselves) {
  StartHostOnly();
  const auto mine = host->shared_memory->OpenEvent("Global\\PING");
  const auto theirs = host->shared_memory->OpenEvent("Global\\PING");
  theirs->Signal();
  theirs->Signal();
  EXPECT_TRUE(mine->Take());
  EXPECT_FALSE(mine->Take());

  const std::string file = Format("/dev/shm/test%d_PING", getpid());
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600U);
  chmod(file.c_str(), 0666);
  EXPECT_EQ(host->shared_memory->OpenEvent("Global\\PING"), nullptr);
}

TEST_F(FlightDeck, PicturesDecodeOrAreRefused) {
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
  EXPECT_THAT(*ReadLines(ProductPath("new\\B.rte")), ElementsAre("one", "", "two"));
  EXPECT_FALSE(ReadFile(ProductPath("New")));

  for (const char* name : {"", "..", "../x", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
  EXPECT_TRUE(IsPlainFileName("COLD & DARK.PNL"));
}

}  // namespace
}  // namespace k40
