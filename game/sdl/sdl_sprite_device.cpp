#include "game/sdl/sdl_sprite_device.h"

#include "common/file_io.h"
#include "common/sprite_sheet.h"
#include "game/picture_size.h"
#include "game/sdl/sdl_screen.h"
#include "game/sdl/sheet_decoding.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <thread>

namespace kelmot {

namespace {

// The file to open for a bare name in the current directory, letter case ignored.
std::string ResolveInCurrentFolder(std::string_view fileName) {
    return ResolveFileName(std::filesystem::current_path(), fileName).string();
}

// 0xRRGGBB of an RGB565 value, the low bits filled from the high ones.
uint32_t Rgb565ToRgb(uint32_t v) {
    const uint32_t r5 = (v >> 11) & 31, g6 = (v >> 5) & 63, b5 = v & 31;
    const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    return (r << 16) | (g << 8) | b;
}

// The scancodes a virtual-key code stands for (up to two).
std::array<SDL_Scancode, 2> ScancodesOf(int32_t vk) {
    constexpr SDL_Scancode none = SDL_SCANCODE_UNKNOWN;
    switch (vk) {
    case 8:
        return {SDL_SCANCODE_BACKSPACE, none};
    case 9:
        return {SDL_SCANCODE_TAB, none};
    case 13:
        return {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER};
    case 16:
        return {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT};
    case 17:
        return {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL};
    case 18:
        return {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT};
    case 27:
        return {SDL_SCANCODE_ESCAPE, none};
    case 32:
        return {SDL_SCANCODE_SPACE, none};
    case 37:
        return {SDL_SCANCODE_LEFT, none};
    case 38:
        return {SDL_SCANCODE_UP, none};
    case 39:
        return {SDL_SCANCODE_RIGHT, none};
    case 40:
        return {SDL_SCANCODE_DOWN, none};
    default:
        break;
    }
    if (vk >= '1' && vk <= '9')
        return {static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1')), none};
    if (vk == '0')
        return {SDL_SCANCODE_0, none};
    if (vk >= 'A' && vk <= 'Z')
        return {static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A')), none};
    return {none, none};
}

} // namespace

SdlSpriteDevice::SdlSpriteDevice(SdlScreen& screen) : screen_(screen) {}

SdlSpriteDevice::~SdlSpriteDevice() {
    if (graphicsOn_)
        EndGraphics();
    FreeSheet();
    if (soundOn_)
        EndSound();
}

void SdlSpriteDevice::SetWindowHandle(std::uintptr_t hWnd) {
    windowHandle_ = hWnd;
}

int32_t SdlSpriteDevice::Fail(const char* fallback) {
    const char* sdl = SDL_GetError();
    failureReason_ = sdl != nullptr && *sdl != '\0' ? sdl : fallback;
    return -1;
}

int32_t SdlSpriteDevice::InitGraphics(int32_t width, int32_t height, int32_t colourBits, int32_t /*flags*/) {
    SDL_ClearError();
    if (width != 640 || height != 480 || (colourBits != 8 && colourBits != 16))
        return Fail("Nepodporovaný grafický režim.");
    if (!screen_.EnsureWindow())
        return Fail("Nelze otevřít okno.");
    // The device draws into the window it was tied to.
    if (windowHandle_ != 0 && windowHandle_ != screen_.WindowId()) {
        failureReason_ = "Grafika už běží v jiném okně.";
        return -1;
    }
    colourBits_ = colourBits;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(screen_.renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        softwareScene_.Init(screen_.window());
    if (!softwareScene_.ready() && !scene_) {
        // In the window's own pixel format the scaling is a plain stretch, no conversion.
        Uint32 format = SDL_GetWindowPixelFormat(screen_.window());
        if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format))
            format = SDL_PIXELFORMAT_ARGB8888;
        scene_ = SDL_CreateTexture(screen_.renderer(), format, SDL_TEXTUREACCESS_TARGET, 640, 480);
        if (!scene_)
            scene_ = SDL_CreateTexture(screen_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       640, 480);
    }
    outputW_ = outputH_ = 0;
    screen_.ShowFullscreen();
    graphicsOn_ = true;
    nextTick_ = std::chrono::steady_clock::now();
    return 0;
}

SDL_Renderer* SdlSpriteDevice::DrawRenderer() const {
    return softwareScene_.ready() ? softwareScene_.renderer() : screen_.renderer();
}

void SdlSpriteDevice::EndGraphics() {
    FreeSheet();
    softwareScene_.Free();
    mapLayer_.Free();
    clearPending_ = false;
    if (scene_) {
        if (screen_.renderer())
            SDL_SetRenderTarget(screen_.renderer(), nullptr);
        SDL_DestroyTexture(scene_);
    }
    scene_ = nullptr;
    sprites_ = {};
    graphicsOn_ = false;
}

void SdlSpriteDevice::FreeSheet() {
    mapLayer_.Invalidate();
    if (sheet_)
        SDL_DestroyTexture(sheet_);
    sheet_ = nullptr;
    sheetPixels_.Clear();
    sheetW_ = sheetH_ = 0;
}

void SdlSpriteDevice::ClearBuffer(double colour) {
    if (!graphicsOn_)
        return;
    const auto value = static_cast<uint32_t>(static_cast<int64_t>(colour));
    uint32_t rgb = 0;
    if (colourBits_ == 8)
        rgb = palette_.present && value < 256 ? palette_.rgb[value] : 0;
    else
        rgb = Rgb565ToRgb(value & 0xFFFF);
    if (softwareScene_.ready()) {
        // Filled when first drawn over: a map that covers it all makes the fill needless.
        clearPending_ = true;
        clearValue_ = softwareScene_.layout().Pack(rgb) | softwareScene_.layout().Flag();
        return;
    }
    SDL_Renderer* r = DrawRenderer();
    if (scene_) {
        SDL_SetRenderTarget(r, scene_);
        SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
        SDL_RenderClear(r);
        return;
    }
    // Without a scene texture: black bars round the scaled scene, the colour inside it.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
    const SDL_Rect scene{0, 0, 640, 480};
    SDL_RenderFillRect(r, &scene);
}

void SdlSpriteDevice::ApplyClear() {
    if (!clearPending_)
        return;
    clearPending_ = false;
    softwareScene_.FillValue(clearValue_);
}

void SdlSpriteDevice::BeginMap(int32_t viewX, int32_t viewY) {
    if (!graphicsOn_ || !softwareScene_.ready())
        return;
    mapOverClear_ = clearPending_;
    mapLayer_.Begin(viewX, viewY, clearValue_);
}

void SdlSpriteDevice::EndMap() {
    if (!mapLayer_.recording())
        return;
    if (mapOverClear_ && clearPending_) {
        // The layer holds the cleared scene with the map on it.
        clearPending_ = false;
        softwareScene_.MapCopied(
            mapLayer_.Finish(sheetPixels_, softwareScene_.target(), softwareScene_.RowsOverMap()));
    } else {
        ApplyClear();
        mapLayer_.FinishOnto(sheetPixels_, softwareScene_.target());
        softwareScene_.TouchAll();
    }
}

void SdlSpriteDevice::Flip() {
    // A frame's keys have been read by now: presses from here on latch for the next one.
    screen_.ClearLatches();
    if (graphicsOn_ && softwareScene_.ready()) {
        if (mapLayer_.recording())
            EndMap();
        ApplyClear();
        softwareScene_.Present();
    } else if (graphicsOn_) {
        SDL_Renderer* r = screen_.renderer();
        if (scene_) {
            SDL_SetRenderTarget(r, nullptr);
            // The black bars round the scaled scene are cleared when the output's size
            // changes and now and then (the scene covers everything else every frame).
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(r, &w, &h);
            if (w != outputW_ || h != outputH_ || ++framesSinceClear_ >= kFrameRate) {
                outputW_ = w;
                outputH_ = h;
                framesSinceClear_ = 0;
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
            }
            SDL_RenderCopy(r, scene_, nullptr, nullptr);
        }
        SDL_RenderPresent(r);
    }
    WaitForSlot();
    screen_.HandleEvents();
}

void SdlSpriteDevice::WaitPass() {
    // The window keeps showing the last frame; presses keep latching for the next one.
    WaitForSlot();
    screen_.HandleEvents();
}

void SdlSpriteDevice::WaitForSlot() {
    // A steady 60 Hz schedule: wait for the next tick. A pass late by less than a tick is
    // caught up; after a longer stall the schedule starts afresh rather than hurry.
    using namespace std::chrono;
    if (!paced_)
        return;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / kFrameRate));
    const auto now = steady_clock::now();
    nextTick_ += period;
    if (now > nextTick_ + period)
        nextTick_ = now + period;
    std::this_thread::sleep_until(nextTick_);
}

