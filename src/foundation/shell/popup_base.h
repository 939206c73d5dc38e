#pragma once
// The base of the reward popups: Close(result) stores how the popup was closed and closes it
// (destroyed, or hidden when the popup is kept); Closed reports the result exactly once per
// close: from the hide for kept popups, from the destruction for the others.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/shell/small_components.h"

namespace ashvale {

class PopupBase : public engine::Component {
  public:
    PopupResult Result = PopupResult::Canceled;
    // Connect with `popup->Closed += handler`; disconnect through the returned connection.
    PopupClosedEvent Closed;

    // The object that closing acts on (this component's object by default).
    virtual engine::GameObject* GetRoot() { return gameObject(); }
    // True when closing hides instead of destroying.
    virtual bool KeepAlive() { return false; }
    virtual void Close();
    void Close(PopupResult result);

  protected:
    void OnDisable() override;
    void OnDestroy() override;
    void RaiseClosed();
};

}  // namespace ashvale
