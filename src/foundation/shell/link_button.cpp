/*
 * Opens a button's web address when it is clicked. OpenLink trims the address, drops it unless
 * IsWebAddress accepts its form, tracks clicks on two buttons known by object name, and passes it
 * to the opener set through SetOpener. With no opener set, OpenWithDesktop starts xdg-open in a
 * detached process and reports whether the program started.
 */
#include "foundation/shell/link_button.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/widgets.h"
#include "foundation/save/counter_store.h"
#include "services/analytics_manager.h"

namespace ashvale {
using namespace engine;

namespace {
// Empty means the desktop opener is used; the reset below returns to that state.
LinkButton::Opener& CurrentOpener() {
    static LinkButton::Opener o;
    return o;
}
const StaticReset reset{"LinkButton", [] { CurrentOpener() = nullptr; }};

// The result points into the given text, so it must not outlive it.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool LinkButton::IsWebAddress(std::string_view a) {
    std::size_t rest;
    if (StartsWithNoCase(a, "https://"))
        rest = 8;
    else if (StartsWithNoCase(a, "http://"))
        rest = 7;
    else
        return false;
    // Spaces and control characters are refused anywhere in the address; bytes above 0x7f pass.
    for (unsigned char c : a)
        if (c <= 0x20 || c == 0x7f) return false;
    // The authority runs to the first '/', '?' or '#'; it needs a host after any user part.
    std::string_view authority = a.substr(rest);
    // For "u@h:80/x" this leaves "u@h:80"; the user part goes next, then the port, and "h" remains
    // as the host.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A bracketed host contains colons itself, so it is handled before the cut at the port. A
    // missing "]" or an empty "[]" fails.
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string_view::npos || close == 1) return false;
        return true;
    }
    host = host.substr(0, host.find(':'));
    return !host.empty();
}

void LinkButton::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

bool LinkButton::OpenWithDesktop(const std::string& address) {
    // Double fork: the opener runs detached, so no child is left for us to reap, and a pipe
    // closed on exec tells whether "xdg-open" started at all.
    int fds[2];
    // A successful exec closes the write end, so the parent reads nothing; a failed one sends its
    // error number.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Log::Errorf("[LinkButton](OpenLink) pipe: {}", std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        Log::Errorf("[LinkButton](OpenLink) fork: {}", std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        const pid_t grandchild = fork();
        // The middle process exits at once, with 1 if the second fork failed. _exit skips the exit
        // handlers and buffered output inherited from the parent.
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        setsid();
        const int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        char program[] = "xdg-open";
        char* argv[] = {program, const_cast<char*>(address.c_str()), nullptr};
        execvp(program, argv);
        // Saved first, because write may change errno.
        const int err = errno;
        [[maybe_unused]] auto n = write(fds[1], &err, sizeof err);
        _exit(127);
    }
    // The parent's own write end must be closed, or the read below would never see the end of the
    // pipe.
    close(fds[1]);
    int status = 0;
    // Waits only for the short-lived middle process, not for the opener, and tries again after a
    // signal.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(fds[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("[LinkButton](OpenLink) could not start the opener");
        return false;
    }
    // A whole error number means exec failed. Otherwise true says only that the program started,
    // not that a page opened.
    if (got == static_cast<ssize_t>(sizeof execError)) {
        Log::Errorf("[LinkButton](OpenLink) xdg-open: {}", std::strerror(execError));
        return false;
    }
    return true;
}

void LinkButton::Start() {
    if (auto* button = GetComponent<Button>()) {
        Ref<LinkButton> self = this;
        button->onClick.AddListener([self] {
            if (self) self->OpenLink();
        });
    }
}

void LinkButton::OpenLink() {
    const std::string address(Trim(_link));
    // A button without a link does nothing, while a malformed one is logged.
    if (address.empty()) return;
    if (!IsWebAddress(address)) {
        Log::Warning("跳转链接格式错误");
        return;
    }
    // Names must match exactly. The click is tracked before the opener runs, so it counts even if
    // opening then fails.
    const std::string& name = gameObject()->name;
    if (name == "Facebook" || name == "Discord") {
        const std::string event = name == "Facebook" ? "act_fb_setup" : "act_dc_setup";
        const std::int32_t count = CounterStore::Count(event, 1);
        AnalyticsManager::Track(event, ServiceData{{"times", count}});
    }
    if (CurrentOpener())
        CurrentOpener()(address);
    else
        OpenWithDesktop(address);
}

}  // namespace ashvale
