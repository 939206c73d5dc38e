/*
 * Passes each line to spdlog's console, then to a bounded ring, then to the listeners. The public
 * Error, Warning and Info all go through Emit, and the ring, its capacity and the listeners live
 * in one shared State. The console level filters printing alone: a silenced line still reaches the
 * ring and the listeners.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct State {
    std::deque<LogLine> ring;
    std::size_t capacity = 500;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
};
// Built on first use, so a line logged while another file's statics are being initialised finds a
// ready State.
State& S() {
    static State s;
    return s;
}

void Emit(LogType type, std::string_view message, std::string_view stack) {
    switch (type) {
        case LogType::Error:
            // The message goes in as an argument, not as the format, so braces in it print as they
            // are. The stack text is not printed; it travels in the LogLine.
            spdlog::error("{}", message);
            break;
        case LogType::Warning:
            spdlog::warn("{}", message);
            break;
        case LogType::Info:
            spdlog::info("{}", message);
            break;
    }
    auto& s = S();
    // Listeners get this local copy, not the ring's element, so one that clears or shrinks the
    // ring does not invalidate the line it is reading.
    LogLine line{type, std::string(message), std::string(stack)};
    s.ring.push_back(line);
    while (s.ring.size() > s.capacity) s.ring.pop_front();
    // Copy so a listener may remove itself.
    auto listeners = s.listeners;
    // A listener removed during this loop still gets the current line; one added during it starts
    // with the next.
    for (auto& [id, l] : listeners) {
        try {
            l(line);
        } catch (...) {
            // A faulty listener must not break logging.
        }
    }
}
const StaticReset reset{"Log", [] { Log::Reset(); }};
}  // namespace

void Log::Error(std::string_view m, std::string_view stack) {
    Emit(LogType::Error, m, stack);
}
void Log::Warning(std::string_view m) {
    Emit(LogType::Warning, m, {});
}
void Log::Info(std::string_view m) {
    Emit(LogType::Info, m, {});
}
const std::deque<LogLine>& Log::Recent() {
    return S().ring;
}
// Trims at once instead of at the next line. With 0 the ring stays empty, yet listeners still get
// their lines.
void Log::SetCapacity(std::size_t lines) {
    S().capacity = lines;
    while (S().ring.size() > lines) S().ring.pop_front();
}
int Log::AddListener(Listener l) {
    int id = S().nextId++;
    S().listeners.emplace_back(id, std::move(l));
    return id;
}
void Log::RemoveListener(int id) {
    auto& v = S().listeners;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->first == id) {
            v.erase(it);
            return;
        }
    }
}
void Log::SilenceConsole() {
    spdlog::set_level(spdlog::level::off);
}

void Log::SetConsoleLevel(LogType level) {
    switch (level) {
        case LogType::Error:
            spdlog::set_level(spdlog::level::err);
            break;
        case LogType::Warning:
            spdlog::set_level(spdlog::level::warn);
            break;
        case LogType::Info:
            spdlog::set_level(spdlog::level::info);
            break;
    }
}
void Log::ConsoleToStderr() {
    // A program that starts the game again in the same process (a played run's absence)
    // comes here twice; spdlog refuses a second logger of the same name.
    auto logger = spdlog::get(kConsoleLogger);
    spdlog::set_default_logger(logger ? logger : spdlog::stderr_color_mt(kConsoleLogger));
}
// Capacity and nextId are kept, so an id from before the reset cannot remove a listener added
// after it.
void Log::Reset() {
    S().ring.clear();
    S().listeners.clear();
}

}  // namespace ashvale::engine
