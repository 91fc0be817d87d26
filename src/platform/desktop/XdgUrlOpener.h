#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

// Opens links with the desktop's own handler, `xdg-open`: started directly (no shell), with the
// link as its one argument, and only for the schemes the opener allows.
class XdgUrlOpener : public IUrlOpener {
 public:
  explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~XdgUrlOpener() override;
  bool Open(const std::string& url) override;

 private:
  void Reap(bool wait);
  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace platform
