#pragma once
// Formatted logging: the bodies of Log::Errorf, Log::Warningf and Log::Infof. Only the files
// that format a line include this header, because it brings fmt's core; a file that logs a
// ready string includes engine/log_base.h alone, so an edit here rebuilds few objects.
#include <fmt/core.h>

#include <type_traits>
#include <utility>

#include "engine/log_base.h"

namespace ashvale::engine {

// fmt's checked format string under a name log_base.h can declare without fmt. The
// constructor runs fmt's compile-time check of the text against the arguments.
template <typename... A>
struct LogFormat {
    template <typename S,
              typename = std::enable_if_t<std::is_convertible_v<const S&, fmt::string_view>>>
    FMT_CONSTEVAL LogFormat(const S& s) : text(s) {}  // NOLINT: converts like fmt's own
    fmt::format_string<A...> text;
};

template <typename... A>
void Log::Errorf(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Error(fmt::format(f.text, std::forward<A>(a)...));
}
template <typename... A>
void Log::Warningf(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Warning(fmt::format(f.text, std::forward<A>(a)...));
}
template <typename... A>
void Log::Infof(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Info(fmt::format(f.text, std::forward<A>(a)...));
}

}  // namespace ashvale::engine