void SdlSpriteDevice::LoadSheet(std::string_view fileName, int16_t /*mode*/, int32_t keyColour) {
    FreeSheet();
    if (!graphicsOn_)
        return;
    const std::string path = ResolveInCurrentFolder(fileName);
    // Nothing larger than the sheet the game knows is read (a damaged header would cost its
    // claimed size in memory); the game then says that the sheet is damaged.
    if (!AcceptablePicture(PictureFileSize(path), kSheetWidth, kSheetHeight))
        return;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return;
    if (softwareScene_.ready()) {
        // Copied by the device itself: straight into the scene's pixel layout.
        if (KeyedSheetPixels(loaded, keyColour, softwareScene_.layout(), palette_, sheetPixels_)) {
            sheetW_ = sheetPixels_.width();
            sheetH_ = sheetPixels_.height();
        }
        SDL_FreeSurface(loaded);
        return;
    }
    SDL_Surface* keyed = KeyedSheetSurface(loaded, keyColour, palette_);
    SDL_FreeSurface(loaded);
    if (!keyed)
        return;
    sheet_ = SDL_CreateTextureFromSurface(DrawRenderer(), keyed);
    if (sheet_) {
        SDL_SetTextureBlendMode(sheet_, SDL_BLENDMODE_BLEND);
        sheetW_ = keyed->w;
        sheetH_ = keyed->h;
    }
    SDL_FreeSurface(keyed);
}

