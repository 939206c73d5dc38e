/*
 * Polls the file server and turns its answers into static records and events. PollTick, run by a
 * frame hook, calls GetFileFromWeb for each file that is due; the answer comes back through
 * OnAnswer, which passes it by name to the announcement or mail handler. The handlers store the
 * record before raising the event, so listeners can read the new data. Requests, polls and the
 * resolved address and version live in one shared State until Reset().
 */
#include "foundation/net/web_server_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/http/http_client.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/net/net_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

using engine::Clock;
using engine::Log;

std::optional<ServerAnnouncement> WebServerManager::AnnouncementData;
std::optional<std::vector<std::string>> WebServerManager::AnnouncementServerVersions;
ServerMailList WebServerManager::MailListData;
bool WebServerManager::firstGotten = false;
engine::Event<> WebServerManager::OnGetAnnouncementAction;
engine::Event<> WebServerManager::OnGetNewMailAction;
engine::Event<> WebServerManager::OnGetFileFailedAction;

namespace {

// Both values are seconds; nextAt is a point on the steady clock, so changing the device's date
// does not disturb the polling.
struct Poll {
    double interval = 5;
    double nextAt = 0;
};

// An unset base or version has not been looked up yet; a base that is set but empty means no
// server is configured. A name in inFlight blocks a second request for that file.
struct State {
    std::optional<std::string> base;
    std::optional<std::string> version;
    std::map<std::string, engine::HttpRequest> inFlight;
    std::map<std::string, Poll> polls;
    engine::Connection pollHook;
    bool notedUnconfigured = false;
};

State& S() {
    static State s;
    return s;
}

void Raise(engine::Event<>& e) {
    if (e.HasListeners()) e.Invoke();
}

// The server's list is copied before the running version is appended. If the file lists 1.0 and
// the game runs 1.1, AnnouncementServerVersions stays 1.0 alone while the record holds both. A
// body that does not parse leaves the previous announcement in place, and firstGotten is set after
// the listeners have run.
void HandleAnnouncement(const std::string& body) {
    auto record = ReadServerAnnouncement(body);
    if (!record) {
        Log::Warning("[WebServerManager](GetFileFromWeb) announcement.html is not an announcement");
        return;
    }
    WebServerManager::AnnouncementServerVersions = record->PlayableVersion;
    if (record->PlayableVersion) {
        record->PlayableVersion->push_back(WebServerManager::ApplicationVersion());
    }
    WebServerManager::AnnouncementData = std::move(record);
    Raise(WebServerManager::OnGetAnnouncementAction);
    WebServerManager::firstGotten = true;
}

// The lists are compared as JSON text, so a changed order also counts as new. Nothing is stored
// here: the event is raised again on every poll until MailListStore::Store() saves the fetched
// list.
void HandleMail(const std::string& body) {
    auto fetched = ReadServerMailList(body);
    if (!fetched) {
        Log::Warning("[WebServerManager](GetFileFromWeb) mail.html is not a mail list");
        return;
    }
    ServerMailList stored = MailListStore::Load();
    if (WriteJson(*fetched) != WriteJson(stored)) {
        WebServerManager::MailListData = std::move(*fetched);
        Raise(WebServerManager::OnGetNewMailAction);
    } else {
        WebServerManager::MailListData = std::move(stored);
    }
    WebServerManager::firstGotten = true;
}

void OnAnswer(const std::string& fileName, const engine::HttpResult& result) {
    // Removed before handling, so that a listener may request the same file again.
    S().inFlight.erase(fileName);
    if (result.error == engine::HttpError::TooLarge) {
        // Not a file of ours; keep what we have and say nothing to the player.
        Log::Warningf("[WebServerManager](GetFileFromWeb) {} refused: {}", fileName,
                      result.errorText);
        return;
    }
    if (!result.Ok()) {
        Log::Warningf("[WebServerManager](GetFileFromWeb) {} failed: {}", fileName,
                      result.errorText);
        Raise(WebServerManager::OnGetFileFailedAction);
        return;
    }
    if (fileName == WebServerManager::FileNameAnnouncement) {
        HandleAnnouncement(result.body);
    } else if (fileName == WebServerManager::FileNameMail) {
        HandleMail(result.body);
    }
}

void PollTick() {
    auto& s = S();
    const double now = Clock::SteadySeconds();
    // Copy the names: a handler may start or stop polling.
    std::vector<std::string> due;
    for (auto& [file, poll] : s.polls) {
        if (now >= poll.nextAt) {
            // The next time is counted from the planned one, not from this call: due at 100 with
            // an interval of 5 and run at 100.2, it is next due at 105. A file whose request is
            // still out simply skips its turn.
            due.push_back(file);
            // A long stall fires once, then keeps the rhythm from now.
            poll.nextAt = std::max(poll.nextAt + poll.interval, now);
        }
    }
    for (auto& file : due) WebServerManager::GetFileFromWeb(file);
}

const engine::StaticReset reset{"WebServerManager", [] { WebServerManager::Reset(); }};

}  // namespace

