#pragma once
#include <set>
#include <string>

namespace platform {

// Opens a web page or a store link in the player's own browser or store. Only links of the
// allowed schemes are opened: http and https, plus any the game allows (its store link's).
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // False (and one log line) when the link is refused or nothing could open it.
  virtual bool Open(const std::string& url) = 0;
  void AllowScheme(const std::string& scheme);
  // The scheme of `url` in lower case when it is one that may be opened; empty otherwise.
  // A link must be a scheme, a colon and then printable characters without spaces.
  std::string CheckedScheme(const std::string& url) const;

 private:
  std::set<std::string> extraSchemes_;
};

// The scheme of a URL in lower case ("https"), or empty when it has none.
std::string UrlScheme(const std::string& url);

}  // namespace platform
