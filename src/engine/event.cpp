/*
 * Writes an exception message from a listener to the error log, prefixed "[Event]".
 */
#include "engine/event.h"

#include <string>

#include "engine/log_base.h"

namespace ashvale::engine::detail {

void LogListenerFailure(const char* message) {
    Log::Error(std::string("[Event] listener failed: ") + message);
}

}  // namespace ashvale::engine::detail
