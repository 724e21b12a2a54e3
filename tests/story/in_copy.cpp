/*
 * Runs a function in a forked child and carries the string it returns back to the parent through a
 * pipe. The parent drains the pipe to end of file before it waits, because a child blocked on a
 * full pipe would never exit. A failed pipe or fork, a std::exception or an abnormal end is
 * reported as a line of text in the result.
 */
#include "story/in_copy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <iostream>

namespace lumora::test {

namespace {

void writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string readAll(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string inCopy(const std::function<std::string()>& work) {
  // What is buffered now would otherwise be written twice, once by each process.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return "no pipe for a copy\n";
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return "no copy of the process\n";
  }
  if (pid == 0) {
    ::close(pipe[0]);
    std::string text;
    try {
      text = work();
    } catch (const std::exception& e) {
      text = std::string("the copy threw: ") + e.what() + "\n";
    }
    writeAll(pipe[1], text);
    // No destructors, no exit handlers, no leak report: the caller's process owns all of that.
    ::_exit(0);
  }
  ::close(pipe[1]);
  // The parent's own write end must be closed by now, or read would never see end of file.
  std::string text = readAll(pipe[0]);
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The raw wait status is printed, so an exit code of 1 shows as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    text += "the copy ended with status " + std::to_string(status) + "\n";
  }
  return text;
}

}  // namespace lumora::test
