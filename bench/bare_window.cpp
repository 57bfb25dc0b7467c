// The yardstick: an SDL window of the game's size that shows one picture and then waits.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (!picture) return 1;
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
}
