/*
 * Opens an SDL window, passes its events to the input and shows a canvas drawn in memory. A frame
 * goes through `Poll`, `BeginFrame`, drawing into the bitmap that it returns, and `Present`.
 * `Handle` and `BeginFrame` raise `m_wholeFrame` when the last picture may be gone, and `Present`
 * lowers it once the whole window is shown; otherwise only the drawn rectangles are sent. Drawing
 * and pointer input both place the canvas with `FitCanvas`, so a click lands on what is seen
 * there.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Reads SDL's last error, so call it before another SDL call can replace that.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Half a pixel for each unit, or more on a tall display, and less where that would not fit.
float InitialScale(Vec2 canvasSize) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 0.5f;
    // For a canvas of 1080 by 1920, a usable desktop of 1920 by 1040 fits 0.498, which is taken as
    // it is. One of 2560 by 1400 fits 0.671, and four fifths of that, 0.537, is used.
    const float fitting = 0.92f * std::min(float(desktop.w) / canvasSize.x, float(desktop.h) / canvasSize.y);
    return fitting < 0.5f ? fitting : std::max(0.5f, fitting * 0.8f);
}

} // namespace

void Window::OpenDisplay() {
    // Makes a second call harmless, as the constructor calls this even when the display was opened
    // earlier.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    // Hints go before `SDL_Init`, because SDL reads the one for the screen saver while video
    // starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open the display");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL can fall back to this driver when it finds no display. It is accepted only when it was
    // asked for by the hint, which SDL also reads from the environment.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on.");
    // X11 takes the pixels through shared memory; loading a graphics driver for that would double the game's size.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const std::string& title, Vec2 canvasSize) : m_canvasSize(canvasSize) {
    OpenDisplay();
    const Vec2 size = canvasSize * InitialScale(canvasSize);
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
        Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(m_window, int(canvasSize.x / 5), int(canvasSize.y / 5));
}

Window::~Window() {
    // The window goes first, as `SDL_Quit` shuts down all of SDL.
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Window::ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapLines(message).c_str(), nullptr);
}

// Adds word by word, and breaks before a word that would pass the width. At a width of 10, "one
// two three" breaks after "two", since 7 + 1 + 5 is 13. A word longer than the width stays whole
// on a line of its own.
std::string Window::WrapLines(const std::string& message, size_t width) {
    std::string wrapped;
    size_t lineStart = 0;
    size_t wordStart = 0;
    while (wordStart < message.size()) {
        const size_t space = message.find_first_of(" \n", wordStart);
        const size_t wordEnd = space == std::string::npos ? message.size() : space;
        const size_t lineLength = wrapped.size() - lineStart;
        if (lineLength > 0 && lineLength + 1 + (wordEnd - wordStart) > width) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (lineLength > 0) {
            wrapped += ' ';
        }
        wrapped.append(message, wordStart, wordEnd - wordStart);
        if (space != std::string::npos && message[space] == '\n') {
            wrapped += '\n';
            lineStart = wrapped.size();
        }
        // Steps over the separator. After the last word this passes the end and stops the loop.
        wordStart = wordEnd + 1;
    }
    return wrapped;
}

void Window::SetIcon(const Bitmap& icon) {
    if (!icon)
        return;
    // The surface borrows the icon's pixels, with rows that follow each other without a gap. SDL
    // copies them for the window, so the surface can be freed straight away.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Row(0).data(), icon.width(), icon.height(), 32,
                                                              4 * icon.width(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Poll(Input& input, double timeout) {
    // With a null event SDL waits but leaves the event in the queue, for the loop below to take.
    if (timeout > 0)
        SDL_WaitEventTimeout(nullptr, int(timeout * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, input);
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT:
        m_closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        // Asked of the window at each window event, so no pairs of minimize and restore events
        // need to be matched.
        m_minimized = SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        // The desktop may have lost what was shown.
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            m_wholeFrame = true;
        }
        break;
    case SDL_MOUSEMOTION:
        input.MovePointer(ToCanvas(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PressPointer(ToCanvas(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.ReleasePointer(ToCanvas(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        // A key held down sends repeats; only the first press counts.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            input.PressKey(Key::Escape);
        break;
    }
}

Bitmap Window::BeginFrame() {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || surface->format->BytesPerPixel != 4)
        Fail("The window has no true-colour pixels");

    const Viewport view = FitCanvas(surface->w, surface->h);
    // SDL may hand out a new surface, as after a resize, and a moved canvas leaves the old picture
    // in the wrong place. Either way the kept pixels are of no use.
    if (surface->pixels != m_pixels || view.x != m_view.x || view.y != m_view.y || view.width != m_view.width ||
        view.height != m_view.height)
        m_wholeFrame = true;
    m_pixels = surface->pixels;
    m_view = view;
    if (m_wholeFrame) {
        // Left, right, top and bottom bars. Halving an odd remainder leaves one pixel more at the
        // right or bottom: 101 wide with a view of 80 has 10 on the left and 11 on the right. SDL
        // clips whatever runs over.
        const SDL_Rect bars[] = {{0, 0, view.x, surface->h},
                                 {view.x + view.width, 0, view.x + 1, surface->h},
                                 {0, 0, surface->w, view.y},
                                 {0, view.y + view.height, surface->w, view.y + 1}};
        SDL_FillRects(surface, bars, std::size(bars), SDL_MapRGB(surface->format, 0x24, 0x16, 0x12));
    }
    // The pitch counts bytes, and a pixel takes four. The bitmap starts at the view's corner but
    // keeps the surface's pitch, so drawing cannot count on rows that touch.
    auto* first = static_cast<uint8_t*>(surface->pixels) + view.y * surface->pitch + view.x * 4;
    return Bitmap::Over(first, view.width, view.height, surface->pitch);
}

void Window::Present(std::span<const Rect> drawn) {
    if (m_wholeFrame) {
        SDL_UpdateWindowSurface(m_window);
        m_wholeFrame = false;
        return;
    }
    if (drawn.empty())
        return;
    std::vector<SDL_Rect> rects;
    rects.reserve(drawn.size());
    // The rectangles count from the canvas's corner, so the bars' offset is added.
    for (const Rect& rect : drawn)
        rects.push_back({m_view.x + int(rect.x), m_view.y + int(rect.y), int(rect.width), int(rect.height)});
    SDL_UpdateWindowSurfaceRects(m_window, rects.data(), int(rects.size()));
}

Window::Viewport Window::FitCanvas(int width, int height) const {
    // The tighter side sets the scale, and the height then follows from the width to keep the
    // proportions. A canvas of 1080 by 1920 in 1000 by 960 becomes 540 by 960, 230 from the left.
    // The added 0.01 keeps a product just under a whole number from losing a pixel.
    const float scale = std::min(float(width) / m_canvasSize.x, float(height) / m_canvasSize.y);
    const int viewWidth = std::max(1, int(m_canvasSize.x * scale + 0.01f));
    const int viewHeight = std::clamp(int(float(viewWidth) * m_canvasSize.y / m_canvasSize.x + 0.01f), 1, height);
    return {(width - viewWidth) / 2, (height - viewHeight) / 2, viewWidth, viewHeight};
}

Vec2 Window::ToCanvas(int x, int y) const {
    int width = 0, height = 0;
    // Mouse events count in window units, which on a dense display are larger than the surface's
    // pixels. The canvas is therefore fitted to the window's size again instead of using `m_view`.
    SDL_GetWindowSize(m_window, &width, &height);
    const Viewport view = FitCanvas(width, height);
    const float scale = m_canvasSize.x / float(view.width);
    // The window counts y downwards and the canvas upwards, so the top of the view gives the
    // canvas's full height.
    return {float(x - view.x) * scale, m_canvasSize.y - float(y - view.y) * scale};
}
