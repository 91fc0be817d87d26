/*
 * Writes analytics records as JSON lines to a file and, if a collector is set, posts the same
 * lines there. Append only queues under the mutex; the worker swaps the queue out, turns the batch
 * into lines, then writes and posts them with the lock released. Flush and the destructor wake the
 * worker early, one through counters and the other through a stop flag. The failure flags and the
 * held library are touched by the worker alone, so they need no lock.
 */
#include "platform/net/EventsFile.h"

#include "platform/net/CurlLibrary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"
#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Past this many waiting events the worker is woken at once instead of at its next turn.
constexpr std::size_t kWakeAt = 256;

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// A write may take only part of the bytes or be interrupted by a signal, so the loop goes on from
// where it stopped. An empty string succeeds without a call.
bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

EventsFile::EventsFile(EventsFileOptions options) : options_(std::move(options)) {
  std::error_code ec;
  fs::create_directories(options_.folder, ec);
  std::string why;
  // Opened and closed once as a trial, so that writable_ is settled before the worker starts and a
  // bad folder is reported once.
  const int fd = OpenForAppend(Path(), why);
  writable_ = fd >= 0;
  if (fd >= 0) ::close(fd);
  if (!writable_)
    Log::Warning("The game's events cannot be written to {0} ({1}); it plays on without the events file", Path(), why);
  worker_ = std::thread([this] { Work(); });
}

EventsFile::~EventsFile() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::string EventsFile::Path() const { return (fs::path(options_.folder) / FileName).string(); }

void EventsFile::Append(AnalyticsRecord record) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A dropped event is not counted in handedOver_; if it were, Flush would wait for a number
    // that done_ does not reach.
    if (queue_.size() >= options_.maxWaiting) {
      ++dropped_;
      return;
    }
    queue_.push_back(std::move(record));
    ++handedOver_;
    // Equality wakes the worker once as the queue reaches 256, not again for each further event.
    wake = queue_.size() == kWakeAt;
  }
  if (wake) wake_.notify_one();
}

void EventsFile::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // With 120 handed over and 100 done, this asks for 120, and the wait ends once the batch holding
  // the last 20 has been through Write and Post.
  flushTo_ = handedOver_;
  wake_.notify_one();
  written_.wait(lock, [this] { return done_ >= flushTo_; });
}

std::string EventsFile::Line(const AnalyticsRecord& record) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : record.params) params[key] = value;
  nlohmann::ordered_json line{{"time", record.time.ToIso8601()},
                              {"service", record.service},
                              {"event", record.event},
                              {"params", std::move(params)}};
  // Text from outside (a player id, a store's price) may not be valid UTF-8; keep the line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void EventsFile::Work() {
  for (;;) {
    std::vector<AnalyticsRecord> batch;
    bool last = false;
    std::uint64_t dropped = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait_for(lock, std::chrono::milliseconds(options_.writeEveryMs),
                     [this] { return stopping_ || queue_.size() >= kWakeAt || flushTo_ > done_; });
      // Swapping keeps the lock short: formatting, disk and network work use a private batch while
      // Append goes on.
      batch.swap(queue_);
      last = stopping_;
      dropped = dropped_;
    }
    if (dropped > 0 && !dropSaid_) {
      Log::Warning("The game's events came faster than they could be written; {0} were dropped", dropped);
      dropSaid_ = true;
    }
    if (!batch.empty()) {
      std::vector<std::string> lines;
      lines.reserve(batch.size());
      for (const auto& r : batch) lines.push_back(Line(r));
      Write(lines);
      Post(lines);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Raised even when the write or post failed; otherwise Flush would hang on a broken disk.
      done_ += batch.size();
    }
    written_.notify_all();
    if (last) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Events appended during the last batch get another pass; stopping_ is still set, so that
      // pass does not wait.
      if (queue_.empty()) return;
    }
  }
}

