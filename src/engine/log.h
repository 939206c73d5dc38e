#pragma once
// Logging over spdlog. The last lines are kept in a ring for the in-game log viewer,
// and listeners (the developer console, analytics of errors) get each line as it comes.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace ashvale::engine {

enum class LogType { Error, Warning, Info };

struct LogLine {
    LogType type;
    std::string message;
    std::string stackText;  // empty unless the line came from an exception
};

class Log {
public:
    using Listener = std::function<void(const LogLine&)>;

    static void Error(std::string_view message, std::string_view stackText = {});
    static void Warning(std::string_view message);
    static void Info(std::string_view message);

    template <typename... A>
    static void Errorf(spdlog::format_string_t<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warningf(spdlog::format_string_t<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Infof(spdlog::format_string_t<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }

    // The most recent lines, oldest first.
    static const std::deque<LogLine>& Recent();
    static void SetCapacity(std::size_t lines);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lowers console output (tests keep the ring but silence stdout when asked).
    static void SetConsoleLevel(spdlog::level::level_enum level);

    static void Reset();
};

}  // namespace ashvale::engine
