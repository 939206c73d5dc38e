#pragma once
#include <stdexcept>
#include <string>

namespace ashvale {

// A table or configuration file that breaks a rule. Start-up stops on it. Line and
// column are 1-based; 0 means the error concerns the whole file (a missing table) or the
// whole line.
class TableLoadError : public std::runtime_error {
  public:
    TableLoadError(std::string file, int line, int column, std::string reason);

    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string file_;
    int line_;
    int column_;
    std::string reason_;
};

}  // namespace ashvale
