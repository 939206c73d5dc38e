#pragma once
// Makes writes of the save-file package fail, for tests of what a full or broken disk
// leaves behind. The fault is removed when the object goes (and by the static-state reset).
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "engine/savefile/disk_io.h"

namespace ashvale::engine::testing {

class BlockedWrites {
  public:
    BlockedWrites() = default;
    BlockedWrites(const BlockedWrites&) = delete;
    BlockedWrites& operator=(const BlockedWrites&) = delete;
    ~BlockedWrites() { savefile_detail::SetDiskFault(nullptr); }

    // Every write to a file whose path ends in `name` ("SaveFile.es3", "SaveList/x.es3")
    // fails before it touches the disk, until Unblock.
    void Block(const std::string& name) {
        names_.insert("/" + name);
        Install();
    }
    void Unblock(const std::string& name) {
        names_.erase("/" + name);
        Install();
    }

  private:
    void Install() {
        savefile_detail::SetDiskFault(
            [this](savefile_detail::DiskStep step, const std::filesystem::path& target) {
                using savefile_detail::DiskStep;
                if (step != DiskStep::CreateTemporary && step != DiskStep::Link &&
                    step != DiskStep::Overwrite)
                    return 0;
                const std::string t = target.string();
                for (const auto& n : names_)
                    if (t.size() >= n.size() && t.compare(t.size() - n.size(), n.size(), n) == 0)
                        return EIO;
                return 0;
            });
    }
    std::set<std::string> names_;
};

}  // namespace ashvale::engine::testing
