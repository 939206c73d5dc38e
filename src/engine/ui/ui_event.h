#pragma once
// A listener list for widget events (onClick, onValueChanged...). Copying a widget (as
// Instantiate does) gives the copy an empty list: listeners capture the original's
// objects, so the copy's owner adds its own (in Awake or Start, or after Instantiate).
#include "engine/event.h"

namespace ashvale::engine {

template <typename... Args>
class UiEvent {
  public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    Connection AddListener(typename Event<Args...>::Handler h) {
        return event_.Connect(std::move(h));
    }
    Connection operator+=(typename Event<Args...>::Handler h) { return AddListener(std::move(h)); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) { event_.Invoke(args...); }
    bool HasListeners() const { return event_.HasListeners(); }
    std::size_t ListenerCount() const { return event_.ListenerCount(); }

  private:
    Event<Args...> event_;
};

}  // namespace ashvale::engine
