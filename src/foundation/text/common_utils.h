#pragma once
// Small shared helpers: resource paths of stored asset paths, Roman numerals.
#include <cstdint>
#include <string>
#include <string_view>

namespace ashvale {

class CommonUtils {
  public:
    // The directory part joined by "/" with the file name without its last extension:
    // "Prefabs/UI/Window.prefab" gives "Prefabs/UI/Window", "Window.prefab" gives "Window".
    static std::string GetPathWithoutExtension(std::string_view path);

    // Greedy Roman numeral; 0 and negatives give the empty text.
    static std::string IntToRoman(std::int32_t value);
};

}  // namespace ashvale
