// Where a window's frame stands: the geometry of the desktop's monitors and panels, the frame's
// margins and the place the game wants, made into the frame's top-left corner. Pure arithmetic on
// whole pixels of the screen, with no window system behind it: Window.cpp gathers the inputs
// (X11Placement.cpp reads them from the X server, in its device pixels) and moves the window.
#pragma once

#include <optional>
#include <vector>

namespace tk::placement {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle of pixels; right() and bottom() are one past its last column and row.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    long long right() const { return static_cast<long long>(x) + width; }
    long long bottom() const { return static_cast<long long>(y) + height; }
    Point corner() const { return {x, y}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    friend bool operator==(const Box&, const Box&) = default;
};

// A frame's thickness on each side of the client area.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

// What a panel reserves along the edges of the whole screen (_NET_WM_STRUT_PARTIAL): a band as
// thick as each edge's number, over the span of the other axis between its start and end pixels
// (both included).
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};

// An old-style strut (_NET_WM_STRUT), which reserves the whole length of each edge.
Strut wholeEdges(int left, int right, int top, int bottom, Size screen);

struct Monitor {
    Box geometry;
    bool primary = false;
    Box available; // its geometry less what the panels reserve on it
};

// The monitors, each with its available area: its geometry less every strut's band that lies on
// it, and, where the window manager publishes a work area, less what that leaves out of it. On one
// monitor the work area is the manager's word on its panels; on several it is one rectangle for
// the whole screen, which cannot say which monitor a panel stands on, so there the struts decide
// and the work area only serves where no panel has a strut. A monitor a strut would cover wholly
// keeps its geometry.
std::vector<Monitor> withAvailableAreas(std::vector<Monitor> monitors, Size screen, const std::vector<Strut>& struts,
                                        std::optional<Box> workArea);

// The corner the fixed places are measured from: the primary monitor's top-left, or the whole
// screen's where no monitor is primary.
Point origin(const std::vector<Monitor>& monitors);

// The monitor that holds a point, or else the one nearest to it; null where there is none.
const Monitor* monitorAt(const std::vector<Monitor>& monitors, Point p);

// The least move that brings a frame of this size at `at` wholly into the area; where the frame is
// larger than the area, its top-left corner is the part kept on it.
Point within(Point at, Size frame, const Box& area);

// What the game asks of a window's place.
struct Wanted {
    // The layout's place of the client area, measured from origin().
    std::optional<Point> client;
    // The frame's coordinates the Load handler set; a coordinate it did not set is free.
    std::optional<int> left, top;
    // The frame of the window this one's place is measured from: the window stands on its monitor.
    std::optional<Box> from;
    // Where the frame's corner stood when the window was last hidden: a window shown again comes
    // back there, both coordinates set, rather than being placed anew as a new window.
    std::optional<Point> last;

    bool any() const { return client || left || top || last; }
};

// Where a window asks to stand before it is mapped: the frame's corner, or nothing. A window
// manager that honours moves places a new window itself, so only a window that sets both
// coordinates (a fixed place, or the place a window shown again had when it was hidden) asks; the
// free coordinate stays the manager's, and the one set is applied once the window is framed.
// Under a manager that takes a place only when the window is made (`honoursMoves` false), a
// window that sets any coordinate asks, its free one taken from the window it is measured from.
// The frame's size is the client's grown by the margins.
std::optional<Point> askedFrame(const std::vector<Monitor>& monitors, const Wanted& wanted, Size client,
                                const Margins& margins, bool honoursMoves);

// Where the frame's corner goes once the window system has framed the window and put it at
// `framed`: the coordinates the game sets (the layout's client place less the margins, or the
// place the window had when it was hidden; then the frame coordinates set since), the others left
// where the window system put them, and the whole frame kept in the available area of its
// monitor: that of the window it is measured from, or else the monitor that holds the corner.
Point placedFrame(const std::vector<Monitor>& monitors, const Wanted& wanted, const Box& framed,
                  const Margins& margins);

// The available area that keeps a frame on the screen: that of the monitor of the window it is
// measured from (by that frame's centre), or of the monitor that holds the fixed place of the
// client area (unless the window comes back where it was hidden), or else of the monitor that
// holds the frame's corner.
Box areaFor(const std::vector<Monitor>& monitors, const Wanted& wanted, Point corner);

// Qt scales each monitor about its top-left corner: a logical coordinate is the monitor's corner
// plus the device pixels from it divided by the scale. A coordinate read is kept unrounded, so
// that a window's edge, added to another's size, comes back to the device pixel it stands on.
double toLogical(int device, int monitorCorner, double scale);
int toDevice(double logical, int monitorCorner, double scale);

} // namespace tk::placement
