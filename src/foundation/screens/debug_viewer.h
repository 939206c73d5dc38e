#pragma once
// The on-screen viewer of the last five log messages: errors in white with their stack text,
// warnings in yellow, other messages alone, newest first. It follows the log while it is
// enabled. Nothing a player can reach opens it; the developer panel does.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ashvale {

class DebugViewerUiController : public engine::Component {
  public:
    // The five kinds of the engine's log messages.
    enum class LogType : std::int32_t {
        Error = 0,
        Assert = 1,
        Warning = 2,
        Log = 3,
        Exception = 4
    };
    static constexpr std::size_t kLines = 5;

    engine::Ref<engine::Text> context;

    // The viewer, hidden, as a plate across the top of `parent` (the scene's top level when
    // null) that lets taps through to the game below.
    static DebugViewerUiController* Build(engine::Transform* parent);

    // Takes one message: a kind outside the five throws std::out_of_range naming "type".
    void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    // Index 0 is the newest.
    const std::array<std::string, kLines>& lines() const { return lines_; }
    // The five stored lines, newest first, each followed by a line break.
    std::string Text() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::array<std::string, kLines> lines_{};
    int listener_ = -1;
};

}  // namespace ashvale
