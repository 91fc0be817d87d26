/*
 * Stores the outcome of a request and looks up its headers. Complete and Fail both return early
 * once the request is done, so a later outcome does not overwrite the first.
 */
#include "platform/HttpClient.h"

#include <cctype>

namespace platform {

const std::string& HttpRequest::Empty() {
  static const std::string e;
  return e;
}

const HttpHeaders& HttpRequest::EmptyHeaders() {
  static const HttpHeaders e;
  return e;
}

bool HttpRequest::HeaderNameEquals(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<std::string> HttpRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : Headers())
    if (HeaderNameEquals(k, name)) return v;
  return std::nullopt;
}

void HttpRequest::Complete(int status, HttpHeaders headers, std::string body, bool truncated) {
  if (IsDone()) return;
  status_ = status;
  headers_ = std::move(headers);
  body_ = std::move(body);
  truncated_ = truncated;
  // Must stay last: this release store pairs with the acquire in IsDone(), making the fields above
  // visible to the polling thread.
  done_.store(true, std::memory_order_release);
}

void HttpRequest::Fail(std::string error) {
  if (IsDone()) return;
  error_ = error.empty() ? std::string("request failed") : std::move(error);
  done_.store(true, std::memory_order_release);
}

}  // namespace platform
