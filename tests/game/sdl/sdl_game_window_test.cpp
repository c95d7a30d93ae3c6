#include "game/sdl/sdl_game_window.h"
#include "game/sdl/sdl_screen.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace kelmot::testing {
namespace {

// The window's output pixel at scene point (x, y), as 0xRRGGBB.
uint32_t ScenePixel(SdlScreen& screen, int x, int y) {
    SDL_Renderer* r = screen.renderer();
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    const SDL_Rect out{static_cast<int>((viewport.x + x) * sx + sx / 2),
                       static_cast<int>((viewport.y + y) * sy + sy / 2), 1, 1};
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetScale(r, 1, 1);
    uint32_t argb = 0;
    SDL_RenderReadPixels(r, &out, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
    SDL_RenderSetLogicalSize(r, 640, 480);
    return argb & 0xFFFFFF;
}

TEST(SdlGameWindow, EndScreenShowsThePictureAndTheLabelOnTheRight) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
        // A 640 × 480 picture of one colour, as a real BMP file.
        SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(bmp, nullptr, SDL_MapRGB(bmp->format, 0x20, 0x80, 0x40));
        ASSERT_EQ(SDL_SaveBMP(bmp, (dir.path() / "catched.bmp").c_str()), 0);
        SDL_FreeSurface(bmp);

        SdlScreen screen;
        SdlGameWindow window(screen);
        window.PlaceLabel(460, 0, 180, 480);
        window.SetPicture("CATCHED.BMP");
        EXPECT_EQ(ScenePixel(screen, 100, 100), 0x208040u);
        // The empty label lets the picture's own strip show (the pictures paint it).
        EXPECT_EQ(ScenePixel(screen, 600, 300), 0x208040u);

        // With text it covers its strip: the paper of the pictures with its frame.
        window.SetLabelText("Za čas 02:05\r\nJste dosáhl score:\r\n920.");
        EXPECT_EQ(ScenePixel(screen, 600, 300), 0xF6F3E8u);
        // Its frame lies 8 pixels in (give or take a pixel of the scaled output).
        const auto frameNear = [&](int x, int y, bool across) {
            for (int d = -1; d <= 1; ++d)
                if (ScenePixel(screen, across ? x + d : x, across ? y : y + d) == 0xCDC0A2u)
                    return true;
            return false;
        };
        EXPECT_TRUE(frameNear(468, 300, true));
        EXPECT_TRUE(frameNear(550, 8, false));
        EXPECT_EQ(ScenePixel(screen, 463, 300), 0xF6F3E8u);
        int dark = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 460; x < 640; x += 2)
                dark += ScenePixel(screen, x, y) < 0x404040 ? 1 : 0;
        EXPECT_GT(dark, 20); // text drawn in the strip
        for (int y = 12; y < 468; y += 4)
            EXPECT_EQ(ScenePixel(screen, 474, y), 0xF6F3E8u) << "nothing in the padding, y " << y;
        EXPECT_EQ(ScenePixel(screen, 450, 10), 0x208040u);

        window.SetLabelVisible(false);
        EXPECT_EQ(ScenePixel(screen, 600, 300), 0x208040u);

        // A missing picture leaves the window's own background, and so does one whose header
        // claims 30000 × 30000 pixels (refused before it is read). With no picture under it,
        // the empty label is the paper panel.
        window.SetPicture("final.bmp");
        EXPECT_EQ(ScenePixel(screen, 100, 100), 0xD4D0C8u);
        window.SetLabelVisible(true);
        window.SetLabelText("");
        EXPECT_EQ(ScenePixel(screen, 600, 300), 0xF6F3E8u);
        window.SetLabelVisible(false);
        {
            std::string huge = "BM" + std::string(12, '\0');
            for (const uint32_t v : {40u, 30000u, 30000u})
                for (int b = 0; b < 4; ++b)
                    huge += static_cast<char>(v >> (8 * b));
            huge += std::string(100, '\0');
            FILE* f = std::fopen("success.bmp", "wb");
            std::fwrite(huge.data(), 1, huge.size(), f);
            std::fclose(f);
        }
        window.SetPicture("success.bmp");
        EXPECT_EQ(ScenePixel(screen, 100, 100), 0xD4D0C8u);

        // Typed keys wait for the end screen; serving the messages drops them.
        screen.keyPresses().push_back(' ');
        window.ServeMessages();
        // Keys that type a character, in any layout, close the end screen; other keys do not.
        const auto push_key = [](SDL_Keycode sym) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = sym;
            SDL_PushEvent(&key);
        };
        const auto push_text = [](const char* utf8) {
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            SDL_strlcpy(text.text.text, utf8, sizeof text.text.text);
            SDL_PushEvent(&text);
        };
        push_key(SDLK_F5);
        push_key(SDLK_LEFT);
        push_key(SDLK_RETURN);
        EXPECT_EQ(window.NextKeyPress(), 13);
        push_key(SDLK_KP_ENTER);
        EXPECT_EQ(window.NextKeyPress(), 13);
        const std::pair<const char*, int> typed[] = {{"\xC4\x9B", 0x11B}, // ě on the Czech number row
                                                     {"\xC5\xBE", 0x17E}, // ž
                                                     {"7", '7'},          // keypad 7 types a digit
                                                     {" ", ' '}};
        for (const auto& [utf8, code] : typed) {
            push_text(utf8);
            EXPECT_EQ(window.NextKeyPress(), code) << utf8;
        }
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_EQ(window.NextKeyPress(), -1);
        window.Close();
    }
    std::filesystem::current_path(previous);
}

} // namespace
} // namespace kelmot::testing
