// One game per user on POSIX systems: a lock on a file in the game folder, and a
// local socket beside it through which a later start asks the holder to come forward.
// The kernel drops the lock when the holder ends, however it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform.h"

class InstanceLock {
 public:
  // How long a later start keeps trying to reach a holder that has the lock but does
  // not answer yet (still starting, or busy).
  static constexpr std::chrono::milliseconds WAIT{5000};

  // First: `held` keeps the lock and listens for later starts; only ever when no other
  // process holds the lock. Other: the holder has read this start's request, or could
  // not be reached within `wait` while it kept the lock.
  static platform::Instance claim(const std::filesystem::path& folder, std::unique_ptr<InstanceLock>& held,
                                  std::chrono::milliseconds wait = WAIT);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The listening socket: readable when a later start has asked; -1 without one.
  int requestFd() const { return listen_; }
  // Reads every waiting request and answers it; true when at least one start asked
  // to bring the window forward.
  bool takeRequests();

 private:
  InstanceLock(int lock, int listen, std::filesystem::path folder, int dir)
      : lock_(lock), listen_(listen), folder_(std::move(folder)), dir_(dir) {}
  int lock_;
  int listen_;
  std::filesystem::path folder_;
  int dir_;  // kept open when the socket is reached through it
};
