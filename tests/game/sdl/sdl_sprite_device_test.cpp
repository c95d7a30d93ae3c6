#include "common/media_files.h"
#include "common/sprite_sheet.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sdl_sprite_device.h"
#include "tests/game/sheet/test_sheet.h"
#include "tests/support/temp_dir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <malloc.h>

namespace kelmot::testing {
namespace {

// A RIFF WAV of `samples` 16-bit mono samples at 22050 Hz, each sample(i).
template <typename SampleFn>
std::string Wav(uint32_t samples, SampleFn sample) {
    std::string wav = "RIFF";
    auto put32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&wav](uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xFF));
        wav.push_back(static_cast<char>(v >> 8));
    };
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(sample(i)));
    return wav;
}

std::string SilentWav(uint32_t samples) {
    return Wav(samples, [](uint32_t) { return int16_t{0}; });
}

// Runs in a folder of its own with the test sheets in it (the device opens bare names in
// the current directory).
class SdlSpriteDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No display and no sound card needed: SDL's dummy drivers.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = new TempDir;
        ASSERT_TRUE(WriteTestSheet((folder_->path() / "AllesX.ZQB").string(), false));
        ASSERT_TRUE(WriteTestSheet((folder_->path() / "Alles8X.ZQB").string(), true));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_->path());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Starts graphics, loads a sheet and defines the game's ten sprites.
    void Start(SdlSpriteDevice& device, bool eightBit, const char* sheet = nullptr) {
        ASSERT_EQ(device.InitGraphics(640, 480, eightBit ? 8 : 16, 0), 0);
        device.LoadSheet(sheet ? sheet : (eightBit ? "Alles8X.ZQB" : "AllesX.ZQB"), 10,
                         eightBit ? 248 : 54906);
        for (const SpriteLayout& s : kSpriteLayouts)
            device.DefineSprite(s.sprite, 1, 1, s.srcX, s.srcY, s.frameW, s.frameH, s.frameCount, s.perRow,
                                s.flag, 1);
    }

    // The scene's pixel (x, y) as 0xRRGGBB, read from the window after Flip.
    uint32_t Pixel(SdlScreen& screen, int x, int y) {
        SDL_Rect logical{x, y, 1, 1};
        // Map the logical point to the output: the renderer scales the 640 × 480 scene.
        float sx = 1, sy = 1;
        SDL_RenderGetScale(screen.renderer(), &sx, &sy);
        SDL_Rect viewport;
        SDL_RenderGetViewport(screen.renderer(), &viewport);
        SDL_Rect out{static_cast<int>((viewport.x + logical.x) * sx + sx / 2),
                     static_cast<int>((viewport.y + logical.y) * sy + sy / 2), 1, 1};
        uint32_t argb = 0;
        SDL_RenderSetViewport(screen.renderer(), nullptr);
        SDL_RenderSetScale(screen.renderer(), 1, 1);
        SDL_RenderReadPixels(screen.renderer(), &out, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        SDL_RenderSetLogicalSize(screen.renderer(), 640, 480);
        return argb & 0xFFFFFF;
    }

    static TempDir* folder_;
    std::filesystem::path previous_;
};

TempDir* SdlSpriteDeviceTest::folder_ = nullptr;

