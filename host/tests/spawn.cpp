// posix_spawn with a pipe on standard output.
#include "spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Started startProgram(const std::string& program, const std::vector<std::string>& env) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  Started s;
  if (posix_spawn(&s.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) s.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  s.out = pipeFds[0];
  return s;
}

Finished finishProgram(Started s) {
  Finished f;
  if (s.out >= 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(s.out, buf, sizeof buf)) > 0) f.out.append(buf, static_cast<size_t>(n));
    close(s.out);
  }
  int status = 0;
  if (s.pid > 0 && waitpid(s.pid, &status, 0) == s.pid && WIFEXITED(status)) f.code = WEXITSTATUS(status);
  return f;
}
