#pragma once
// Loads the configuration folder: "config.json" (the configuration asset's non-table
// fields) and one "<Table>.tsv" per table. Any broken rule throws TableLoadError naming the
// file, line, column and reason; start-up stops on it.
#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/config/table_checks.h"
#include "foundation/config/table_set.h"

namespace ashvale {

class ConfigLoader {
  public:
    // The game's own configuration folder (assets/config of the source tree).
    static std::filesystem::path DefaultFolder();

    // Reads every table and runs the default cross-table checks.
    static std::shared_ptr<const TableSet> Load(const std::filesystem::path& folder);
    // Reads every table and runs the given checks, in order, after all tables are read.
    static std::shared_ptr<const TableSet> Load(const std::filesystem::path& folder,
                                                const std::vector<TableCheck>& checks);

    // Reads the non-table fields of the configuration asset from a JSON text.
    static void ReadConfigFields(const std::string& jsonText, const std::string& fileName,
                                 Config& config);
};

}  // namespace ashvale