TEST_F(SdlSpriteDeviceTest, FramesFollowTheRowAndColumnRuleAndTheKeyColourIsTransparent) {
    for (const bool eightBit : {false, true}) {
        SCOPED_TRACE(eightBit ? "256 colours" : "16-bit");
        SdlScreen screen;
        SdlSpriteDevice device(screen);
        Start(device, eightBit);
        device.ClearBuffer(eightBit ? 248 : 54906);
        const uint32_t background = eightBit ? kTestPaletteKeyRgb : kTestKeyRgb;
        struct Case {
            int sprite, frame, x, y;
        };
        // Tile 5, a flushing toilet past the defined count, the hero's capture frame past
        // its count, an enemy, and a marker.
        const Case cases[] = {
            {2, 5, 0, 0}, {2, 153, 64, 0}, {0, 139, 128, 0}, {3, 77, 192, 0}, {9, 0, 256, 0}};
        for (const Case& c : cases) {
            device.SetSpriteFrame(c.sprite, static_cast<int16_t>(c.frame));
            device.PositionSprite(c.sprite, c.x, c.y);
            device.DrawSprite(c.sprite);
        }
        device.Flip();
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.sprite << "/" << c.frame);
            const int inside = c.sprite <= 4 ? 48 : 16; // away from the painted number
            EXPECT_EQ(Pixel(screen, c.x + inside, c.y + inside), TestSheetColour(c.sprite, c.frame));
            EXPECT_EQ(Pixel(screen, c.x + 1, c.y + 1), background); // the key-colour border
        }
        // Clipped at the screen's edges, never wrapped.
        device.SetSpriteFrame(2, 0);
        device.PositionSprite(2, 600, 450);
        device.DrawSprite(2);
        device.Flip();
        EXPECT_EQ(Pixel(screen, 630, 470), TestSheetColour(2, 0));
        EXPECT_EQ(Pixel(screen, 10, 470), background);
    }
}

TEST_F(SdlSpriteDeviceTest, FramesOrSpritesOffTheSheetAndAMissingSheetDrawNothing) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, false);
    device.ClearBuffer(54906);
    struct Case {
        int sprite, frame;
    };
    for (const Case& c : {Case{2, -1}, Case{2, 400}, Case{4, 200}, Case{40, 0}, Case{-3, 0}, Case{12, 0}}) {
        device.SetSpriteFrame(c.sprite, static_cast<int16_t>(c.frame));
        device.PositionSprite(c.sprite, 100, 100);
        device.DrawSprite(c.sprite);
    }
    // Positions far off the screen are fine too.
    device.SetSpriteFrame(2, 1);
    device.PositionSprite(2, -2000000000, 2000000000);
    device.DrawSprite(2);
    device.Flip();
    for (int x = 100; x < 164; x += 7)
        EXPECT_EQ(Pixel(screen, x, 130), kTestKeyRgb);

    SdlScreen screen2;
    SdlSpriteDevice missing(screen2);
    Start(missing, false, "NoSuchSheet.ZQB");
    missing.ClearBuffer(54906);
    missing.SetSpriteFrame(2, 3);
    missing.DrawSprite(2);
    missing.Flip();
    EXPECT_EQ(Pixel(screen2, 20, 20), kTestKeyRgb);
}

TEST_F(SdlSpriteDeviceTest, SoundSlotsIgnoreMissingFilesAndPlayWhatLoaded) {
    folder_->Write("pick.ZQW", SilentWav(2205));

    SdlScreen screen;
    SdlSpriteDevice device(screen);
    ASSERT_EQ(device.InitSound(), 0);
    device.LoadSound(2, "PICK.zqw"); // letter case does not matter
    device.LoadSound(3, "ah.ZQW");   // missing: the slot stays silent
    device.LoadSound(12, "pick.ZQW");
    device.PlaySound(2);
    device.PlaySound(2); // restarts
    device.PlayLooped(2);
    device.PlaySound(3);
    device.PlaySound(-1);
    device.StopSound(2);
    device.StopSound(9);
    device.EndSound();
    device.PlaySound(2); // after EndSound nothing happens
    SUCCEED();
}

TEST_F(SdlSpriteDeviceTest, AnEffectHoldsItsConvertedSoundAndNoMore) {
    // A second of a saw wave at 22050 Hz mono: the mixer makes it 44100 Hz stereo, through a
    // conversion buffer many times the sound's size.
    folder_->Write("saw.ZQW",
                   Wav(22050, [](uint32_t i) { return static_cast<int16_t>((i % 200) * 300 - 30000); }));

    SdlScreen screen;
    SdlSpriteDevice device(screen);
    ASSERT_EQ(device.InitSound(), 0);
    device.LoadSound(2, "saw.ZQW");
    device.PlaySound(2);
    const Mix_Chunk* held = Mix_GetChunk(2);
    ASSERT_NE(held, nullptr);
    Mix_Chunk* plain = Mix_LoadWAV((folder_->path() / "saw.ZQW").c_str());
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(held->alen, plain->alen);
    EXPECT_EQ(std::memcmp(held->abuf, plain->abuf, held->alen), 0);
    EXPECT_LT(malloc_usable_size(held->abuf), size_t{held->alen} + 4096);
    Mix_FreeChunk(plain);
    device.EndSound();
}

