#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/host.h"

namespace k40 {

// A transfer that runs in the background. Destroying it abandons it without waiting.
class Download {
 public:
  enum class State { Running, Done, Failed };

  virtual ~Download() = default;
  virtual State Poll() = 0;
  virtual std::string TakeBody() = 0;  // once it is Done
};

class Downloads {
 public:
  // Only http and https addresses are fetched, also after a redirection. An error status, the time-out and a body
  // beyond `max_bytes` all end as Failed.
  virtual std::unique_ptr<Download> Start(const std::string& url, double timeout_seconds, std::size_t max_bytes) = 0;

 protected:
  ~Downloads() = default;
};

}  // namespace k40
