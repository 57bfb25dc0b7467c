/*
 * Runs the built program as a child with a home directory of its own, and lets a test signal it,
 * wait for it and read its output. The process id ties the methods together: Wait reaps the child
 * and sets the id to 0, after which Signal does nothing and another Wait returns -1.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/storage/files.h"

namespace {

// The spawn call expects arrays that end in a null pointer. The pointers lead into the given
// strings, which must stay alive and unchanged until the call returns.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, std::vector<std::string> environment) {
  std::vector<std::string> command{BuildDir() / "cardmere"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  environment.push_back("HOME=" + home.Path().string());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (home / "output").c_str(), O_WRONLY | O_CREAT,
                                   0600);
  // The actions run in order, so the error stream joins the file only once standard output has
  // been opened on it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failure = posix_spawn(&id, command[0].c_str(), &actions, nullptr, Pointers(command).data(),
                                  Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw std::runtime_error(command[0] + " cannot be started");
}

Process::~Process() {
  // The kill comes first, or the wait would last as long as the program runs.
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int number) const {
  if (id > 0) kill(id, number);
}

int Process::Wait() {
  int status = 0;
  if (id <= 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
  // A child ended by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::Output() const { return engine::files::Read(home / "output").value_or(""); }

bool Eventually(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tried before the clock is read, so it is checked at least once even with a
  // limit of 0.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