void SdlSpriteDevice::DefineSprite(int32_t sprite, int32_t /*a*/, int32_t /*b*/, int32_t srcX, int32_t srcY,
                                   int32_t frameW, int32_t frameH, int32_t /*frameCount*/, int32_t perRow,
                                   int32_t /*flag*/, int16_t /*c*/) {
    if (sprite < 0 || sprite >= kMaxSprites)
        return;
    Sprite& s = sprites_[static_cast<size_t>(sprite)];
    s.defined = frameW > 0 && frameH > 0 && perRow > 0;
    s.srcX = srcX;
    s.srcY = srcY;
    s.frameW = frameW;
    s.frameH = frameH;
    s.perRow = perRow;
}

void SdlSpriteDevice::SetSpriteFrame(int32_t sprite, int16_t frame) {
    if (sprite >= 0 && sprite < kMaxSprites)
        sprites_[static_cast<size_t>(sprite)].frame = frame;
}

void SdlSpriteDevice::PositionSprite(int32_t sprite, int32_t x, int32_t y) {
    if (sprite < 0 || sprite >= kMaxSprites)
        return;
    sprites_[static_cast<size_t>(sprite)].x = x;
    sprites_[static_cast<size_t>(sprite)].y = y;
}

void SdlSpriteDevice::DrawSprite(int32_t sprite) {
    if (!graphicsOn_ || !SheetLoaded() || sprite < 0 || sprite >= kMaxSprites)
        return;
    const Sprite& s = sprites_[static_cast<size_t>(sprite)];
    if (!s.defined || s.frame < 0)
        return;
    const SDL_Rect src{s.srcX + (s.frame % s.perRow) * s.frameW, s.srcY + (s.frame / s.perRow) * s.frameH,
                       s.frameW, s.frameH};
    // A frame that does not lie wholly on the sheet draws nothing.
    if (src.x < 0 || src.y < 0 || src.x + src.w > sheetW_ || src.y + src.h > sheetH_)
        return;
    // Far off-screen positions are skipped before they can overflow the renderer's maths.
    if (s.x <= -s.frameW || s.y <= -s.frameH || s.x >= 640 || s.y >= 480)
        return;
    if (softwareScene_.ready()) {
        if (mapLayer_.recording()) {
            mapLayer_.Record({src.x, src.y, src.w, src.h}, s.x, s.y);
            return;
        }
        ApplyClear();
        sheetPixels_.Blit({src.x, src.y, src.w, src.h}, s.x, s.y, softwareScene_.target());
        softwareScene_.Touch(s.y, src.h);
        return;
    }
    const SDL_Rect dst{s.x, s.y, s.frameW, s.frameH};
    SDL_RenderCopy(DrawRenderer(), sheet_, &src, &dst);
}

