/*
 * Gives the fuzz targets one simulator per process, built on first use and kept until exit.
 * TheScratch owns it with its root folder and download service, and the public functions all work
 * on that instance. Files and the download body therefore carry over from one input to the next
 * until they are replaced.
 */
#include "scratch_root.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/root_folder.h"
#include "host/simulator.h"
#include "platform/downloads.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::fuzz {
namespace {

namespace fs = std::filesystem;

class Answer final : public Download {
 public:
  Answer(std::string body, std::size_t max_bytes) : body_(std::move(body)), max_bytes_(max_bytes) {}
  // The limit is inclusive: with a limit of 10, a body of 10 bytes is Done and one of 11 has
  // Failed.
  State Poll() override { return body_.size() <= max_bytes_ ? State::Done : State::Failed; }
  std::string TakeBody() override { return std::move(body_); }

 private:
  std::string body_;
  std::size_t max_bytes_;
};

class AnsweringDownloads final : public Downloads {
 public:
  std::unique_ptr<Download> Start(const std::string&, double, std::size_t max_bytes) override {
    // Each download gets its own copy, so a later change of body does not reach one already
    // started.
    return std::make_unique<Answer>(body, max_bytes);
  }
  std::string body;
};

struct Scratch {
  Scratch() : root(K40_SAMPLE_ROOT) {
    setenv("K40_SHARED_PREFIX", Format("fuzz%d_", getpid()).c_str(), 1);
    simulator = std::make_unique<sim::Simulator>(sim::Options{.root = root.path()});
    simulator->services.downloads = &downloads;
  }

  // Destroyed in reverse order, so the simulator goes first, while the downloads it points to and
  // its root still exist.
  sim::ScratchRoot root;
  AnsweringDownloads downloads;
  std::unique_ptr<sim::Simulator> simulator;
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

const Host& ScratchHost() {
  host = &TheScratch().simulator->services;
  return *host;
}

void AnswerDownloads(std::string_view body) { TheScratch().downloads.body = body; }

std::string ScratchPath(std::string_view relative) {
  return RealPath(TheScratch().root.path() + "/" + std::string(relative));
}

void PutFile(std::string_view relative, std::string_view text) {
  const fs::path path = ScratchPath(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void PutFile(std::string_view relative, std::span<const std::uint8_t> bytes) {
  PutFile(relative, AsText(bytes.data(), bytes.size()));
}

}  // namespace k40::fuzz
