/*
 * Reads a whole file into memory, parses it and accepts the result when its root is an object;
 * parse errors come back as a status and a message instead of an exception.
 */
#include "engine/io/json_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace ashvale::engine {

JsonFileRead ReadJsonObjectFile(const std::filesystem::path& file) {
    JsonFileRead r;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return r;
    // Early returns below this point report Bad; Ok is set after the last check has passed.
    r.status = JsonFileStatus::Bad;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "cannot open " + file.string();
        return r;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    try {
        r.value = nlohmann::json::parse(buf.str());
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number past the double range is an out_of_range error.
        r.error = file.string() + " is not valid JSON: " + e.what();
        return r;
    }
    // The refused value stays in r.value, so a caller has to look at the status before using it.
    if (!r.value.is_object()) {
        r.error = file.string() + " must hold a JSON object";
        return r;
    }
    r.status = JsonFileStatus::Ok;
    return r;
}

}  // namespace ashvale::engine
