/*
 * Measures how long the game takes from launch to its first picture. Each start spawns the
 * executable with its standard error on a pipe, waits for the line that announces the picture,
 * then ends and reaps the process. The starts run one after another and share one prepared
 * environment.
 */
#include "first_picture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

extern char** environ;  // NOLINT: the process's own environment, as POSIX names it

namespace lumora::bench {

namespace {

constexpr const char* kSaid = "lumora: first picture";

// The game is expected in the same directory as the running benchmark, whatever the working
// directory.
std::filesystem::path executable() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumora";
}

// The environment of this process with the game's settings for a start with no display.
std::vector<std::string> startEnvironment() {
  // Inherited values of the three driver settings are dropped below, so that these are the ones
  // the game sees.
  std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                               "SDL_AUDIODRIVER=dummy", "LUMORA_SAY_FIRST_PICTURE=1"};
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "SDL_VIDEODRIVER" && name != "ALSOFT_DRIVERS" && name != "SDL_AUDIODRIVER")
      env.push_back(entry);
  }
  return env;
}

double timeOneStart(const std::filesystem::path& game, std::vector<std::string>& env) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe for the game's output");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  // These pointers lead into the strings of env, which must stay unchanged until the spawn.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = game.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  // Taken before the spawn, so the time includes creating and loading the process.
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end open, the read loop would never see end of file if the game ended
  // early.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    throw std::runtime_error("cannot start " + path);
  }
  FILE* said = fdopen(pipeFds[0], "r");
  bool seen = false;
  double ms = 0;
  char line[512];
  while (!seen && said != nullptr && std::fgets(line, sizeof line, said) != nullptr) {
    if (std::string(line).starts_with(kSaid)) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count();
      seen = true;
    }
  }
  // Sent even if the game has already ended: until waitpid collects it, its pid cannot pass to
  // another process.
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (said != nullptr) std::fclose(said);
  if (!seen) throw std::runtime_error(path + " ended before its first picture");
  return ms;
}

}  // namespace

std::vector<double> timeFirstPictures(int starts) {
  const std::filesystem::path game = executable();
  std::vector<std::string> env = startEnvironment();
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(starts));
  for (int i = 0; i < starts; ++i) ms.push_back(timeOneStart(game, env));
  return ms;
}

}  // namespace lumora::bench
