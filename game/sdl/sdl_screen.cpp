#include "game/sdl/sdl_screen.h"

#include "game/pad_keys.h"
#include "game/sdl/window_manager.h"

#include <SDL.h>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kelmot {

namespace {
constexpr int kLogicalWidth = 640;
constexpr int kLogicalHeight = 480;
constexpr size_t kMaxWaitingKeys = 64;
} // namespace

SdlScreen::SdlScreen() {
    // A software renderer shows its frames straight through the window system, not through
    // a second (possibly software-emulated) OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A pad is read whether or not the window system tells us about the focus; a window that
    // really lost it pauses the game anyway.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_Init(0);
}

SdlScreen::~SdlScreen() {
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
    DestroyWindow();
    SDL_Quit();
}

namespace {

// The game's window: the desktop's size, borderless, made full screen before it is shown
// where a window manager is there to do so. Without one (a bare X server) nobody would
// resize it later, and the borderless window covers the display by itself.
SDL_Window* CreateGameWindow() {
    SDL_Rect bounds{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Window* window = SDL_CreateWindow("KelmotMan", bounds.x, bounds.y, bounds.w, bounds.h,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (window && WindowManagerPresent(window))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

// True when the renderer draws through an OpenGL that is itself emulated on the processor
// (Mesa's llvmpipe or softpipe): SDL's own software renderer is then much cheaper.
bool OnSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString)
        return false;
    const auto* name = reinterpret_cast<const char*>(getString(0x1F01)); // GL_RENDERER
    if (!name)
        return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft))
            return true;
    return false;
}

// True when a graphics processor can draw for us: the kernel's graphics drivers offer a
// render node. Without one any OpenGL is emulated on the processor, and only
// loading it would cost more time and memory than the whole game; SDL's software renderer
// is taken straight away. A renderer asked for by name (SDL_RENDER_DRIVER) is always tried.
bool GraphicsProcessorLikely() {
    const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
    if (asked != nullptr && *asked != '\0')
        return true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            return true;
    return false;
}

} // namespace

bool SdlScreen::EnsureVideo() {
    if (!videoReady_) {
        videoReady_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Without a display SDL falls back to drivers that show nothing: a game nobody can see
        // or a message box nobody can close. They are taken only when asked for by name.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const char* driver = videoReady_ ? SDL_GetCurrentVideoDriver() : nullptr;
        if (videoReady_ && (asked == nullptr || *asked == '\0') && driver != nullptr &&
            (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
             std::strcmp(driver, "evdev") == 0)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            videoReady_ = false;
        }
        // Controllers are a bonus: without them (or their subsystem) the keyboard plays.
        if (videoReady_)
            SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    return videoReady_;
}

bool SdlScreen::EnsureWindow() {
    if (window_ && renderer_)
        return true;
    if (!EnsureVideo())
        return false;
    if (!window_) {
        window_ = CreateGameWindow();
        fullscreen_ = true;
    }
    if (!window_)
        return false;
    // Nearest-pixel scaling; no waiting for the display (the device keeps its own pace).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (GraphicsProcessorLikely())
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ && OnSoftwareOpenGl(renderer_)) {
        // The window was made for OpenGL; a fresh one takes the software renderer.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = CreateGameWindow();
        if (!window_)
            return false;
    }
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        return false;
    SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
    // Typed characters arrive as text, in the player's keyboard layout.
    SDL_StartTextInput();
    return true;
}

uint32_t SdlScreen::WindowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlScreen::ShowFullscreen() {
    if (!window_)
        return;
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN))
        SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    // Without a window manager nobody hands the shown window the keyboard (keys would go to
    // whatever is under the pointer, or nowhere once a message box that had them is gone).
    // SDL has waited for the window to be on the screen, where X lets it take the focus.
    if (!WindowManagerPresent(window_))
        SDL_SetWindowInputFocus(window_);
}

void SdlScreen::ToggleFullscreen() {
    if (!window_)
        return;
    if (fullscreen_) {
        fullscreen_ = false;
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, kLogicalWidth, kLogicalHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_Rect bounds{0, 0, kLogicalWidth, kLogicalHeight};
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        if (WindowManagerPresent(window_))
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fullscreen_ = true;
    }
}

void SdlScreen::DestroyWindow() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

namespace {

// Keys that type a control character and so bring no text of their own.
int ControlCharacterOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    default:
        return 0;
    }
}

// The first character of UTF-8 text as a Unicode code point; 0 for empty or broken text.
int FirstCodePoint(const char* text) {
    const auto* b = reinterpret_cast<const unsigned char*>(text);
    if (b[0] < 0x80)
        return b[0];
    int length = b[0] >= 0xF0 ? 4 : b[0] >= 0xE0 ? 3 : b[0] >= 0xC0 ? 2 : 0;
    if (length == 0)
        return 0;
    int code = b[0] & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((b[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (b[i] & 0x3F);
    }
    return code;
}

} // namespace

void SdlScreen::QueueKeyPress(int character) {
    if (keyPresses_.size() < kMaxWaitingKeys)
        keyPresses_.push_back(character);
}

namespace {

PadButton PadButtonOf(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::Right;
    default:
        return PadButton::Other;
    }
}

PadState PadStateOf(SDL_GameController* pad) {
    const auto button = [pad](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(pad, b) != 0;
    };
    PadState state;
    state.a = button(SDL_CONTROLLER_BUTTON_A);
    state.b = button(SDL_CONTROLLER_BUTTON_B);
    state.x = button(SDL_CONTROLLER_BUTTON_X);
    state.back = button(SDL_CONTROLLER_BUTTON_BACK);
    state.start = button(SDL_CONTROLLER_BUTTON_START);
    state.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    state.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    state.up = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    state.down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    state.left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    state.right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    state.stickX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    state.stickY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    return state;
}

} // namespace

void SdlScreen::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id)
            return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        pads_.push_back(pad);
}

void SdlScreen::ClosePad(int32_t instanceId) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instanceId) {
            SDL_GameControllerClose(*it);
            pads_.erase(it);
            return;
        }
    }
}

bool SdlScreen::PadHoldsKey(int32_t virtualKey) const {
    if (padLatched_.count(virtualKey) != 0)
        return true;
    for (SDL_GameController* pad : pads_)
        if (kelmot::PadHoldsKey(PadStateOf(pad), virtualKey))
            return true;
    return false;
}

bool SdlScreen::Latched(int scancode) const {
    return scancode >= 0 && static_cast<size_t>(scancode) < latched_.size() &&
           latched_.test(static_cast<size_t>(scancode));
}

void SdlScreen::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const int scancode = event.key.keysym.scancode;
            if (!event.key.repeat && scancode >= 0 && static_cast<size_t>(scancode) < latched_.size())
                latched_.set(static_cast<size_t>(scancode));
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt)) {
                if (!event.key.repeat)
                    ToggleFullscreen();
            } else if (const int control = ControlCharacterOf(key); control != 0) {
                QueueKeyPress(control);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            for (const int32_t vk : VirtualKeysOfPadButton(PadButtonOf(event.cbutton.button)))
                padLatched_.insert(vk);
            // Any button also closes the end screen, as a typed key does.
            QueueKeyPress(' ');
            break;
        case SDL_TEXTINPUT:
            // Whatever the keyboard layout typed: letters with accents, keypad digits, space.
            if (const int character = FirstCodePoint(event.text.text); character != 0)
                QueueKeyPress(character);
            break;
        default:
            break;
        }
    }
}

void PauseForEvents() {
    SDL_Delay(10);
}

} // namespace kelmot
