#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace platform {

// A deterministic stand-in for the network. Each URL answers as configured; an unknown URL
// fails like an unreachable host. Answers are delivered at once (the game still sees them at
// its next poll) unless held, in which case they wait for ReleaseAll().
class SimHttpClient : public IHttpClient {
 public:
  void SetResponse(const std::string& url, int status, HttpHeaders headers, std::string body = {});
  void SetFailure(const std::string& url, std::string error);
  void Hold(bool hold) { hold_ = hold; }
  // Completes every held request, in the order they were made.
  void ReleaseAll();

  std::shared_ptr<HttpRequest> Get(const std::string& url) override;

  const std::vector<std::string>& RequestedUrls() const { return requested_; }
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  struct Answer {
    bool fails = true;
    std::string error = "could not resolve host";
    int status = 0;
    HttpHeaders headers;
    std::string body;
  };
  void Deliver(HttpRequest& request) const;

  std::map<std::string, Answer> answers_;
  std::vector<std::shared_ptr<HttpRequest>> pending_;
  std::vector<std::string> requested_;
  bool hold_ = false;
};

}  // namespace platform
