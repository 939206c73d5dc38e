#pragma once
// A button that opens a web address in the desktop's browser. Only absolute http and https
// addresses open; the opener gets the address as one argument, never through a shell.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace ashvale {

class LinkButton : public engine::Component {
  public:
    // Opens a checked address; returns false when it could not start. Replaceable for tests
    // and for a platform with its own opener.
    using Opener = std::function<bool(const std::string& address)>;

    std::string _link;

    void OpenLink();

    // Whether the text is an absolute http or https address with a host and no white space
    // or control characters.
    static bool IsWebAddress(std::string_view address);
    static void SetOpener(Opener opener);
    // The desktop opener: runs "xdg-open" with the address as its only argument.
    static bool OpenWithDesktop(const std::string& address);

  protected:
    void Start() override;
};

}  // namespace ashvale
