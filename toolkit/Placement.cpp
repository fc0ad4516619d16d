// The arithmetic of a window's place, on whole pixels of the screen. Sums are taken in 64 bits and
// clamped, as a screen Qt could not scale stands at the ends of the int range.
#include "Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tk::placement {

namespace {

int clamped(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whether the closed spans [a0, a1] and [b0, b1) meet.
bool spansMeet(long long a0, long long a1, long long b0, long long b1) { return a0 < b1 && b0 <= a1; }

// A box from its edges, right and bottom one past the last pixel.
Box fromEdges(long long left, long long top, long long right, long long bottom) {
    return Box{clamped(left), clamped(top), clamped(right - left), clamped(bottom - top)};
}

// The area less one panel's band on one edge; the area as it was where the band would leave
// nothing of it.
Box lessBand(const Box& area, const Box& monitor, const Strut& s, Size screen, int edge) {
    long long left = area.x, top = area.y, right = area.right(), bottom = area.bottom();
    switch (edge) {
    case 0:
        if (s.left <= 0 || monitor.x >= s.left || !spansMeet(s.leftStartY, s.leftEndY, monitor.y, monitor.bottom()))
            return area;
        left = std::max<long long>(left, s.left);
        break;
    case 1:
        if (s.right <= 0 || monitor.right() <= static_cast<long long>(screen.width) - s.right ||
            !spansMeet(s.rightStartY, s.rightEndY, monitor.y, monitor.bottom()))
            return area;
        right = std::min<long long>(right, static_cast<long long>(screen.width) - s.right);
        break;
    case 2:
        if (s.top <= 0 || monitor.y >= s.top || !spansMeet(s.topStartX, s.topEndX, monitor.x, monitor.right()))
            return area;
        top = std::max<long long>(top, s.top);
        break;
    default:
        if (s.bottom <= 0 || monitor.bottom() <= static_cast<long long>(screen.height) - s.bottom ||
            !spansMeet(s.bottomStartX, s.bottomEndX, monitor.x, monitor.right()))
            return area;
        bottom = std::min<long long>(bottom, static_cast<long long>(screen.height) - s.bottom);
        break;
    }
    if (right <= left || bottom <= top)
        return area;
    return fromEdges(left, top, right, bottom);
}

Box intersected(const Box& a, const Box& b) {
    const long long left = std::max<long long>(a.x, b.x), top = std::max<long long>(a.y, b.y);
    const long long right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top)
        return a;
    return fromEdges(left, top, right, bottom);
}

Point centre(const Box& b) {
    return {clamped(b.x + static_cast<long long>(b.width) / 2), clamped(b.y + static_cast<long long>(b.height) / 2)};
}

} // namespace

Strut wholeEdges(int left, int right, int top, int bottom, Size screen) {
    Strut s;
    s.left = left;
    s.right = right;
    s.top = top;
    s.bottom = bottom;
    s.leftEndY = s.rightEndY = std::max(0, screen.height - 1);
    s.topEndX = s.bottomEndX = std::max(0, screen.width - 1);
    return s;
}

std::vector<Monitor> withAvailableAreas(std::vector<Monitor> monitors, Size screen, const std::vector<Strut>& struts,
                                        std::optional<Box> workArea) {
    const bool workAreaDecides = workArea && !workArea->empty() && (monitors.size() == 1 || struts.empty());
    for (Monitor& m : monitors) {
        Box area = m.geometry;
        for (const Strut& s : struts)
            for (int edge = 0; edge < 4; ++edge)
                area = lessBand(area, m.geometry, s, screen, edge);
        if (workAreaDecides)
            area = intersected(area, *workArea);
        m.available = area;
    }
    return monitors;
}

Point origin(const std::vector<Monitor>& monitors) {
    for (const Monitor& m : monitors)
        if (m.primary)
            return m.geometry.corner();
    return {0, 0};
}

const Monitor* monitorAt(const std::vector<Monitor>& monitors, Point p) {
    const Monitor* nearest = nullptr;
    double best = 0;
    for (const Monitor& m : monitors) {
        const Box& g = m.geometry;
        if (g.contains(p))
            return &m;
        const long long dx = std::max<long long>({static_cast<long long>(g.x) - p.x, 0, p.x - (g.right() - 1)});
        const long long dy = std::max<long long>({static_cast<long long>(g.y) - p.y, 0, p.y - (g.bottom() - 1)});
        const double distance = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
        if (!nearest || distance < best) {
            nearest = &m;
            best = distance;
        }
    }
    return nearest;
}

Point within(Point at, Size frame, const Box& area) {
    if (area.empty())
        return at;
    const long long x = std::max<long long>(area.x, std::min<long long>(at.x, area.right() - frame.width));
    const long long y = std::max<long long>(area.y, std::min<long long>(at.y, area.bottom() - frame.height));
    return {clamped(x), clamped(y)};
}

Box areaFor(const std::vector<Monitor>& monitors, const Wanted& wanted, Point corner) {
    // A fixed place belongs to the monitor that holds the client area's corner: its frame's
    // corner, a title bar higher, may lie off it, on the monitor above or to the left. A window
    // shown again where it was hidden belongs to the monitor it stood on.
    Point by = corner;
    if (wanted.from)
        by = centre(*wanted.from);
    else if (wanted.client && !wanted.last) {
        const Point o = origin(monitors);
        by = {clamped(static_cast<long long>(o.x) + wanted.client->x),
              clamped(static_cast<long long>(o.y) + wanted.client->y)};
    }
    const Monitor* m = monitorAt(monitors, by);
    return m ? m->available : Box{};
}

namespace {

// The corner the game's coordinates make of `at`, where the window system would put it.
Point wantedCorner(const std::vector<Monitor>& monitors, const Wanted& wanted, Point at, const Margins& margins) {
    if (wanted.client) {
        const Point o = origin(monitors);
        at = {clamped(static_cast<long long>(o.x) + wanted.client->x - margins.left),
              clamped(static_cast<long long>(o.y) + wanted.client->y - margins.top)};
    }
    if (wanted.last)
        at = *wanted.last;
    if (wanted.left)
        at.x = *wanted.left;
    if (wanted.top)
        at.y = *wanted.top;
    return at;
}

Size grown(Size client, const Margins& m) {
    return {clamped(static_cast<long long>(client.width) + m.left + m.right),
            clamped(static_cast<long long>(client.height) + m.top + m.bottom)};
}

} // namespace

std::optional<Point> askedFrame(const std::vector<Monitor>& monitors, const Wanted& wanted, Size client,
                                const Margins& margins, bool honoursMoves) {
    if (!wanted.client && !wanted.last && (honoursMoves || (!wanted.left && !wanted.top)))
        return std::nullopt;
    const Point start = wanted.from ? wanted.from->corner() : origin(monitors);
    const Point at = wantedCorner(monitors, wanted, start, margins);
    return within(at, grown(client, margins), areaFor(monitors, wanted, at));
}

Point placedFrame(const std::vector<Monitor>& monitors, const Wanted& wanted, const Box& framed,
                  const Margins& margins) {
    const Point at = wantedCorner(monitors, wanted, framed.corner(), margins);
    return within(at, framed.size(), areaFor(monitors, wanted, at));
}

double toLogical(int device, int monitorCorner, double scale) {
    return monitorCorner + (static_cast<double>(device) - monitorCorner) / scale;
}

int toDevice(double logical, int monitorCorner, double scale) {
    const double device = monitorCorner + (logical - monitorCorner) * scale;
    return clamped(static_cast<long long>(std::llround(std::clamp(device, -9.0e18, 9.0e18))));
}

} // namespace tk::placement
