/*
 * Answers requests from a table keyed by URL, at once or when released.
 */
#include "platform/sim/SimHttpClient.h"

namespace platform {

void SimHttpClient::SetResponse(const std::string& url, int status, HttpHeaders headers, std::string body) {
  Answer a;
  a.fails = false;
  a.error.clear();
  a.status = status;
  a.headers = std::move(headers);
  a.body = std::move(body);
  answers_[url] = std::move(a);
}

void SimHttpClient::SetFailure(const std::string& url, std::string error) {
  Answer a;
  a.error = std::move(error);
  answers_[url] = std::move(a);
}

std::shared_ptr<HttpRequest> SimHttpClient::Get(const std::string& url) {
  auto request = std::make_shared<HttpRequest>(url);
  requested_.push_back(url);
  if (hold_)
    pending_.push_back(request);
  else
    Deliver(*request);
  return request;
}

void SimHttpClient::ReleaseAll() {
  // Taken out first, so a request held while the loop runs would join a fresh list and wait for
  // the next release.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& r : pending) Deliver(*r);
}

void SimHttpClient::Deliver(HttpRequest& request) const {
  // Looked up at delivery, not in Get(), so a response set while a request is held still applies
  // to it.
  auto it = answers_.find(request.Url());
  Answer fallback;
  const Answer& a = it == answers_.end() ? fallback : it->second;
  if (a.fails)
    request.Fail(a.error);
  else
    request.Complete(a.status, a.headers, a.body, false);
}

}  // namespace platform
