#pragma once

#include "engine/render/Bitmap.h"

#include <span>
#include <string>

class Input;
struct SDL_Window;
union SDL_Event;

/// A resizable window that shows the canvas as large as it fits, between bars.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, Vec2 canvasSize);
    /// Opens the display for the window to come, which then opens at once. Throws when there is none.
    static void OpenDisplay();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Bitmap& icon);
    /// Tells the player why the game cannot go on, in a box of the desktop's own, before any window is open or after
    /// it is gone. Without a display it does nothing.
    static void ShowError(const std::string& title, const std::string& message);
    /// The message in lines of at most `width` characters where it has spaces to break at, for a box that does not
    /// wrap its text and would otherwise run off the screen.
    static std::string WrapLines(const std::string& message, size_t width = 56);

    /// Hands the player's input over, first waiting up to `timeout` seconds for anything to happen.
    void Poll(Input& input, double timeout = 0);
    bool minimized() const { return m_minimized; }
    bool closeRequested() const { return m_closeRequested; }

    /// The pixels that show the canvas, valid until the next `Poll`. They hold the picture last presented, unless
    /// `wholeFrame` says that the window was laid anew and all of them must be drawn.
    Bitmap BeginFrame();
    bool wholeFrame() const { return m_wholeFrame; }
    /// Shows the rectangles of the canvas that were drawn, in its pixels; all of the window after a whole frame.
    void Present(std::span<const Rect> drawn);

private:
    struct Viewport {
        int x, y, width, height;
    };

    void Handle(const SDL_Event& event, Input& input);
    Viewport FitCanvas(int width, int height) const;
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* m_window = nullptr;
    Vec2 m_canvasSize;
    /// Where the canvas was shown last, and on which pixels.
    Viewport m_view{};
    const void* m_pixels = nullptr;
    bool m_wholeFrame = true;
    bool m_minimized = false;
    bool m_closeRequested = false;
};
