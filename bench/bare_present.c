/* The least an SDL program can do to look like the game: a window the size of the display,
   a black 640 × 480 streaming texture (no alpha, so nothing is blended) scaled into it, presented 60 times a second. The
   processor script runs it beside the game for comparison.
     cc bare_present.c $(sdl2-config --cflags --libs) -o bare_present */
#include <SDL.h>

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Rect bounds;
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Window* window = SDL_CreateWindow("bare", bounds.x, bounds.y, bounds.w, bounds.h, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    SDL_Texture* scene = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, 640, 480)
                                  : NULL;
    if (!scene)
        return 1;
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                return 0;
        void* pixels;
        int pitch;
        if (SDL_LockTexture(scene, NULL, &pixels, &pitch) == 0) {
            SDL_memset(pixels, 0, (size_t)pitch * 480);
            SDL_UnlockTexture(scene);
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, scene, NULL, NULL);
        SDL_RenderPresent(renderer);
        next += frequency / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now)
            SDL_Delay((Uint32)((next - now) * 1000 / frequency));
        else
            next = now;
    }
}
