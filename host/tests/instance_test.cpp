// One game per user: the lock in the game folder and the request socket beside it,
// claimed from separate processes as a second start would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "instance_unix.h"
#include "scratch.h"

namespace fs = std::filesystem;
using platform::Instance;

namespace {

// Claims in a child process; `crash` leaves without releasing anything, as a crash would.
Instance claimInChild(const fs::path& folder, bool crash = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::unique_ptr<InstanceLock> held;
    const Instance i = InstanceLock::claim(folder, held);
    if (crash) _exit(i == Instance::First ? 10 : 11);
    held.reset();
    _exit(i == Instance::First ? 10 : 11);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) == 10 ? Instance::First : Instance::Other;
}

bool askedWithin(InstanceLock& held, int ms) {
  pollfd p{held.requestFd(), POLLIN, 0};
  return poll(&p, 1, ms) == 1 && held.takeRequests();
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

  EXPECT_EQ(claimInChild(folder), Instance::Other);
  EXPECT_TRUE(askedWithin(*held, 5000));
  EXPECT_FALSE(held->takeRequests()) << "each request is taken once";

  EXPECT_EQ(claimInChild(folder), Instance::Other);
  EXPECT_TRUE(askedWithin(*held, 5000));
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
  EXPECT_EQ(claimInChild(folder), Instance::Other);
  EXPECT_TRUE(askedWithin(*held, 5000)) << "the new holder listens on a fresh socket";
}

INSTANTIATE_TEST_SUITE_P(FolderDepth, Claim, testing::Values(0, 150));

TEST(ClaimWhileStarting, AHolderWithoutSocketYetMeansLeaveQuietly) {
  Scratch s;
  const int lock = open((s.dir / "instanz.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  std::unique_ptr<InstanceLock> held;
  EXPECT_EQ(InstanceLock::claim(s.dir, held), Instance::Other);
  EXPECT_FALSE(held);
  close(lock);
}

TEST(ClaimWithoutFolder, PlaysUnchecked) {
  Scratch s;
  std::unique_ptr<InstanceLock> held;
  EXPECT_EQ(InstanceLock::claim(s.dir / "fehlt", held), Instance::First);
  EXPECT_FALSE(held);
}

}  // namespace
