// Where a window's frame stands, as pure arithmetic: the available area of each monitor (its
// geometry less the panels' struts and the work area), the corner the fixed places are measured
// from (the primary monitor's), which coordinates a window asks for before it is mapped, where its
// frame goes once framed, and the rounding at fractional scales. Pixels are the X server's device
// pixels; the frame's margins, unless a row says otherwise, are a 1 px border and a 20 px title.
#include <QTest>

#include <optional>
#include <vector>

#include "toolkit/Placement.h"

using namespace tk::placement;

namespace {

// Left, top, right, bottom: a 547 x 455 client gets a 549 x 476 frame, 547 + 1 + 1 wide and 455 +
// 20 + 1 high.
constexpr Margins kMargins{1, 20, 1, 1};

// The available area starts out empty and is for withAvailableAreas to fill in. The rows of kAreas
// pass these bare monitors and check what comes back; the rows of kPlaces need the filled ones, as
// a frame is kept inside that area.
Monitor monitor(int x, int y, int w, int h, bool primary = false) { return {{x, y, w, h}, primary, {}}; }

// The span is in screen coordinates and includes both ends, so a panel across a second 1280 px
// monitor runs from 1280 to 2559. A height of 32 there turns that monitor's 0..1024 into a top of
// 32 and a height of 992, and leaves its neighbour whole.
Strut topStrut(int height, int fromX, int toX) {
    Strut s;
    s.top = height;
    s.topStartX = fromX;
    s.topEndX = toX;
    return s;
}
// The height counts up from the bottom of the whole screen, not of the monitor under the panel. On
// a 1080 px high screen a strut of 86 starts at 1080 - 86 = 994, so a monitor 1024 px high loses
// 30 px, not 86.
Strut bottomStrut(int height, int fromX, int toX) {
    Strut s;
    s.bottom = height;
    s.bottomStartX = fromX;
    s.bottomEndX = toX;
    return s;
}
// The width counts from the screen's left edge, whichever monitor the panel is on. At 1300 px it
// would swallow a first monitor 1280 px wide, which is therefore left whole, and it takes the
// remaining 20 px from the second, whose area becomes 1300 to 2560.
Strut leftStrut(int width, int fromY, int toY) {
    Strut s;
    s.left = width;
    s.leftStartY = fromY;
    s.leftEndY = toY;
    return s;
}

// One row of availableAreas: the first four values after the name go into withAvailableAreas, and
// the last is what each monitor's available area must then be, in the order of the monitors.
struct AreaCase {
    const char* name;
    std::vector<Monitor> monitors;
    Size screen;
    std::vector<Strut> struts;
    // Empty when no work area is published. It is one box for the whole screen, so with several
    // monitors a strut counts for more: a 40 px dock under the second makes it 984 high, yet the
    // first monitor keeps its 1024. With several monitors and no struts it is cut to each of them,
    // and a box that misses the monitor is ignored.
    std::optional<Box> workArea;
    std::vector<Box> available;
};

// clang-format off
const std::vector<AreaCase> kAreas = {
    {"one monitor, a panel in the work area", {monitor(0, 0, 1280, 1024)}, {1280, 1024}, {},
     Box{0, 0, 1280, 994}, {{0, 0, 1280, 994}}},
    {"one monitor, no work area published, a top bar's strut", {monitor(0, 0, 1280, 1024)}, {1280, 1024},
     {wholeEdges(0, 0, 20, 0, {1280, 1024})}, std::nullopt, {{0, 20, 1280, 1004}}},
    {"one monitor, work area and strut agree", {monitor(0, 0, 1280, 1024)}, {1280, 1024},
     {bottomStrut(26, 0, 1279)}, Box{0, 0, 1280, 998}, {{0, 0, 1280, 998}}},
    {"side by side, a dock at the bottom of the second", {monitor(0, 0, 1280, 1024, true), monitor(1280, 0, 1280, 1024)},
     {2560, 1024}, {bottomStrut(40, 1280, 2559)}, Box{0, 0, 2560, 984},
     {{0, 0, 1280, 1024}, {1280, 0, 1280, 984}}},
    {"side by side, a dock at the top of the second", {monitor(0, 0, 1280, 1024, true), monitor(1280, 0, 1280, 1024)},
     {2560, 1024}, {topStrut(32, 1280, 2559)}, Box{0, 32, 2560, 992},
     {{0, 0, 1280, 1024}, {1280, 32, 1280, 992}}},
    {"side by side, docks at the top and bottom of the second, no work area",
     {monitor(0, 0, 1280, 1024, true), monitor(1280, 0, 1280, 1024)}, {2560, 1024},
     {topStrut(32, 1280, 2559), bottomStrut(40, 1280, 2559)}, std::nullopt,
     {{0, 0, 1280, 1024}, {1280, 32, 1280, 952}}},
    {"side by side, a taskbar on each", {monitor(0, 0, 1280, 1024, true), monitor(1280, 0, 1280, 1024)},
     {2560, 1024}, {bottomStrut(26, 0, 1279), bottomStrut(26, 1280, 2559)}, Box{0, 0, 2560, 998},
     {{0, 0, 1280, 998}, {1280, 0, 1280, 998}}},
    {"stacked, a dock at the bottom of the lower", {monitor(0, 0, 1280, 1024), monitor(0, 1024, 1280, 1024, true)},
     {1280, 2048}, {bottomStrut(40, 0, 1279)}, Box{0, 0, 1280, 2008},
     {{0, 0, 1280, 1024}, {0, 1024, 1280, 984}}},
    {"different sizes, a panel at the bottom of the shorter",
     {monitor(0, 0, 1920, 1080, true), monitor(1920, 0, 1280, 1024)}, {3200, 1080},
     {bottomStrut(86, 1920, 3199)}, Box{0, 0, 3200, 994},
     {{0, 0, 1920, 1080}, {1920, 0, 1280, 994}}},
    {"several monitors, a work area and no struts", {monitor(0, 0, 1280, 1024), monitor(1280, 0, 1280, 1024)},
     {2560, 1024}, {}, Box{0, 24, 2560, 1000}, {{0, 24, 1280, 1000}, {1280, 24, 1280, 1000}}},
    {"a strut that would cover a whole monitor leaves it", {monitor(0, 0, 1280, 1024), monitor(1280, 0, 1280, 1024)},
     {2560, 1024}, {leftStrut(1300, 0, 1023)}, std::nullopt, {{0, 0, 1280, 1024}, {1300, 0, 1260, 1024}}},
    {"a work area off the monitor is no work area", {monitor(0, 0, 1280, 1024)}, {1280, 1024}, {},
     Box{2000, 0, 100, 100}, {{0, 0, 1280, 1024}}},
};

// The main window's client is 547 x 455 device pixels (at scale 1), its frame 549 x 476; the food
// window's client 251 x 170, its frame 253 x 191.
constexpr Size kMain{547, 455};
// The rows that push this window in spell out its frame: against a right edge at 1280 it ends up
// at 1280 - 253 = 1027, above a panel at 994 it ends up at 994 - 191 = 803.
constexpr Size kFood{251, 170};

// One row of frameCorner, covering two moments: before mapping, when the frame's corner is worked
// out from the expected margins, and after framing, when the corner the window manager chose is
// corrected.
struct PlaceCase {
    const char* name;
    std::vector<Monitor> monitors; // with their available areas
    Wanted wanted;
    Size client;
    // When true, a window with one coordinate set asks for nothing and is moved once framed. When
    // false it has to ask for a whole corner up front, and the free coordinate is taken from the
    // main window: beside a frame at 2,3 that is 551,3.
    bool honoursMoves;
    Point framedAt;              // where the window manager framed the new window
    std::optional<Point> asked;  // what the window asks for before it is mapped
    Point placed;                // where its frame then goes
    // Last and with a default, so that a row can leave it out; the rows with a 29 px title bar
    // give their own.
    Margins margins = kMargins;
};

// Both docks stay on the right monitor whichever one is primary: its area is 1280,32 1280x952 and
// the left one is whole. With the primary on the right, the fixed place 2,3 thus becomes 1282,32:
// 1280 is added to the left, and the top is pushed down from 3 to 32.
std::vector<Monitor> sideBySide(bool primaryRight) {
    return withAvailableAreas({monitor(0, 0, 1280, 1024, !primaryRight), monitor(1280, 0, 1280, 1024, primaryRight)},
                              {2560, 1024}, {bottomStrut(40, 1280, 2559), topStrut(32, 1280, 2559)}, std::nullopt);
}
// No struts here, so the work area is the one thing that can make the available area smaller than
// the monitor.
std::vector<Monitor> one(int w = 1280, int h = 1024, std::optional<Box> workArea = std::nullopt) {
    return withAvailableAreas({monitor(0, 0, w, h, true)}, {w, h}, {}, workArea);
}
// This is the client's corner, not the frame's: less the margins of 1 and 20 it gives the frame
// 2,3. With margins of 5 and 29 it would give -2,-6, off the monitor, so the frame is pushed back
// to the monitor's own corner.
Wanted fixedPlace() { Wanted w; w.client = Point{3, 23}; return w; }
// Sets the left alone, to the first pixel past the main frame: 2 + 549 = 551. The main frame also
// decides the monitor: one ending at 1280 gives a left that is already the second monitor's first
// pixel, yet the window is pushed back to 1027 on the monitor the main window stands on.
Wanted beside(Box main) { Wanted w; w.left = static_cast<int>(main.right()); w.from = main; return w; }
// Sets the top alone: 3 + 476 = 479. The left stays where the window manager put it, unless the
// frame has to be pushed in.
Wanted below(Box main) { Wanted w; w.top = static_cast<int>(main.bottom()); w.from = main; return w; }
// Neither coordinate is set, so the frame stays where it was framed.
Wanted none(Box main) { Wanted w; w.from = main; return w; }
// A window hidden and shown again: no coordinate set since its Load, its frame's last corner.
Wanted shownAgain(Box main, Point last) { Wanted w; w.from = main; w.last = last; return w; }
// Carries both a fixed place and a last corner, and the last corner must win: 1500,200 and not
// 2,3.
Wanted fixedPlaceShownAgain(Point last) { Wanted w = fixedPlace(); w.last = last; return w; }
// A coordinate set while the window was hidden replaces that half of its last corner: 551,656 with
// a left of 700 comes back at 700,656.
Wanted shownAgainLeftSet(Box main, Point last, int left) { Wanted w = shownAgain(main, last); w.left = left; return w; }

// The areas come from withAvailableAreas itself, so a mistake there can fail rows here too; look
// at availableAreas first. The table is built before main runs, so what it calls must not rely on
// globals of other source files that are set up at run time.
const std::vector<PlaceCase> kPlaces = {
    {"fixed place, one monitor", one(), fixedPlace(), kMain, true, {300, 200}, Point{2, 3}, {2, 3}},
    {"fixed place, under weston", one(), fixedPlace(), kMain, false, {300, 200}, Point{2, 3}, {2, 3}},
    {"fixed place, the primary on the right of a secondary", sideBySide(true), fixedPlace(), kMain, true,
     {300, 200}, Point{1282, 32}, {1282, 32}},
    {"fixed place, the primary right, a title bar taller than the place's top",
     withAvailableAreas({monitor(0, 0, 1280, 1024), monitor(1280, 0, 1280, 1024, true)}, {2560, 1024}, {}, std::nullopt),
     fixedPlace(), kMain, true, {300, 200}, Point{1280, 0}, {1280, 0}, {5, 29, 5, 5}},
    {"fixed place, the primary below, a title bar taller than the place's top",
     withAvailableAreas({monitor(0, 0, 1280, 1024), monitor(0, 1024, 1280, 1024, true)}, {1280, 2048}, {}, std::nullopt),
     fixedPlace(), kMain, true, {300, 200}, Point{0, 1024}, {0, 1024}, {5, 29, 5, 5}},
    {"fixed place, the primary left", sideBySide(false), fixedPlace(), kMain, true, {1500, 200}, Point{2, 3}, {2, 3}},
    {"fixed place, the primary below a secondary",
     withAvailableAreas({monitor(0, 0, 1280, 1024), monitor(0, 1024, 1280, 1024, true)}, {1280, 2048}, {}, std::nullopt),
     fixedPlace(), kMain, true, {0, 0}, Point{2, 1027}, {2, 1027}},
    {"fixed place, the primary above a secondary",
     withAvailableAreas({monitor(0, 0, 1280, 1024, true), monitor(0, 1024, 1280, 1024)}, {1280, 2048}, {}, std::nullopt),
     fixedPlace(), kMain, true, {0, 1100}, Point{2, 3}, {2, 3}},
    {"fixed place, no monitor primary", withAvailableAreas({monitor(0, 0, 1280, 1024), monitor(1280, 0, 1280, 1024)},
                                                           {2560, 1024}, {}, std::nullopt),
     fixedPlace(), kMain, true, {1500, 0}, Point{2, 3}, {2, 3}},
    {"fixed place, a panel at the top", one(1280, 1024, Box{0, 30, 1280, 994}), fixedPlace(), kMain, true,
     {100, 100}, Point{2, 30}, {2, 30}},
    {"fixed place, the primary too small for the window",
     withAvailableAreas({monitor(0, 0, 1280, 1024), monitor(1280, 0, 400, 300, true)}, {1680, 1024}, {}, std::nullopt),
     fixedPlace(), kMain, true, {0, 0}, Point{1280, 0}, {1280, 0}},
    {"beside: the manager's top stays", one(), beside({2, 3, 549, 476}), kFood, true, {700, 656}, std::nullopt,
     {551, 656}},
    {"below: the manager's left stays", one(), below({2, 3, 549, 476}), kFood, true, {513, 100}, std::nullopt,
     {513, 479}},
    {"below under weston: the free left is the main window's", one(), below({2, 3, 549, 476}), kFood, false,
     {2, 479}, Point{2, 479}, {2, 479}},
    {"beside under weston: the free top is the main window's", one(), beside({2, 3, 549, 476}), kFood, false,
     {551, 3}, Point{551, 3}, {551, 3}},
    {"left to the window system: nothing asked, nothing moved", one(), none({2, 3, 549, 476}), kFood, true,
     {800, 600}, std::nullopt, {800, 600}},
    {"beside, pushed in to end on the screen's last pixel", one(), beside({731, 3, 549, 476}), kFood, true,
     {300, 300}, std::nullopt, {1280 - 253, 300}},
    {"below, pushed up above a panel", one(1280, 1024, Box{0, 0, 1280, 994}), below({2, 600, 549, 476}), kFood, true,
     {40, 40}, std::nullopt, {40, 994 - 191}},
    {"beside, against the left monitor's edge: pushed in on it", sideBySide(false), beside({731, 3, 549, 476}), kFood,
     true, {1400, 200}, std::nullopt, {1280 - 253, 200}},
    {"below on the second monitor, above its bottom dock", sideBySide(false), below({1500, 600, 549, 476}), kFood,
     true, {1600, 100}, std::nullopt, {1600, 984 - 191}},
    {"on the second monitor, below its top dock", sideBySide(false), beside({1300, 0, 549, 476}), kFood, true,
     {1900, 5}, std::nullopt, {1849, 32}},
    {"at scale 1.5 on 1024x768, pushed in at the right edge", one(1024, 768), beside({200, 3, 823, 713}),
     {377, 255}, true, {400, 300}, std::nullopt, {1024 - 379, 300}},
    // Hidden and shown again, a window asks for its whole last place, where a window manager would
    // place it anew as a new window (openbox and xfwm4 centre it), and is kept there once framed.
    {"shown again after a hide: its last place, beside", one(), shownAgain({2, 3, 549, 476}, {551, 656}), kFood,
     true, {514, 417}, Point{551, 656}, {551, 656}},
    {"shown again after a hide: its last place, below", one(), shownAgain({2, 3, 549, 476}, {513, 479}), kFood,
     true, {514, 417}, Point{513, 479}, {513, 479}},
    {"shown again after a hide: its last place, under weston", one(), shownAgain({2, 3, 549, 476}, {551, 3}),
     kFood, false, {551, 3}, Point{551, 3}, {551, 3}},
    {"shown again after a hide: its last place, a coordinate set meanwhile", one(),
     shownAgainLeftSet({2, 3, 549, 476}, {551, 656}, 700), kFood, true, {514, 417}, Point{700, 656}, {700, 656}},
    {"shown again after a hide, a panel come over its last place: pushed up above it",
     one(1280, 1024, Box{0, 0, 1280, 994}), shownAgain({2, 600, 549, 476}, {551, 900}), kFood, true, {514, 417},
     Point{551, 994 - 191}, {551, 994 - 191}},
    {"shown again after a hide, the main window since moved to the second monitor: kept on that one",
     sideBySide(false), shownAgain({1500, 100, 549, 476}, {551, 3}), kFood, true, {1600, 417}, Point{1280, 32},
     {1280, 32}},
    {"a fixed place shown again after a hide: where it was, on the second monitor", sideBySide(false),
     fixedPlaceShownAgain({1500, 200}), kMain, true, {300, 200}, Point{1500, 200}, {1500, 200}},
    {"a window larger than its monitor keeps its corner on it", one(400, 300), fixedPlace(), kMain, true, {50, 50},
     Point{0, 0}, {0, 0}},
};
// clang-format on

} // namespace

