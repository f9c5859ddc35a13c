// Starts test programs with a chosen environment and collects what they print.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct Started {
  pid_t pid = -1;
  int out = -1;  // the program's standard output
};

struct Finished {
  int code = -1;  // exit code; -1 when killed by a signal
  std::string out;
};

// `env` holds "NAME=value" entries; nothing else of this process's environment passes.
Started startProgram(const std::string& program, const std::vector<std::string>& env);
Finished finishProgram(Started started);
