// One game per user on POSIX systems: a lock on a file in the game folder, and a
// local socket beside it through which a later start asks the holder to come forward.
// The kernel drops the lock when the holder ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>

#include "platform.h"

class InstanceLock {
 public:
  // First: `held` keeps the lock and listens for later starts. Other: the holder has
  // been asked to come forward, or is still starting and can't be asked yet.
  static platform::Instance claim(const std::filesystem::path& folder,
                                  std::unique_ptr<InstanceLock>& held);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The listening socket: readable when a later start has asked; -1 without one.
  int requestFd() const { return listen_; }
  // Accepts every waiting request; true when there was at least one.
  bool takeRequests();

 private:
  InstanceLock(int lock, int listen, std::filesystem::path folder, int dir)
      : lock_(lock), listen_(listen), folder_(std::move(folder)), dir_(dir) {}
  int lock_;
  int listen_;
  std::filesystem::path folder_;
  int dir_;  // kept open when the socket is reached through it
};
