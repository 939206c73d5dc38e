#pragma once
// Where the chosen language is kept: the save key "Language" of the save file. The save
// system implements this over its cached file; MemoryLanguageStore serves tests and runs
// without a save file.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ashvale {

inline constexpr std::string_view kLanguageSaveKey = "Language";

class ILanguageStore {
  public:
    virtual ~ILanguageStore() = default;
    // The stored language name; nothing when the key is absent. Throws (any std::exception)
    // when the save file cannot be read.
    virtual std::optional<std::string> Get() = 0;
    // Stores the name in the cached save file; it reaches the disk with the next save.
    virtual void Set(std::string_view language) = 0;
};

class MemoryLanguageStore : public ILanguageStore {
  public:
    MemoryLanguageStore() = default;
    explicit MemoryLanguageStore(std::string language) : value_(std::move(language)) {}
    std::optional<std::string> Get() override { return value_; }
    void Set(std::string_view language) override { value_ = std::string(language); }

  private:
    std::optional<std::string> value_;
};

}  // namespace ashvale
