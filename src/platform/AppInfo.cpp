#include "platform/AppInfo.h"

#ifndef TINDLERS_VERSION_NAME
#define TINDLERS_VERSION_NAME "0.0.0"
#endif
#ifndef TINDLERS_VERSION_CODE
#define TINDLERS_VERSION_CODE 0
#endif

namespace platform {
namespace {
std::string& StorePageValue() {
  static std::string url;
  return url;
}
}  // namespace

std::string AppInfo::VersionName() { return TINDLERS_VERSION_NAME; }
int AppInfo::VersionCode() { return TINDLERS_VERSION_CODE; }
const std::string& AppInfo::StorePage() { return StorePageValue(); }
void AppInfo::SetStorePage(std::string url) { StorePageValue() = std::move(url); }

}  // namespace platform
