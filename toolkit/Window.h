// A top-level window built from its layout table, with the Load, KeyDown and close events the
// game binds. Left, Top, Width and Height are the outer geometry, frame included.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Controls.h"
#include "Layout.h"
#include "Timer.h"

class QWidget;

namespace tk {

class Run;

namespace detail {
class WindowWidget;
struct Built;
} // namespace detail

class Window {
public:
    Window(Run& run, WindowLayout layout);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowLayout& layout() const { return layout_; }

    // Controls by name, compared without regard to case; the find* forms give nullptr for a
    // control the layout does not have, the others treat it as a programming error.
    Image* findImage(const std::string& name) const;
    Button* findButton(const std::string& name) const;
    Timer* findTimer(const std::string& name) const;
    Slider* findSlider(const std::string& name) const;
    ImageList* findImageList(const std::string& name) const;
    Image& image(const std::string& name) const;
    Button& button(const std::string& name) const;
    Timer& timer(const std::string& name) const;

    // Binds the Click event of an image or button; the binding survives an unload.
    void onClick(const std::string& control, std::function<void()> handler);
    std::function<void()> onLoad;
    std::function<void(int keyCode)> onKeyDown;
    // The user closed the window by its frame. Afterwards the window is unloaded: its controls are
    // discarded and the next show() builds them anew and runs Load again.
    std::function<void()> onClosedByFrame;

    // Non-modal. Runs Load before the first showing (and the first after an unload), then starts
    // the timers that the layout enables.
    void show();
    // Hides the window; it stays loaded.
    void hide();
    bool loaded() const { return loaded_; }
    bool visible() const;

    Twips left() const;
    Twips top() const;
    Twips width() const;
    Twips height() const;
    void setLeft(Twips left);
    void setTop(Twips top);
    // This window's place is measured from another's, as the food window's from the main window:
    // it stands on that window's monitor, and before the window system has placed it, the
    // coordinate not set is that window's. Set in the Load handler, with the place.
    void setPlacedFrom(const Window& other);

    // The control that holds the keyboard focus, or empty.
    std::string focusedControl() const;

    // Called by the window's widget.
    void closedByFrame();
    void keyDown(int keyCode);
    // Gives the focus to the first (or last) control of the keyboard order that can take it, as
    // Tab (or Shift+Tab) does where no control has it; false if none can.
    bool focusEndOfTabOrder(bool first);

protected:
    // The Qt widget behind it, null while the window is not loaded, for what looks through Qt
    // itself (the tests, the benchmarks) by a class of its own derived from this one. The game
    // has no use for it.
    QWidget* widget() const;

private:
    void build();
    void askPlace();
    void place();
    void keepOnScreen();
    void rememberPlace();
    void unload();
    void bindClicks();
    void bindClick(const std::string& name, const std::function<void()>& handler);
    void orderTabs();

    Run& run_;
    WindowLayout layout_;
    std::unique_ptr<detail::Built> built_;
    std::map<std::string, std::function<void()>> clicks_;
    bool loaded_ = false;
};

// Key codes of the KeyDown event.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

} // namespace tk
