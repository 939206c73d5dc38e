#pragma once
// The file server's two JSON files, polled for the whole life of the process: the
// announcement for the title page and the list of server mails. The last records are
// kept here, and a fetched announcement, a mail list that differs from the one the player
// last saw, and a failed request are announced by static events.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/event.h"
#include "foundation/net/server_files.h"

namespace ashvale {

// The mail list the player last saw, kept in the save file under "Mail".
struct MailListStore {
    // The stored list; an empty list when absent or unreadable.
    static ServerMailList Load();
    // Stores the list in the cached save file (the mail page does this when the player
    // opens it); the next save writes it to disk.
    static void Store(const ServerMailList& list);
};

// A component on a never-destroyed object of the first scene: it starts polling both
// files when it starts. The records, events and requests are static.
class WebServerManager : public engine::Component {
  public:
    static constexpr const char* FileNameAnnouncement = "announcement.html";
    static constexpr const char* FileNameMail = "mail.html";
    static constexpr const char* MailListKey = "Mail";
    static constexpr const char* FilePath = "ashvale/global//";
    static constexpr double kRequestTimeoutSeconds = 10;
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    // Seconds between two requests of each file (settings "servers.announcementIntervalSec"
    // and "servers.mailIntervalSec", default 5); set before the component starts.
    int announcementIntervalSec;
    int mailIntervalSec;

    WebServerManager();

    // The last handled announcement; its PlayableVersion has the running version appended.
    static std::optional<ServerAnnouncement> AnnouncementData;
    // The server's own PlayableVersion list of that announcement, as the file wrote it.
    static std::optional<std::vector<std::string>> AnnouncementServerVersions;
    // The fetched list while it differs from the stored one, else the stored one.
    static ServerMailList MailListData;
    // False until the first answer was handled.
    static bool firstGotten;

    static engine::Event<> OnGetAnnouncementAction;
    static engine::Event<> OnGetNewMailAction;
    static engine::Event<> OnGetFileFailedAction;

    // Fetches and handles one file. While a request for the same file is still out no
    // second one starts; its answer will be handled anyway. Returns whether one started.
    static bool GetFileFromWeb(const std::string& fileName);
    // Fetches the file now and then every `intervalSec` seconds of real time, for good.
    // Polling a file again replaces its interval.
    static void StartPolling(const std::string& fileName, int intervalSec);
    static void StopPolling();

    // Whether the title page shows the announcement to `version`: the server's own list
    // decides (the appended copy always holds the running version).
    static bool ShowAnnouncementTo(const std::string& version);

    // The file's address: the base address from "servers.fileServer", FilePath, the name.
    static std::string FileUrl(const std::string& fileName);
    // Whether a file server is set. Without one nothing is fetched (one line in the log).
    static bool IsConfigured();
    static void SetBaseAddress(std::string base);
    // The version appended to PlayableVersion (the build's version unless set).
    static void SetApplicationVersion(std::string version);
    static const std::string& ApplicationVersion();

    static bool RequestPending(const std::string& fileName);
    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    // Polling belongs to the component, as its routines would.
    void OnDestroy() override;

  private:
    static void NoteNotConfigured();
};

}  // namespace ashvale
