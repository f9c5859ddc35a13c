// One game per user: the lock in the game folder and the request socket beside it,
// claimed from separate processes as a second start would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "instance_unix.h"
#include "scratch.h"

namespace fs = std::filesystem;
using platform::Instance;

namespace {

bool askedWithin(InstanceLock& held, int ms) {
  pollfd p{held.requestFd(), POLLIN, 0};
  return poll(&p, 1, ms) == 1 && held.takeRequests();
}

// Claims in a child process; `crash` leaves without releasing anything, as a crash
// would. A given `holder` answers while the child waits, as the running game's loop
// does; `asked` then tells whether the child's request reached it.
Instance claimInChild(const fs::path& folder, bool crash = false, InstanceLock* holder = nullptr,
                      bool* asked = nullptr) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::unique_ptr<InstanceLock> held;
    const Instance i = InstanceLock::claim(folder, held);
    if (crash) _exit(i == Instance::First ? 10 : 11);
    held.reset();
    _exit(i == Instance::First ? 10 : 11);
  }
  if (holder) *asked = askedWithin(*holder, 5000);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) == 10 ? Instance::First : Instance::Other;
}

class Claim : public testing::TestWithParam<int> {
 protected:
  Scratch scratch;
  fs::path folder;
  void SetUp() override {
    // Folders of every depth: a deep one no longer fits a socket address.
    folder = scratch.dir / "Solvanei";
    if (GetParam() > 0) folder = scratch.dir / std::string(static_cast<size_t>(GetParam()), 'o') / "Solvanei";
    fs::create_directories(folder);
  }
};

TEST_P(Claim, ALaterStartHandsOverAndAsksTheHolder) {
  std::unique_ptr<InstanceLock> held;
  ASSERT_EQ(InstanceLock::claim(folder, held), Instance::First);
  ASSERT_TRUE(held);
  ASSERT_GE(held->requestFd(), 0);
  EXPECT_FALSE(held->takeRequests()) << "nobody has asked yet";

  bool asked = false;
  EXPECT_EQ(claimInChild(folder, false, held.get(), &asked), Instance::Other);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(held->takeRequests()) << "each request is taken once";

  asked = false;
  EXPECT_EQ(claimInChild(folder, false, held.get(), &asked), Instance::Other);
  EXPECT_TRUE(asked);
}

TEST_P(Claim, EndsWithTheHolder) {
  std::unique_ptr<InstanceLock> held;
  ASSERT_EQ(InstanceLock::claim(folder, held), Instance::First);
  held.reset();
  EXPECT_FALSE(fs::exists(folder / "instanz.sock"));
  EXPECT_EQ(claimInChild(folder), Instance::First);
}

TEST_P(Claim, AHolderThatCrashedLeavesNoClaimBehind) {
  ASSERT_EQ(claimInChild(folder, /*crash=*/true), Instance::First);
  ASSERT_TRUE(fs::exists(folder / "instanz.sock")) << "the crashed holder's socket stays";
  std::unique_ptr<InstanceLock> held;
  ASSERT_EQ(InstanceLock::claim(folder, held), Instance::First);
  bool asked = false;
  EXPECT_EQ(claimInChild(folder, false, held.get(), &asked), Instance::Other);
  EXPECT_TRUE(asked) << "the new holder listens on a fresh socket";
}

INSTANTIATE_TEST_SUITE_P(FolderDepth, Claim, testing::Values(0, 150));

TEST(ClaimWhileStarting, AHolderThatNeverListensMeansLeaveQuietlyAfterTheWait) {
  Scratch s;
  const int lock = open((s.dir / "instanz.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  std::unique_ptr<InstanceLock> held;
  EXPECT_EQ(InstanceLock::claim(s.dir, held, std::chrono::milliseconds(200)), Instance::Other);
  EXPECT_FALSE(held);
  close(lock);
}

// A hand-made holder in a child process: it takes the lock, serves one later start
// its own way and ends, which frees the lock.
enum class Holder {
  ReadsAndEnds,  // reads the request, closes without a reply and ends at once
  DropsUnread,   // closes with the request unread, then ends
  ListensLate,   // binds its socket only some time after taking the lock, then replies
};

int bindSocket(const fs::path& folder) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = (folder / "instanz.sock").string();
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 4) != 0) _exit(3);
  return fd;
}

