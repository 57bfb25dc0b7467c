// Preloaded into a program, this prints the monotonic time of every picture that the program presents.

#include <dlfcn.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%ld.%09ld\n", now.tv_sec, now.tv_nsec);
  std::fflush(stdout);
}