void EventsFile::Write(const std::vector<std::string>& lines) {
  if (!writable_) return;
  const std::string path = Path();
  std::string why;
  int fd = OpenForAppend(path, why);
  bool ok = fd >= 0;
  struct stat st {};
  // Counting starts from what is already on disk, so the limit holds across runs.
  std::uintmax_t size = ok && ::fstat(fd, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
  std::string chunk;
  const auto writeChunk = [&] {
    ok = WriteAll(fd, chunk);
    if (!ok) why = std::strerror(errno);
    chunk.clear();
  };
  for (const auto& line : lines) {
    if (!ok) break;
    // The 1 is for the newline. With a limit of 1048576 and 1048500 bytes in the file, a 100-byte
    // line would make 1048601, so the file rotates first. An empty file takes its line whatever
    // the length, since rotating it would gain no room.
    if (size > 0 && size + line.size() + 1 > options_.rotateBytes) {
      // Lines gathered so far were counted for the old file and must reach it before the rename.
      writeChunk();
      if (!ok) break;
      // Only a rotation that took place starts a new file; one that could not replace the
      // older file keeps this one growing rather than losing it.
      if (::rename(path.c_str(), (path + ".1").c_str()) == 0) {
        ::close(fd);
        fd = OpenForAppend(path, why);
        ok = fd >= 0;
        size = 0;
        if (!ok) break;
      } else if (!rotateFailureSaid_) {
        rotateFailureSaid_ = true;
        Log::Warning("The game's events file {0} cannot be rotated ({1}); it keeps growing", path,
                     std::strerror(errno));
      }
    }
    chunk.append(line).push_back('\n');
    size += line.size() + 1;
  }
  if (ok && !chunk.empty()) writeChunk();
  if (fd >= 0) ::close(fd);
  if (ok) return;
  if (!writeFailureSaid_)
    Log::Warning("The game's events could not be written to {0} ({1}); the ones that did not fit are dropped", path,
                 why);
  writeFailureSaid_ = true;
}

void EventsFile::Post(const std::vector<std::string>& lines) {
  if (options_.collectorUrl.empty()) return;
  std::string body;
  for (const auto& line : lines) body.append(line).push_back('\n');
  std::string unloadable;
  // An empty Use from an earlier failure is replaced, so loading is tried again with the next
  // batch.
  if (!curl_ || !*curl_) curl_ = std::make_unique<CurlLibrary::Use>(&unloadable);
  CurlLibrary::Use& lib = *curl_;
  if (!lib) {
    if (!collectorFailing_)
      Log::Warning("The events collector cannot be reached ({0}); events are dropped", unloadable);
    collectorFailing_ = true;
    return;
  }
  CURL* curl = lib->easy_init();
  if (!curl) return;
  char errorText[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = lib->slist_append(nullptr, "Content-Type: application/x-ndjson");
  headers = lib->slist_append(headers, "Expect:");  // send the body at once, no 100-continue round
  lib->easy_setopt(curl, CURLOPT_URL, options_.collectorUrl.c_str());
  lib->easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl does not copy this data, so body has to live until easy_perform returns.
  lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, options_.postTimeoutMs);
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // Without a callback libcurl would write the answer to stdout.
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
  CURLcode rc = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  lib->slist_free_all(headers);
  lib->easy_cleanup(curl);
  lib.Ended(rc);

  if (rc == CURLE_OK && status >= 200 && status < 300) {
    // Clearing the flag lets a later failure be logged again.
    collectorFailing_ = false;
    return;
  }
  // Said once while the collector keeps failing, not once a batch.
  if (!collectorFailing_) {
    std::string why = rc != CURLE_OK ? (errorText[0] ? std::string(errorText) : lib->easy_strerror(rc))
                                     : "it answered " + std::to_string(status);
    Log::Warning("The events collector did not take {0} events ({1}); they are dropped", lines.size(), why);
  }
  collectorFailing_ = true;
}

}  // namespace platform
