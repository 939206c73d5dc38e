/*
 * Joins the context and the exception text into one string for the error log.
 */
#include "engine/reactive/subject.h"

#include <string>

#include "engine/log_base.h"

namespace ashvale::engine::detail {

void LogObserverFailure(std::string_view context, const char* what) {
    Log::Error(std::string(context) + what);
}

}  // namespace ashvale::engine::detail
