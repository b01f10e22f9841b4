/*
 * Starts the body's thread on construction and joins it on destruction.
 */
#include "host/services/operating_system.h"

namespace k40::sim {

StackedThread::StackedThread(std::function<void()> body) : body_(std::move(body)) { Start(); }

StackedThread::~StackedThread() { Join(); }

}  // namespace k40::sim
