/*
 * Checks how wave files are decoded and how a SoundChannel starts, replaces and ends sounds. Tests
 * of decoding build a wave in memory, write it to the fixture's folder and load it back; tests of
 * playing drive a channel, then ask the simulator's sound desk what is sounding or has been
 * played. The decks differ: the channel and file tests start the host alone, while the paused test
 * starts the full deck and presses keys.
 */
#include "support/sound_channel.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "fixture/flight_deck.h"
#include "fixture/folders.h"
#include "support/files.h"
#include "support/text.h"

namespace k40 {
namespace {

using testing::ElementsAre;

// Lowest byte first, as a wave header stores its numbers: 22050 is 0x5622 and gives 0x22, 0x56.
// The count must not pass 4, since a shift by 32 bits or more is undefined.
std::string Bytes(std::uint32_t value, int count) {
  std::string bytes;
  for (int byte = 0; byte < count; ++byte) bytes += static_cast<char>(value >> 8 * byte);
  return bytes;
}

// The size that the header claims and the bytes that follow are given apart, so that they can
// disagree. The dots fill fields that these tests leave meaningless. They also keep the offsets
// right: channels at 22, rate at 24, bits at 34, "data" at 36 and the samples from 44.
std::string Wave(int channels, int rate, int bits, std::uint32_t claimed_bytes, int bytes) {
  return "RIFF....WAVEfmt ......" + Bytes(channels, 2) + Bytes(rate, 4) + "......" + Bytes(bits, 2) + "data" +
         Bytes(claimed_bytes, 4) + std::string(bytes, 'x');
}

class SoundFiles : public FlightDeck {
 protected:
  void SetUp() override { StartHostOnly(); }

  // Each call overwrites the same file, so the tests rely on LoadWaveBuffer reading it anew each
  // time.
  std::shared_ptr<const SoundClip> Load(const std::string& contents) {
    PutFile("test.wav", contents);
    return LoadWaveBuffer(PathOf("test.wav"));
  }

  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const auto& sound : simulator().sound.Playing()) names.push_back(sound.name);
    return names;
  }
};

// Searches only .cpp files, so a name that stands in a header alone is missed. A file that cannot
// be read adds no names.
std::set<std::string> SoundsNamedIn(const std::string& folder) {
  const std::regex quoted_name(R"re("([^"]+\.wav)")re");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp") continue;
    for (const std::string& line : ReadLines(entry.path().string(), kMegabyte).value_or(std::vector<std::string>{})) {
      if (!Contains(line, ".wav")) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), quoted_name), end; match != end; ++match) {
        // The source text spells a backslash as two; the path needs one.
        names.insert(ReplaceAll(match->str(1), "\\\\", "\\"));
      }
    }
  }
  return names;
}

TEST_F(SoundFiles, EverySoundThatTheCodeNamesLoadsAndIsAudible) {
  const std::set<std::string> names = SoundsNamedIn(test::SourceFolder() + "/src");
  // Guards against a search that finds little or nothing, with which the loop below would pass
  // unchecked.
  EXPECT_GT(names.size(), 140u);
  for (const std::string& name : names) {
    auto clip = LoadWaveBuffer(SoundPath(name));
    if (!clip) clip = LoadWaveBuffer(SoundPath("TCAS\\" + name));
    ASSERT_TRUE(clip) << name;
    bool audible = false;
    // Odd offsets hold the high bytes of 16-bit samples. A high byte of 0x00 or 0xFF means a value
    // from -256 to 255, too faint to count, so one sample beyond that range is enough.
    for (std::size_t high = 1; high < clip->samples.size(); high += 2) {
      audible |= clip->samples[high] != 0x00 && clip->samples[high] != 0xFF;
    }
    EXPECT_TRUE(audible) << name;
  }
}

TEST_F(SoundFiles, AHeaderIsNotTrusted) {
  const auto stereo = Load(Wave(2, 22050, 8, 6, 10));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(std::tuple(stereo->channels, stereo->sample_rate, stereo->bits_per_sample, stereo->samples.size()),
            std::tuple(2, 22050, 8, 6u));

  // Eleven bytes hold two whole frames of four bytes, two channels of 16 bits each; the last three
  // bytes are dropped.
  const auto cut_short = Load(Wave(2, 8000, 16, 0xFFFFFFFF, 11));
  ASSERT_TRUE(cut_short);
  EXPECT_EQ(cut_short->samples.size(), 8u);

  const std::string good = Wave(1, 8000, 16, 4, 4);
  // The rate of -1 becomes 0xFFFFFFFF in the header. Cutting at 43 loses the last byte of the
  // 44-byte header.
  for (const std::string& bad : {Wave(0, 8000, 16, 4, 4), Wave(1, 0, 16, 4, 4), Wave(1, -1, 16, 4, 4),
                                 Wave(1, 8000, 4, 4, 4), good.substr(0, 43), ReplaceAll(good, "data", "LIST")}) {
    EXPECT_FALSE(Load(bad));
  }
}

