/*
 * Runs a program as a child process and gathers its output, exit code and resource use, and reads
 * the frame log of such a run. runChild blocks until the child has ended: it spawns it, reads the
 * pipe to its end and then collects the status.
 */
#include "desktop_run.hpp"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bf {

namespace {

// The pointers lead into the strings' own buffers, so the strings must outlive the list and stay
// unchanged. The closing null marks its end for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

std::string readAll(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<std::string> args = argv;
  std::vector<std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) vars.emplace_back(*e);
  vars.insert(vars.end(), env.begin(), env.end());
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  auto argp = pointersTo(args);
  auto envp = pointersTo(vars);
  ChildRun run;
  pid_t pid = 0;
  run.startedUs =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  const int rc = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (rc != 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error("cannot start " + argv[0]);
  }
  // The pipe is emptied before the wait, because a child that fills it would block on writing and
  // never exit. The parent's write end has to be closed by now, or the read would never see the
  // end.
  run.output = readAll(pipeFds[0]);
  ::close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  // A child ended by signal 11 is reported as 139, in the manner of a shell.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.peakResidentMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
  return run;
}

std::vector<ShownFrame> readFrameLog(const std::string& path) {
  std::ifstream in(path);
  std::vector<ShownFrame> frames;
  ShownFrame f;
  // Stops at the first record that lacks a field or does not parse, and keeps those before it. A
  // file that cannot be opened gives an empty list.
  while (in >> f.atUs >> f.frames >> f.runUs >> f.drawUs >> f.cpuUs >> f.screenFrame)
    frames.push_back(f);
  return frames;
}

}  // namespace bf
