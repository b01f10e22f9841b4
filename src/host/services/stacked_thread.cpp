#include "host/services/operating_system.h"

namespace k40::sim {

StackedThread::StackedThread(std::function<void(std::stop_token)> body) : body_(std::move(body)) { Start(); }

StackedThread::~StackedThread() {
  RequestStop();
  Join();
}

}  // namespace k40::sim