TEST_F(SdlSpriteDeviceTest, TheMusicSlotPlaysFromItsFileAndPausesWithTheEffects) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    ASSERT_EQ(device.InitSound(), 0);
    device.LoadSound(SoundMusic, "nomusic.ZQW"); // missing: silent, no stream
    device.PlayLooped(SoundMusic);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    folder_->Write("tune.ZQW", SilentWav(22050));
    device.LoadSound(SoundMusic, "tune.ZQW");
    device.PlayLooped(SoundMusic);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    device.PauseSounds(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    device.PauseSounds(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    device.LoadSound(SoundMusic, "tune.ZQW"); // a new load stops the old stream first
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    device.PlayLooped(SoundMusic);
    device.StopSound(SoundMusic);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    device.EndSound();
}

TEST_F(SdlSpriteDeviceTest, FlipKeepsASixtyHertzPaceAndClosingTheWindowReadsAsEscape) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, false);
    device.Flip(); // on the schedule from here
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) {
        device.ClearBuffer(54906);
        device.Flip();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.45); // 30 ticks of 1/60 s
    EXPECT_LT(seconds, 5.0);

    EXPECT_FALSE(device.KeyDown(27));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    device.Flip();
    EXPECT_TRUE(device.KeyDown(27));
    EXPECT_FALSE(device.KeyDown(32));
}

TEST_F(SdlSpriteDeviceTest, ATapBetweenTwoPollsReadsAsHeldForOneFrame) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, false);
    device.SetPaced(false);
    // Down and up again before the game looks: the keyboard state already says "up".
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    down.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    device.Flip();
    EXPECT_TRUE(device.KeyDown(VkEscape));
    EXPECT_TRUE(device.KeyDown(VkEscape)); // read as often as the frame asks
    EXPECT_FALSE(device.KeyDown(VkSpace));
    device.Flip();
    EXPECT_FALSE(device.KeyDown(VkEscape)); // the next frame sees the key up

    // A tap taken in during passes without a frame waits for the next frame's look.
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    device.WaitPass();
    device.WaitPass();
    EXPECT_TRUE(device.KeyDown(VkEscape));
}

// A virtual controller stands in for a plugged pad: SDL maps it like any game controller.
TEST_F(SdlSpriteDeviceTest, AControllerPluggedDuringTheGameWalksAndItsPressesLatch) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    Start(device, false);
    device.SetPaced(false);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    device.Flip(); // takes in the plugging
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    EXPECT_FALSE(device.KeyDown(VkSpace));

    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    device.Flip();
    EXPECT_TRUE(device.KeyDown(VkRight));
    EXPECT_TRUE(device.KeyDown(VkSpace));
    EXPECT_FALSE(device.KeyDown(VkLeft));

    // Start pressed and let go between two frames still pauses.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
    device.Flip();
    EXPECT_TRUE(device.KeyDown(VkPause));
    EXPECT_FALSE(device.KeyDown(VkRight));
    device.Flip();
    EXPECT_FALSE(device.KeyDown(VkPause));
    SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlSpriteDeviceTest, GraphicsRefusesAnotherWindowOrMode) {
    SdlScreen screen;
    SdlSpriteDevice device(screen);
    EXPECT_NE(device.InitGraphics(640, 480, 24, 0), 0);
    EXPECT_FALSE(device.FailureReason().empty()); // the message box gets a reason to show
    device.SetWindowHandle(999999);
    EXPECT_NE(device.InitGraphics(640, 480, 16, 0), 0);
    EXPECT_EQ(device.FailureReason(), "Grafika už běží v jiném okně.");
    ASSERT_TRUE(screen.EnsureWindow());
    device.SetWindowHandle(screen.WindowId());
    EXPECT_EQ(device.InitGraphics(640, 480, 16, 0), 0);
    device.EndGraphics();
}

} // namespace
} // namespace kelmot::testing
