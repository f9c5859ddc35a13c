// posix_spawn with pipes on standard output and standard error.
#include "spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program with its output and error captured through two pipes: startProgram hands back the
// pid and the read ends, and finishProgram reads both to their end before it reaps the child.
// Finish a Started value once, since that closes its descriptors and collects the pid.
Started startProgram(const std::string& program, const std::vector<std::string>& env,
                     const std::vector<std::string>& args) {
  int pipeFds[2], errFds[2];
  if (pipe(pipeFds) != 0) return {};
  if (pipe(errFds) != 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
  // File actions run in the order they were added, so the copies onto 1 and 2 exist before the
  // originals are closed.
  for (int fd : {pipeFds[0], pipeFds[1], errFds[0], errFds[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  Started s;
  if (posix_spawn(&s.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) s.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends must go too, or drain would never see end of file.
  close(pipeFds[1]);
  close(errFds[1]);
  s.out = pipeFds[0];
  s.err = errFds[0];
  return s;
}

namespace {

void drain(int fd, std::string& into) {
  if (fd < 0) return;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) into.append(buf, static_cast<size_t>(n));
  close(fd);
}

}  // namespace

Finished finishProgram(Started s) {
  Finished f;
  // Both are short: what the program writes fits the pipes, so one after the other is safe.
  drain(s.out, f.out);
  drain(s.err, f.err);
  int status = 0;
  // A failed spawn leaves pid at -1 and a signal death fails WIFEXITED, so code stays -1 for both.
  if (s.pid > 0 && waitpid(s.pid, &status, 0) == s.pid && WIFEXITED(status)) f.code = WEXITSTATUS(status);
  return f;
}
