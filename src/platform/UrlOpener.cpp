/*
 * Extracts a URL's scheme in lower case and accepts only http, https and schemes registered
 * beforehand, with an empty string meaning refusal.
 */
#include "platform/UrlOpener.h"

#include <cctype>

namespace platform {

std::string UrlScheme(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

void IUrlOpener::AllowScheme(const std::string& scheme) {
  // The added colon lets UrlScheme normalise the name, so "MyApp" is stored as "myapp".
  if (!scheme.empty()) extraSchemes_.insert(UrlScheme(scheme + ":"));
}

std::string IUrlOpener::CheckedScheme(const std::string& url) const {
  const std::string scheme = UrlScheme(url);
  if (scheme.empty()) return {};
  if (scheme != "http" && scheme != "https" && extraSchemes_.count(scheme) == 0) return {};
  // Something must follow the colon: "https:" alone is refused.
  if (url.size() <= scheme.size() + 1) return {};
  // Unsigned bytes keep UTF-8 values above 0x7f from comparing as negative.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return {};
  return scheme;
}

}  // namespace platform