// Starts the holder once it has the lock; its exit code is 0 when it got the request.
pid_t startHolder(const fs::path& folder, Holder how) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const int lock = open((folder / "instanz.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(3);
    int listening = how == Holder::ListensLate ? -1 : bindSocket(folder);
    if (write(ready[1], "x", 1) != 1) _exit(3);
    if (how == Holder::ListensLate) {
      usleep(300000);
      listening = bindSocket(folder);
    }
    const int c = accept(listening, nullptr, nullptr);
    pollfd p{c, POLLIN, 0};
    if (c < 0 || poll(&p, 1, 5000) != 1) _exit(4);
    bool got = false;
    if (how != Holder::DropsUnread) {
      char line[4];
      got = recv(c, line, sizeof line, MSG_WAITALL) == 4 && std::memcmp(line, "vor\n", 4) == 0;
      if (how == Holder::ListensLate) (void)!send(c, "ok\n", 3, MSG_NOSIGNAL);
    }
    close(c);
    close(listening);
    unlink((folder / "instanz.sock").c_str());
    _exit(got ? 0 : 1);
  }
  close(ready[1]);
  char b;
  if (read(ready[0], &b, 1) != 1) ADD_FAILURE() << "the holder did not start";
  close(ready[0]);
  return pid;
}

int holderEnd(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct HandOver {
  Holder how;
  Instance want;
  bool holderGotIt;
};

class HandOverTo : public testing::TestWithParam<HandOver> {};

// Whether a start counts as handed over depends only on whether the holder read its
// line: a holder that read it and ended at once must not leave a second game behind,
// one that threw it away unread leaves the game to this start.
TEST_P(HandOverTo, CountsOnlyARequestTheHolderRead) {
  Scratch s;
  const pid_t holder = startHolder(s.dir, GetParam().how);
  std::unique_ptr<InstanceLock> held;
  EXPECT_EQ(InstanceLock::claim(s.dir, held), GetParam().want);
  EXPECT_EQ(held != nullptr, GetParam().want == Instance::First);
  EXPECT_EQ(holderEnd(holder), GetParam().holderGotIt ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Holders, HandOverTo,
                         testing::Values(HandOver{Holder::ReadsAndEnds, Instance::Other, true},
                                         HandOver{Holder::DropsUnread, Instance::First, false},
                                         HandOver{Holder::ListensLate, Instance::Other, true}));

struct Asking {
  std::string line;  // what the start sends, after a pause; empty: it hangs up instead
  bool request;
  std::string reply;
};

class HolderReads : public testing::TestWithParam<Asking> {};

// The holder takes the line even from a start that writes it a moment after
// connecting, answers a request, and ignores anything else.
TEST_P(HolderReads, TheLineBeforeItClosesAndAnswersARequest) {
  Scratch s;
  std::unique_ptr<InstanceLock> held;
  ASSERT_EQ(InstanceLock::claim(s.dir, held), Instance::First);
  std::string reply = "?";
  std::thread start([&] {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = (s.dir / "instanz.sock").string();
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return;
    usleep(100000);
    if (GetParam().line.empty()) shutdown(fd, SHUT_WR);
    else if (send(fd, GetParam().line.data(), GetParam().line.size(), MSG_NOSIGNAL) < 0) reply = "send failed";
    char buf[16];
    const ssize_t n = recv(fd, buf, sizeof buf, MSG_WAITALL);
    if (reply == "?") reply = n >= 0 ? std::string(buf, static_cast<size_t>(n)) : "reset";
    close(fd);
  });
  pollfd p{held->requestFd(), POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 5000), 1);
  EXPECT_EQ(held->takeRequests(), GetParam().request);
  start.join();
  EXPECT_EQ(reply, GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(Lines, HolderReads,
                         testing::Values(Asking{"vor\n", true, "ok\n"}, Asking{"weg\n", false, ""},
                                         Asking{"", false, ""}));

TEST(ClaimWithoutFolder, PlaysUnchecked) {
  Scratch s;
  std::unique_ptr<InstanceLock> held;
  EXPECT_EQ(InstanceLock::claim(s.dir / "fehlt", held), Instance::First);
  EXPECT_FALSE(held);
}

}  // namespace
