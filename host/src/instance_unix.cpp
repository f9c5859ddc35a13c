// The lock file and the request socket of the one running game.
#include "instance_unix.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LOCK_NAME = "instanz.lock";
constexpr const char* SOCKET_NAME = "instanz.sock";
// What a later start sends, and the holder's answer once it has read it.
constexpr const char REQUEST[] = "vor\n";
constexpr const char REPLY[] = "ok\n";
// Pause between two tries of a later start that could not reach the holder.
constexpr auto ASK_PAUSE = std::chrono::milliseconds(20);
// The holder waits this long for the line of a start that has connected; a start
// writes it at once, so only a stalled one is cut off.
constexpr int LINE_WAIT_MS = 500;

// The socket's address. Socket paths are short (about 107 bytes); a deeper game
// folder is reached through an open descriptor of the folder instead.
struct Address {
  sockaddr_un addr{};
  socklen_t len = 0;
  int dir = -1;
};

bool address(const fs::path& folder, Address& a, int dir = -1) {
  std::string path = (folder / SOCKET_NAME).string();
  if (path.size() >= sizeof(a.addr.sun_path)) {
    a.dir = dir >= 0 ? dir : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (a.dir < 0) return false;
    path = "/proc/self/fd/" + std::to_string(a.dir) + "/" + SOCKET_NAME;
  }
  a.addr.sun_family = AF_UNIX;
  std::memcpy(a.addr.sun_path, path.c_str(), path.size() + 1);
  a.len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

int msUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool sendAll(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    const ssize_t sent = send(fd, bytes, n, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

enum class Asked {
  HandedOver,  // the holder has read the request
  NotReached,  // nobody listens, or the connection ended before the request was read
  NoAnswer,    // the request went out, but the holder did not take it in time
};

// After the request went out: the holder's reply, or an orderly end of the
// connection, both mean it read the whole line. A holder that closes with the line
// unread resets the connection instead.
Asked awaitAnswer(int fd, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, msUntil(deadline));
    if (ready == 0) return Asked::NoAnswer;
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Asked::NotReached;
    }
    char reply[sizeof REPLY];
    const ssize_t n = recv(fd, reply, sizeof reply, 0);
    if (n >= 0) return Asked::HandedOver;
    if (errno != EINTR && errno != EAGAIN) return Asked::NotReached;
  }
}

// Asks the holder to bring its window forward.
Asked askHolder(const fs::path& folder, Clock::time_point deadline) {
  Address a;
  if (!address(folder, a)) return Asked::NotReached;
  Asked asked = Asked::NotReached;
  // Non-blocking, so a holder whose queue of waiting starts is full refuses at once.
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd >= 0) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) == 0 &&
        sendAll(fd, REQUEST, sizeof REQUEST - 1))
      asked = awaitAnswer(fd, deadline);
    close(fd);
  }
  if (a.dir >= 0) close(a.dir);
  return asked;
}

// Reads one request line from a start that connected; true when it asks for the window.
bool readRequest(int fd) {
  std::string line;
  const auto deadline = Clock::now() + std::chrono::milliseconds(LINE_WAIT_MS);
  while (line.size() < sizeof REQUEST) {
    char c;
    const ssize_t n = recv(fd, &c, 1, 0);
    if (n == 1) {
      line += c;
      if (c == '\n') break;
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, msUntil(deadline)) == 0) return false;
  }
  return line == REQUEST;
}

// The holder's listening socket; -1 when it can't be made (the game still runs,
// later starts then simply leave).
int listenFor(const fs::path& folder, int& dir) {
  Address a;
  if (!address(folder, a)) return -1;
  dir = a.dir;
  unlink(a.addr.sun_path);  // left by a holder that crashed
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) != 0 || listen(fd, 16) != 0) {
    close(fd);
    return -1;
  }
  chmod(a.addr.sun_path, 0600);
  return fd;
}

}  // namespace

platform::Instance InstanceLock::claim(const fs::path& folder, std::unique_ptr<InstanceLock>& held,
                                       std::chrono::milliseconds wait) {
  held.reset();
  const int lock = open((folder / LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return platform::Instance::First;
  const auto deadline = Clock::now() + wait;
  for (;;) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
      int dir = -1;
      const int listen = listenFor(folder, dir);
      held.reset(new InstanceLock(lock, listen, folder, dir));
      return platform::Instance::First;
    }
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) break;  // locks don't work here: play without the check
    // The lock is held. Only a holder that read the request has been reached; until
    // then, or until the holder ends and frees the lock, try again.
    if (askHolder(folder, deadline) != Asked::NotReached || Clock::now() >= deadline) {
      close(lock);  // reached, or still starting after all this time: leave quietly
      return platform::Instance::Other;
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(ASK_PAUSE, deadline - Clock::now()));
  }
  close(lock);
  return platform::Instance::First;
}

InstanceLock::~InstanceLock() {
  // Still holding the lock, so no later holder's socket can be removed here.
  if (listen_ >= 0) {
    Address a;
    if (address(folder_, a, dir_)) unlink(a.addr.sun_path);
    close(listen_);
  }
  if (dir_ >= 0) close(dir_);
  close(lock_);
}

bool InstanceLock::takeRequests() {
  bool any = false;
  if (listen_ < 0) return false;
  for (;;) {
    const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return any;
    }
    // The line is read before the connection closes, so the start knows it arrived.
    if (readRequest(fd)) {
      sendAll(fd, REPLY, sizeof REPLY - 1);
      any = true;
    }
    close(fd);
  }
}