bool SdlSpriteDevice::KeyDown(int32_t virtualKey) {
    // A frame asks for a dozen keys within microseconds: the window system is asked once.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPump_ >= std::chrono::milliseconds(1)) {
        lastPump_ = now;
        SDL_PumpEvents();
    }
    // Closing the window asks the game to end as ESC does.
    if (virtualKey == 27 && screen_.quitRequested())
        return true;
    // ENTER with Alt switches the screen mode; the game does not see it.
    if (virtualKey == 13 && (SDL_GetModState() & KMOD_ALT))
        return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (const SDL_Scancode code : ScancodesOf(virtualKey))
        if (code != SDL_SCANCODE_UNKNOWN && ((code < count && state[code]) || screen_.Latched(code)))
            return true;
    return screen_.PadHoldsKey(virtualKey);
}

bool SdlSpriteDevice::WindowActive() {
    return screen_.active();
}

void SdlSpriteDevice::DrawNotice(std::string_view text, NoticeKind kind) {
    if (!graphicsOn_)
        return;
    // Into the scene, also after a Flip, so that the last frame shows with the notice.
    if (scene_)
        SDL_SetRenderTarget(screen_.renderer(), scene_);
    if (softwareScene_.ready()) {
        if (mapLayer_.recording())
            EndMap();
        ApplyClear();
    }
    notice_.Draw(DrawRenderer(), text, kind == NoticeKind::Play);
    // In the scene now: sprites copied after it land over it, not under.
    if (softwareScene_.ready()) {
        SDL_RenderFlush(DrawRenderer());
        softwareScene_.TouchAll();
    }
}

void SdlSpriteDevice::PauseSounds(bool paused) {
    if (!soundOn_)
        return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int32_t SdlSpriteDevice::InitSound() {
    if (soundOn_)
        return 0;
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Fail("Nelze spustit zvukový výstup.");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const int32_t result = Fail("Nelze otevřít zvukové zařízení.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    Mix_AllocateChannels(kSoundSlots);
    soundOn_ = true;
    return 0;
}

void SdlSpriteDevice::FreeSounds() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    for (Mix_Chunk*& chunk : sounds_) {
        if (chunk)
            Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

void SdlSpriteDevice::EndSound() {
    if (!soundOn_)
        return;
    Mix_HaltChannel(-1);
    FreeSounds();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    soundOn_ = false;
}

void SdlSpriteDevice::LoadSound(int32_t slot, std::string_view fileName) {
    if (!soundOn_ || slot < 0 || slot >= kSoundSlots)
        return;
    const std::string path = ResolveInCurrentFolder(fileName);
    if (slot == kStreamedSlot) {
        // Minutes of music are played from the file as they go, not held in memory.
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
        }
        music_ = Mix_LoadMUS(path.c_str());
        return;
    }
    Mix_HaltChannel(slot);
    Mix_Chunk*& chunk = sounds_[static_cast<size_t>(slot)];
    if (chunk)
        Mix_FreeChunk(chunk);
    chunk = Mix_LoadWAV(path.c_str());
    // The mixer converts into a buffer sized for its widest step (several times the sound);
    // only the converted sound is kept.
    if (chunk && chunk->allocated && chunk->alen > 0) {
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(fitted);
    }
}

void SdlSpriteDevice::PlaySound(int32_t slot) {
    if (soundOn_ && slot == kStreamedSlot && music_)
        Mix_PlayMusic(music_, 1);
    else if (soundOn_ && slot >= 0 && slot < kSoundSlots && sounds_[static_cast<size_t>(slot)])
        Mix_PlayChannel(slot, sounds_[static_cast<size_t>(slot)], 0);
}

void SdlSpriteDevice::PlayLooped(int32_t slot) {
    if (soundOn_ && slot == kStreamedSlot && music_)
        Mix_PlayMusic(music_, -1);
    else if (soundOn_ && slot >= 0 && slot < kSoundSlots && sounds_[static_cast<size_t>(slot)])
        Mix_PlayChannel(slot, sounds_[static_cast<size_t>(slot)], -1);
}

void SdlSpriteDevice::StopSound(int32_t slot) {
    if (soundOn_ && slot == kStreamedSlot)
        Mix_HaltMusic();
    else if (soundOn_ && slot >= 0 && slot < kSoundSlots)
        Mix_HaltChannel(slot);
}

} // namespace kelmot
