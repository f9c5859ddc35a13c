// The lock file and the request socket of the one running game.
#include "instance_unix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* LOCK_NAME = "instanz.lock";
constexpr const char* SOCKET_NAME = "instanz.sock";
// A holder binds its socket right after taking the lock; a later start waits this
// long for it before it gives up.
constexpr int ASK_TRIES = 50;
constexpr auto ASK_PAUSE = std::chrono::milliseconds(20);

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

// Asks the holder to bring its window forward; false when nobody listens yet.
bool askHolder(const fs::path& folder) {
  Address a;
  if (!address(folder, a)) return false;
  bool asked = false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) == 0) {
      static const char REQUEST[] = "vor\n";
      asked = send(fd, REQUEST, sizeof REQUEST - 1, MSG_NOSIGNAL) >= 0;
    }
    close(fd);
  }
  if (a.dir >= 0) close(a.dir);
  return asked;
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

platform::Instance InstanceLock::claim(const fs::path& folder, std::unique_ptr<InstanceLock>& held) {
  held.reset();
  const int lock = open((folder / LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) return platform::Instance::First;
  for (int i = 0; i < ASK_TRIES; ++i) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
      int dir = -1;
      const int listen = listenFor(folder, dir);
      held.reset(new InstanceLock(lock, listen, folder, dir));
      return platform::Instance::First;
    }
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) break;  // locks don't work here: play without the check
    if (askHolder(folder)) {
      close(lock);
      return platform::Instance::Other;
    }
    std::this_thread::sleep_for(ASK_PAUSE);
    if (i + 1 == ASK_TRIES) {
      close(lock);  // the holder is still starting; leave quietly all the same
      return platform::Instance::Other;
    }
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
    const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return any;
    }
    close(fd);
    any = true;
  }
}
