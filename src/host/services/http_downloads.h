#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "platform/downloads.h"

namespace k40::sim {

class HttpDownloads final : public Downloads {
 public:
  ~HttpDownloads();

  std::unique_ptr<Download> Start(const std::string& url, double timeout_seconds, std::size_t max_bytes) override;

  struct Transfer {
    std::size_t max_bytes = 0;
    std::string body;
    std::atomic<Download::State> state = Download::State::Running;
    std::atomic<bool> abandoned = false;
  };

 private:
  struct Worker {
    std::shared_ptr<Transfer> transfer;
    std::jthread thread;
  };

  std::mutex lock_;
  std::list<Worker> workers_;
};

// Fetches the body of an http or https address into the transfer, following redirections, within the time and the
// transfer's size. It gives up soon after the transfer is abandoned. The system's own way of downloading does it.
bool FetchUrl(HttpDownloads::Transfer& transfer, const std::string& url, double timeout_seconds);

}  // namespace k40::sim
