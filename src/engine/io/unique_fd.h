#pragma once
// Owns a POSIX file descriptor and closes it when it goes out of scope.
#include <unistd.h>

#include <utility>

namespace ashvale::engine {

class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, for a caller that closes the descriptor itself and checks the result.
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

}  // namespace ashvale::engine
