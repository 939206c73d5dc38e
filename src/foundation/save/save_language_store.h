#pragma once
// The language choice kept under "Language" in the cached save file.
#include "foundation/localization/language_store.h"

namespace ashvale {

class SaveLanguageStore : public ILanguageStore {
  public:
    std::optional<std::string> Get() override;
    void Set(std::string_view language) override;
};

}  // namespace ashvale