TEST_F(SoundFiles, AReplacedLoopEndsButAOneShotRingsOut) {
  for (const char* file : {"loop.wav", "a.wav", "b.wav"}) PutFile(file, Wave(1, 8000, 8, 8000, 8000));
  SoundChannel channel;
  channel.Play("\\loop.wav", kFullVolume, Playback::Loop);
  channel.Play("\\a.wav", kFullVolume);
  channel.Play("\\b.wav", kFullVolume);
  EXPECT_THAT(Playing(), ElementsAre("a.wav", "b.wav"));
  // Stop ends b.wav, which the channel still holds, but not a.wav, which was let go when b.wav
  // replaced it. Release, below, silences both kinds.
  channel.Stop();
  EXPECT_THAT(Playing(), ElementsAre("a.wav"));
  channel.Play("\\missing.wav", kFullVolume);
  EXPECT_FALSE(channel.HoldsSound());

  RemoveFile(PathOf("b.wav"));
  channel.Play("\\b.wav", kFullVolume);
  EXPECT_THAT(Playing(), ElementsAre("a.wav", "b.wav")) << "a file is read only once";
  channel.Release();
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(SoundFiles, AFileThatFailedIsNotReadAgain) {
  PutFile("zeros.wav", std::string(4096, '\0'));
  SoundChannel channel;
  for (const std::string sound : {"missing.wav", "zeros.wav"}) {
    channel.Play("\\" + sound, kFullVolume);
    EXPECT_FALSE(channel.HoldsSound());
    // A good file now stands under the failed name, so only a remembered failure can keep the
    // channel empty.
    PutFile(sound, Wave(1, 8000, 8, 8000, 8000));
    channel.Play("\\" + sound, kFullVolume);
    EXPECT_FALSE(channel.HoldsSound()) << sound << " was read again";
  }
}

TEST_F(SoundFiles, ASoundReadAheadIsHeardOnlyWhenPlayed) {
  const std::string wave = Wave(1, 8000, 8, 8000, 8000);
  PutFile("ready.wav", wave);
  SoundChannel channel;
  channel.ReadAhead("\\ready.wav");
  channel.ReadAhead("\\late.wav");
  EXPECT_THAT(simulator().sound.Played(), ElementsAre());

  // The files swap places: ready.wav can now come only from memory, and late.wav only from a
  // second try at the disk.
  RemoveFile(PathOf("ready.wav"));
  PutFile("late.wav", wave);
  channel.Play("\\ready.wav", kFullVolume, Playback::Loop);
  channel.Play("\\late.wav", kFullVolume);
  EXPECT_THAT(simulator().sound.Played(), ElementsAre("ready.wav", "late.wav"))
      << "what was read ahead needs no file, and what could not be read is tried again";
}

TEST_F(SoundFiles, OnlyTheNewestOneShotsRingOut) {
  for (const char* file : {"a.wav", "b.wav"}) PutFile(file, Wave(1, 8000, 8, 8000, 8000));
  SoundChannel channel;
  // No frame runs here, so the clock stands and no sound ever ends by itself.
  for (int played = 0; played < 30; ++played) channel.Play(played < 22 ? "\\a.wav" : "\\b.wav", kFullVolume);
  // Of 22 plays of a.wav and then 8 of b.wav, nine sounds are left: the one held and the eight
  // newest let go.
  EXPECT_THAT(Playing(), ElementsAre("a.wav", "b.wav", "b.wav", "b.wav", "b.wav", "b.wav", "b.wav", "b.wav", "b.wav"));
}

class PausedDeck : public FlightDeck {
 protected:
  void SetUp() override { Start(); }

  int Ringing(std::string_view name) {
    return static_cast<int>(std::ranges::count(simulator().sound.Playing(), name, &sim::SoundDesk::Sounding::name));
  }
};

TEST_F(PausedDeck, KeysPressedWhileThePauseStopsTheClockKeepOnlyAFewClicksRinging) {
  Set("sim.paused", 1);
  simulator().sound.ClearRecord();
  for (int press = 0; press < 200; ++press) Cdu("1L");
  // The record counts each start, even of sounds since cut off, whereas the count below takes only
  // those still sounding.
  EXPECT_EQ(std::ranges::count(simulator().sound.Played(), "ZXK40 Cursor Click.wav"), 200);
  EXPECT_EQ(Ringing("ZXK40 Cursor Click.wav"), 9);

  Set("sim.paused", 0);
  Frames(36);
  EXPECT_EQ(Ringing("ZXK40 Cursor Click.wav"), 0);
}

}  // namespace
}  // namespace k40
