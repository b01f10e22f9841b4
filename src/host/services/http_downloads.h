#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "platform/downloads.h"

namespace k40::sim {

class HttpDownloads final : public Downloads {
 public:
  ~HttpDownloads();

  std::unique_ptr<Download> Start(const std::string& url, double timeout_seconds, std::size_t max_bytes) override;

  struct Transfer;

 private:
  struct Worker {
    std::shared_ptr<Transfer> transfer;
    std::jthread thread;
  };

  std::mutex lock_;
  std::list<Worker> workers_;
};

}  // namespace k40::sim
