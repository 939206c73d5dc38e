// The configuration asset (config.json) that comes with the tables.
#include "foundation/config/config_loader.h"
#include "foundation/config/table_load_error.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    Config config;
    try {
        ConfigLoader::ReadConfigFields(std::string(fuzz::Text(data, size)), "config.json", config);
    } catch (const TableLoadError&) {
    }
    return 0;
}