WebServerManager::WebServerManager()
    : announcementIntervalSec(net_settings::AnnouncementIntervalSec()),
      mailIntervalSec(net_settings::MailIntervalSec()) {}

void WebServerManager::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void WebServerManager::Start() {
    // With no server no poll is set up at all, so giving an address later does not start polling;
    // StartPolling() must then be called.
    if (!IsConfigured()) {
        NoteNotConfigured();
        return;
    }
    StartPolling(FileNameAnnouncement, announcementIntervalSec);
    StartPolling(FileNameMail, mailIntervalSec);
}

// Requests already out are not cancelled; their answers are still handled.
void WebServerManager::OnDestroy() {
    StopPolling();
}

ServerMailList MailListStore::Load() {
    // A list that cannot be read counts as never seen: the server's list shows as new.
    return StoreRead(WebServerManager::MailListKey, ServerMailList{});
}

void MailListStore::Store(const ServerMailList& list) {
    SaveManager::data().Save(WebServerManager::MailListKey, list);
}

bool WebServerManager::IsConfigured() {
    auto& s = S();
    // Looked up once and kept, so a later change of the setting has no effect until Reset().
    if (!s.base) s.base = net_settings::FileServerBase();
    return !s.base->empty();
}

void WebServerManager::NoteNotConfigured() {
    auto& s = S();
    if (s.notedUnconfigured) return;
    s.notedUnconfigured = true;
    Log::Info(
        "[WebServerManager] no file server is configured (\"servers.fileServer\"); the "
        "announcement and the mails are not fetched");
}

// False means either that no server is configured or that this file is already being fetched.
bool WebServerManager::GetFileFromWeb(const std::string& fileName) {
    auto& s = S();
    if (!IsConfigured()) {
        NoteNotConfigured();
        return false;
    }
    if (s.inFlight.count(fileName)) return false;
    engine::HttpGetOptions options;
    options.timeoutSeconds = kRequestTimeoutSeconds;
    options.maxBodyBytes = kMaxFileBytes;
    auto request =
        engine::Http::Get(FileUrl(fileName), options,
                          [fileName](const engine::HttpResult& r) { OnAnswer(fileName, r); });
    s.inFlight.emplace(fileName, request);
    return true;
}

void WebServerManager::StartPolling(const std::string& fileName, int intervalSec) {
    if (intervalSec <= 0) {
        throw std::invalid_argument("WebServerManager::StartPolling: interval must be positive");
    }
    auto& s = S();
    // Due immediately, so the PollTick() below sends the first request within this call. All files
    // share one hook.
    s.polls[fileName] = Poll{static_cast<double>(intervalSec), Clock::SteadySeconds()};
    if (!s.pollHook.Connected()) {
        s.pollHook = engine::FrameHooks::Add(engine::FramePhase::Routines,
                                             engine::HookPriority::kGameHooks + 10, &PollTick);
    }
    PollTick();
}

void WebServerManager::StopPolling() {
    auto& s = S();
    s.polls.clear();
    s.pollHook.Disconnect();
}

// The list names the versions that do not get the announcement: a file listing 1.0 hides it from
// 1.0 and shows it to 1.1. With no list, or an empty one, every version sees it.
bool WebServerManager::ShowAnnouncementTo(const std::string& version) {
    if (!AnnouncementData) return false;
    if (!AnnouncementServerVersions) return true;
    const auto& v = *AnnouncementServerVersions;
    return std::find(v.begin(), v.end(), version) == v.end();
}

std::string WebServerManager::FileUrl(const std::string& fileName) {
    auto& s = S();
    if (!s.base) s.base = net_settings::FileServerBase();
    std::string url = *s.base;
    // Adds the slash if the base lacks one; the double slash at the end of FilePath is kept as it
    // is.
    if (!url.empty() && url.back() != '/') url += '/';
    return url + FilePath + fileName;
}

void WebServerManager::SetBaseAddress(std::string base) {
    S().base = std::move(base);
}

void WebServerManager::SetApplicationVersion(std::string version) {
    S().version = std::move(version);
}

const std::string& WebServerManager::ApplicationVersion() {
    auto& s = S();
    if (!s.version) s.version = net_settings::ApplicationVersion();
    return *s.version;
}

bool WebServerManager::RequestPending(const std::string& fileName) {
    return S().inFlight.count(fileName) != 0;
}

// Requests are cancelled while the map still holds their handles. Listeners are dropped too, so
// they must subscribe again.
void WebServerManager::Reset() {
    auto& s = S();
    for (auto& [file, req] : s.inFlight) req.Cancel();
    s.pollHook.Disconnect();
    s = State{};
    AnnouncementData.reset();
    AnnouncementServerVersions.reset();
    MailListData = {};
    firstGotten = false;
    OnGetAnnouncementAction.Clear();
    OnGetNewMailAction.Clear();
    OnGetFileFailedAction.Clear();
}

}  // namespace ashvale
