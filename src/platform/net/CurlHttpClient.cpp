/*
 * Fetches URLs one after another on a worker thread. Get queues a request and returns it at once;
 * Work takes it, makes sure libcurl is loaded and hands it to Perform, which finishes it as
 * complete or failed. The callbacks fill a Transfer that lives on Perform's stack for the length
 * of the call. mutex_ guards queue_ and stopping_, and that flag is also what lets the destructor
 * cut a running transfer short.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/net/CurlLibrary.h"

#include <atomic>
#include <cstring>
#include <exception>

namespace platform {
namespace {

// Carries pointers to the client's options, stop flag and mutex, since libcurl's callbacks are
// plain functions with one user pointer.
struct Transfer {
  const CurlHttpOptions* options;
  const bool* stopping;
  std::mutex* mutex;
  HttpHeaders headers;
  std::string body;
  bool truncated = false;
};

std::string Trim(std::string s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string line(data, size * count);
  // Each answer of a redirect chain starts with its status line: keep the last answer's only.
  if (line.rfind("HTTP/", 0) == 0) {
    t->headers.clear();
    return size * count;
  }
  auto colon = line.find(':');
  // A line with nothing before its colon has no header name, and the blank line that ends the
  // headers has no colon; both are skipped.
  if (colon != std::string::npos && colon > 0)
    t->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // The body never grows past maxBodyBytes, so this cannot wrap below zero. With a limit of 65536
  // and 60000 bytes held, a block of 10000 finds room for 5536: those are kept and the transfer
  // ends.
  size_t room = t->options->maxBodyBytes - t->body.size();
  if (n > room) {
    t->body.append(data, room);
    t->truncated = true;
    return 0;  // enough: ends the transfer, the headers are all in
  }
  t->body.append(data, n);
  return n;
}

// A non-zero result makes libcurl abort the transfer, so shutdown need not wait for the timeout.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  std::lock_guard<std::mutex> lock(*t->mutex);
  return *t->stopping ? 1 : 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
  worker_ = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // The worker has been joined, so the queue needs no lock here. Requests it left unstarted are
  // failed so that they do not stay pending for good.
  for (auto& r : queue_) r->Fail("HTTP client shut down");
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
  auto request = std::make_shared<HttpRequest>(url);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) {
      request->Fail("HTTP client shut down");
      return request;
    }
    queue_.push_back(request);
  }
  wake_.notify_one();
  return request;
}

void CurlHttpClient::Work() {
  // The library stays loaded through a run of requests and goes when the queue is empty.
  std::unique_ptr<CurlLibrary::Use> lib;
  for (;;) {
    std::shared_ptr<HttpRequest> next;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The unload runs without the lock so that Get is not held up by it. A request queued
      // meanwhile is not missed, because the wait tests the queue before it sleeps.
      if (queue_.empty() && lib) {
        lock.unlock();
        lib.reset();
        lock.lock();
      }
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      std::string unloadable;
      if (!lib) lib = std::make_unique<CurlLibrary::Use>(&unloadable);
      if (*lib) {
        Perform(*lib, *next);
      } else {
        // An empty Use is dropped so that the next request tries to load the library again.
        lib.reset();
        next->Fail(unloadable);
      }
    } catch (const std::exception& e) {
      next->Fail(e.what());
    } catch (...) {
      next->Fail("HTTP client error");
    }
  }
}

void CurlHttpClient::Perform(CurlLibrary::Use& lib, HttpRequest& request) {
  CURL* curl = lib->easy_init();
  if (!curl) {
    request.Fail("could not start an HTTP transfer");
    return;
  }
  Transfer t{&options_, &stopping_, &mutex_, {}, {}, false};
  char errorText[CURL_ERROR_SIZE] = {0};

  lib->easy_setopt(curl, CURLOPT_URL, request.Url().c_str());
  lib->easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, options_.maxRedirects);
#if LIBCURL_VERSION_NUM >= 0x075500
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  lib->easy_setopt(curl, CURLOPT_USERAGENT, options_.userAgent.c_str());
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  lib->easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
  lib->easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

  CURLcode rc = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  lib->easy_cleanup(curl);
  lib.Ended(rc);

  // OnBody stops an oversized body by returning 0, which libcurl reports as a write error; that is
  // still an answer, only cut short. The status value is not judged, so a 404 completes the
  // request too.
  bool cappedBody = rc == CURLE_WRITE_ERROR && t.truncated;
  if ((rc == CURLE_OK || cappedBody) && status > 0) {
    request.Complete(static_cast<int>(status), std::move(t.headers), std::move(t.body), t.truncated);
    return;
  }
  std::string why = errorText[0] ? std::string(errorText) : std::string(lib->easy_strerror(rc));
  if (rc == CURLE_OK) why = "no HTTP answer";
  request.Fail(why);
}

}  // namespace platform
