// Starts test programs with a chosen environment and collects what they print.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct Started {
  pid_t pid = -1;
  int out = -1;  // the program's standard output
  int err = -1;  // and its standard error
};

struct Finished {
  int code = -1;  // exit code; -1 when killed by a signal
  std::string out;
  std::string err;
};

// `env` holds "NAME=value" entries; nothing else of this process's environment passes.
Started startProgram(const std::string& program, const std::vector<std::string>& env,
                     const std::vector<std::string>& args = {});
Finished finishProgram(Started started);
