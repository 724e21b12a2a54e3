/*
 * Runs the background load of the remaining data and merges it into the library on the thread that
 * asks. Stage ticks only look whether it is ready, while a module load blocks until it is.
 */
#include "frame/later_data.h"

#include <chrono>
#include <exception>

#include "display/stage.h"

namespace lumora {

void LaterData::watch(Stage& stage) {
  watched_ = &stage;
  listener_ = stage.addEventListener(EventType::EnterFrame, [this](const Event&) { take(false); });
}

std::shared_ptr<LoadedModule> LaterData::load(const std::string& fileName, std::string& error) {
  try {
    take(true);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return modules_.load(fileName, error);
}

bool LaterData::take(bool wait) {
  if (failure_) std::rethrow_exception(failure_);
  if (loadRest_) {
    rest_ = std::async(std::launch::async, std::move(loadRest_));
    // A moved-from function has no certain state; null marks the load as started.
    loadRest_ = nullptr;
  }
  if (!rest_.valid()) return true;  // taken already
  if (!wait && rest_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  if (watched_ != nullptr) {
    watched_->removeEventListener(listener_);
    watched_ = nullptr;
  }
  try {
    library_.absorb(rest_.get());
  } catch (...) {
    // The future gives its result only once, so the error is kept for later calls to rethrow.
    failure_ = std::current_exception();  // the load's own error, every time it is asked
    throw;
  }
  return true;
}

}  // namespace lumora
