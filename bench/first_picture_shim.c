/* Preloaded into the game by game_start_xvfb.sh: at the first picture the game shows, writes the
 * CLOCK_MONOTONIC time in nanoseconds to the file named by KELMOT_FIRST_PICTURE and ends the
 * process. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void Shown(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("KELMOT_FIRST_PICTURE");
    FILE* f = path ? fopen(path, "w") : NULL;
    if (f) {
        fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fclose(f);
    }
    _exit(0);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    (void)window;
    Shown();
    return 0;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    (void)window, (void)rects, (void)count;
    Shown();
    return 0;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    (void)renderer;
    Shown();
}