// The two table tests hand over a row's index rather than its values, so the structs need not be
// known to Qt's meta-type system; the row's name still shows up in a failure.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with availableAreas by the _data suffix and runs that slot once per row
    // added here.
    void availableAreas_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(kAreas.size()); ++i)
            QTest::newRow(kAreas[i].name) << i;
    }
    void availableAreas() {
        QFETCH(int, index);
        const AreaCase& c = kAreas[static_cast<std::size_t>(index)];
        const std::vector<Monitor> monitors = withAvailableAreas(c.monitors, c.screen, c.struts, c.workArea);
        // Comes before the loop, which indexes both lists with one counter; a differing count ends
        // the test here instead of reading past the shorter list.
        QCOMPARE(monitors.size(), c.available.size());
        for (std::size_t i = 0; i < monitors.size(); ++i) {
            const Box& got = monitors[i].available;
            const Box& want = c.available[i];
            // Compares whole boxes and prints both, as one wrong edge usually shifts a position
            // and a size together.
            QVERIFY2(got == want, qPrintable(QString("monitor %1: %2,%3 %4x%5, not %6,%7 %8x%9")
                                                 .arg(i)
                                                 .arg(got.x)
                                                 .arg(got.y)
                                                 .arg(got.width)
                                                 .arg(got.height)
                                                 .arg(want.x)
                                                 .arg(want.y)
                                                 .arg(want.width)
                                                 .arg(want.height)));
        }
    }

    void frameCorner_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(kPlaces.size()); ++i)
            QTest::newRow(kPlaces[i].name) << i;
    }
    // Checks askedFrame, then placedFrame. The second starts from the row's framedAt and not from
    // what was asked, since a window manager may ignore the request: a window that asked for 2,3
    // and was framed at 300,200 must still end up at 2,3.
    void frameCorner() {
        QFETCH(int, index);
        const PlaceCase& c = kPlaces[static_cast<std::size_t>(index)];
        const std::optional<Point> asked = askedFrame(c.monitors, c.wanted, c.client, c.margins, c.honoursMoves);
        // Once both are known to be set or both empty, the test of asked below also covers reading
        // c.asked.
        QCOMPARE(asked.has_value(), c.asked.has_value());
        if (asked) {
            QCOMPARE(asked->x, c.asked->x);
            QCOMPARE(asked->y, c.asked->y);
        }
        // The tables give client sizes, but placedFrame works on the frame: 251 x 170 becomes 253
        // x 191 with the usual margins.
        const Size frame{c.client.width + c.margins.left + c.margins.right,
                         c.client.height + c.margins.top + c.margins.bottom};
        const Point placed =
            placedFrame(c.monitors, c.wanted, {c.framedAt.x, c.framedAt.y, frame.width, frame.height}, c.margins);
        QCOMPARE(placed.x, c.placed.x);
        QCOMPARE(placed.y, c.placed.y);
    }

    // The game reads a window's frame in twips, adds its width or height and sets the sum as the
    // next window's coordinate: at every scale that comes back to the device pixel just past the
    // frame, so the two meet with neither a gap nor an overlap, on a monitor at the screen's
    // corner or beside another.
    void edgesComeBackToTheirPixel_data() {
        // Each row is a single axis, horizontal or vertical: the monitor's corner on it, the
        // frame's near edge and the frame's length, the last three in device pixels.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("size");
        // clang-format off
        QTest::newRow("scale 1")                      << 1.0  << 0    << 2    << 549;
        // A device pixel is 12 twips here, against 15 at scale 1 and 10 at scale 1.5.
        QTest::newRow("scale 1.25")                   << 1.25 << 0    << 3    << 686;
        QTest::newRow("scale 1.5")                    << 1.5  << 0    << 3    << 823;
        // Neither number is a whole logical pixel: 646 / 1.5 is 430.67 and 379 / 1.5 is 252.67.
        // Together they are 683.33, which is device pixel 1025 = 646 + 379; rounded first, 431 +
        // 253 = 684 would come back as 1026, a gap of one pixel.
        QTest::newRow("scale 1.5, an odd corner")     << 1.5  << 0    << 646  << 379;
        QTest::newRow("scale 1.5, second monitor")    << 1.5  << 1280 << 1283 << 823;
        QTest::newRow("scale 1.5, below")             << 1.5  << 0    << 0    << 713;
        QTest::newRow("scale 2")                      << 2.0  << 0    << 2    << 1096;
        // An odd length at scale 2 makes half twips, 1097 / 2 * 15 = 8227.5, which must survive in
        // single precision.
        QTest::newRow("scale 2, second monitor")      << 2.0  << 1280 << 1281 << 1097;
        // clang-format on
    }
    void edgesComeBackToTheirPixel() {
        QFETCH(double, scale);
        QFETCH(int, corner);
        QFETCH(int, at);
        QFETCH(int, size);
        // As the game has them: single-precision twips, 15 to one of Qt's pixels.
        const float edge = static_cast<float>(toLogical(at, corner, scale) * 15);
        // A length has no origin, so the monitor's corner plays no part in it; the corner goes
        // into the conversions of positions alone.
        const float length = static_cast<float>(size / scale * 15);
        // The sum is made in twips, before converting, because that is the number the game hands
        // back.
        QCOMPARE(toDevice((edge + length) / 15.0, corner, scale), at + size);
        // The near edge must survive the round trip by itself too, or a window given back its own
        // position would creep.
        QCOMPARE(toDevice(edge / 15.0, corner, scale), at);
    }
};

// Supplies main and runs the private slots. The moc file included after it holds the meta-object
// of the class; as the class is declared in a source file, the program would not link without it.
QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
