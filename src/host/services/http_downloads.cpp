/*
 * Runs each download on its own thread, which shares a Transfer with the Handle that the caller
 * polls. The state is set last, after the body, so a caller who sees Done can take the body.
 */
#include "host/services/http_downloads.h"

namespace k40::sim {
namespace {

using Transfer = HttpDownloads::Transfer;

class Handle final : public Download {
 public:
  explicit Handle(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
  ~Handle() override { transfer_->abandoned = true; }

  State Poll() override { return transfer_->state; }
  std::string TakeBody() override { return Poll() == State::Done ? std::move(transfer_->body) : std::string(); }

 private:
  std::shared_ptr<Transfer> transfer_;
};

}  // namespace

HttpDownloads::~HttpDownloads() {
  // Destroying workers_ joins the threads, so all are told to give up first rather than each in
  // its turn.
  for (Worker& worker : workers_) worker.transfer->abandoned = true;
}

std::unique_ptr<Download> HttpDownloads::Start(const std::string& url, double timeout_seconds, std::size_t max_bytes) {
  const std::scoped_lock lock(lock_);
  // Erasing a worker joins its thread, so only those past their fetch are erased.
  workers_.remove_if([](const Worker& worker) { return worker.transfer->state != Download::State::Running; });
  const auto transfer = std::make_shared<Transfer>();
  transfer->max_bytes = max_bytes;
  workers_.push_back({transfer, std::jthread([=] {
                        const bool succeeded = FetchUrl(*transfer, url, timeout_seconds);
                        transfer->state = succeeded ? Download::State::Done : Download::State::Failed;
                      })});
  return std::make_unique<Handle>(transfer);
}

}  // namespace k40::sim
