/*
 * A background thread accepts connections one at a time, reads a request, records its request line
 * and body, and sends back the reply stored for its path, or a 404 when there is none. The
 * constructor has the port ready before it returns, so a test can check Ok(), register replies
 * with Answer() and pass Url() to the client at once. Replies and recorded requests are shared
 * between the test's thread and the server's under one mutex. StepUntil runs the scene's frames on
 * the test's side while the answer is on its way.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of the network code: one thread, an ephemeral
// port, one canned answer per path, and hard bounds so it can never outlive its test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testnet {

// Handle adds Content-Length, taken from the body's size, and Connection: close by itself, so
// headers holds just the extras.
struct Reply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body = "ok";
  int delayMs = 0;  // wait this long before answering
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname reads the chosen one back below.
    addr.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 8) != 0) {
      ::close(listen_);
      listen_ = -1;
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve reads listen_ without a lock.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    // The thread must be joined before the socket it polls is closed. It is not joinable when the
    // constructor gave up early.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool Ok() const { return listen_ >= 0; }
  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The path must match the request's exactly, query string included. A second call for the same
  // path replaces the first reply.
  void Answer(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
  }
  // Request lines received so far ("GET / HTTP/1.1").
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  // The bodies of the requests received so far, in the same order (empty for a GET).
  std::vector<std::string> Bodies() {
    std::lock_guard<std::mutex> lock(mutex_);
    return bodies_;
  }

  // A loopback port nobody listens on: connecting to it is refused.
  static int ClosedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
  }

 private:
  static constexpr int kMaxConnections = 64;
  static constexpr auto kLifetime = std::chrono::seconds(30);

  void Serve() {
    auto deadline = std::chrono::steady_clock::now() + kLifetime;
    // Only accepted connections count towards the limit; an empty poll just loops to look at stop_
    // and the deadline again.
    for (int served = 0; served < kMaxConnections && !stop_ && std::chrono::steady_clock::now() < deadline;) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      ++served;
      Handle(c);
      ::close(c);
    }
  }

  void Handle(int c) {
    std::string in;
    char buf[2048];
    // One two-second budget covers both the headers and the body.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (in.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < until) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      in.append(buf, static_cast<std::size_t>(n));
    }
    // A body announced by its length (a POST) is read in full and kept.
    std::string body;
    if (auto end = in.find("\r\n\r\n"); end != std::string::npos) {
      // The reads above may already have taken in part or all of the body, so it starts with what
      // follows the blank line.
      body = in.substr(end + 4);
      std::size_t length = 0;
      // The leading line break ties the match to the start of a header line, and at < end ignores
      // the same text inside the body.
      for (const char* name : {"\r\nContent-Length:", "\r\ncontent-length:"})
        if (auto at = in.find(name); at != std::string::npos && at < end)
          length = std::stoul(in.substr(at + std::char_traits<char>::length(name)));
      while (body.size() < length && !stop_ && std::chrono::steady_clock::now() < until) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        body.append(buf, static_cast<std::size_t>(n));
      }
    }
    std::string line = in.substr(0, in.find("\r\n"));
    std::string path = "/";
    // For "GET /time HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from 4:
    // "/time".
    if (auto a = line.find(' '); a != std::string::npos)
      if (auto b = line.find(' ', a + 1); b != std::string::npos) path = line.substr(a + 1, b - a - 1);
    Reply reply;
    {
      // Recorded before answering, so a client that has its answer will find its request in
      // Requests(). The lock ends before the delay, leaving the test free to call in meanwhile.
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(line);
      bodies_.push_back(body);
      if (auto it = replies_.find(path); it != replies_.end())
        reply = it->second;
      else
        reply = Reply{404, {}, "not found", 0};
    }
    // Sleeps in 10 ms slices so that destruction need not wait out a long delay; 25 ms rounds up
    // to three slices.
    for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (stop_) return;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Answer\r\n";
    for (auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    for (std::size_t sent = 0; sent < out.size();) {
      // MSG_NOSIGNAL turns a client that hung up into an error return; a SIGPIPE would by default
      // end the whole test process. A send may take only part of the data, hence the loop.
      ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  // Guards the three containers below.
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> requests_;
  std::vector<std::string> bodies_;
};

// Steps the scene until `done` holds, pausing a little between frames so the network can
// answer; gives up after a bounded number of frames.
template <typename Runner, typename Pred>
bool StepUntil(Runner& run, Pred done, int maxFrames = 1000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    run.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Looks once more, since the last frame may have been the one that fulfilled it.
  return done();
}

}  // namespace testnet
