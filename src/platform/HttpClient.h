#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One GET in flight. The client fills it in on its own thread and then raises the done flag;
// the game polls IsDone() once per frame and reads the rest only after that, so a frame never
// waits on the network. Until it is done every reader answers "nothing yet".
class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Done with an HTTP answer (any status) and no transport error.
  bool HasResponse() const { return IsDone() && error_.empty() && status_ > 0; }
  // The final answer's status after redirects; 0 when there was none.
  int Status() const { return IsDone() ? status_ : 0; }
  // Why no answer arrived (connection refused, timed out, bad address...); empty otherwise.
  const std::string& Error() const { return IsDone() ? error_ : Empty(); }
  // The final answer's headers, in arrival order.
  const HttpHeaders& Headers() const { return IsDone() ? headers_ : EmptyHeaders(); }
  // First header of that name; names compare without regard to case, as HTTP requires.
  std::optional<std::string> Header(const std::string& name) const;
  // At most the client's body cap; BodyTruncated() tells whether more was discarded.
  const std::string& Body() const { return IsDone() ? body_ : Empty(); }
  bool BodyTruncated() const { return IsDone() && truncated_; }

  // Written once by the client, from any thread, before anyone sees the done flag.
  void Complete(int status, HttpHeaders headers, std::string body, bool truncated);
  void Fail(std::string error);

  static bool HeaderNameEquals(const std::string& a, const std::string& b);

 private:
  static const std::string& Empty();
  static const HttpHeaders& EmptyHeaders();

  std::string url_;
  std::atomic<bool> done_{false};
  int status_ = 0;
  HttpHeaders headers_;
  std::string body_;
  bool truncated_ = false;
  std::string error_;
};

// The HTTP client of the platform. Get never blocks: it hands back the request at once.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace platform
