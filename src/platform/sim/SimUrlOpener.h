#pragma once
#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

// Keeps the links it was asked to open instead of opening them.
class SimUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
