#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/HttpClient.h"
#include "platform/net/CurlLibrary.h"

namespace platform {

struct CurlHttpOptions {
  // Whole request, redirects included, and the connection phase alone.
  long totalTimeoutMs = 10'000;
  long connectTimeoutMs = 5'000;
  long maxRedirects = 5;
  // The game reads headers only; a page's body is kept up to this size and the rest dropped.
  std::size_t maxBodyBytes = 64 * 1024;
  std::string userAgent = "Tindlers/0.1";
};

// GETs through libcurl, one at a time on a worker thread of its own. Only http and https are
// fetched, and redirects are followed only to those. Destroying the client aborts what is in
// flight (the pending requests finish as failed) and joins the worker.
class CurlHttpClient : public IHttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url) override;

 private:
  void Work();
  void Perform(CurlLibrary::Use& lib, HttpRequest& request);

  CurlHttpOptions options_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
