#pragma once
// Logging. The last lines are kept in a ring for the in-game log viewer, and listeners (the
// developer console, analytics of errors) get each line as it comes. Much of the code includes
// this header, so it declares only: the formatted forms (Errorf and its kin) are defined in
// engine/log.h, which a file that calls them includes, and the console behind it all (spdlog)
// is log.cpp's business.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ashvale::engine {

// fmt's checked format string; complete in engine/log.h, so calling a formatted form without
// that header fails to compile instead of reaching fmt some other way.
template <typename... A>
struct LogFormat;

// Also the console's level: a line prints when it is at least as severe.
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

    // Defined in engine/log.h. The format string is checked against the arguments when compiled.
    template <typename... A>
    static void Errorf(LogFormat<std::type_identity_t<A>...> f, A&&... a);
    template <typename... A>
    static void Warningf(LogFormat<std::type_identity_t<A>...> f, A&&... a);
    template <typename... A>
    static void Infof(LogFormat<std::type_identity_t<A>...> f, A&&... a);

    // The most recent lines, oldest first.
    static const std::deque<LogLine>& Recent();
    static void SetCapacity(std::size_t lines);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lowers console output (tests keep the ring but silence stdout when asked): lines less
    // severe than `level` are not printed.
    static void SetConsoleLevel(LogType level);
    // Prints nothing at all (the fuzz harnesses, whose parsers log every refusal).
    static void SilenceConsole();
    // Prints to stderr instead of stdout (a program whose stdout carries its results), through
    // the logger kConsoleLogger; again later in the same process, it keeps that logger.
    static constexpr const char* kConsoleLogger = "ashvale";
    static void ConsoleToStderr();

    static void Reset();
};

}  // namespace ashvale::engine
