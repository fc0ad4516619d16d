// The scale factors of the environment, read as Qt 6.4 reads them: QT_SCALE_FACTOR as one number,
// QT_SCREEN_SCALE_FACTORS as entries split at ';', each a number or "screen=number".
#include "ScaleFactors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "toolkit/Readable.h"
#include "toolkit/Words.h"
#include "toolkit/XcbReply.h"

namespace tk::detail {

namespace {

// The number TEXT is as Qt reads it (QString::toDouble, which takes "inf" and "nan"), or nothing.
std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Both bounds are included. isfinite() turns away the "inf" and "nan" that number() lets through;
// zero and negative factors fail the lower bound.
bool showable(double factor) { return std::isfinite(factor) && factor >= kSmallestScale && factor <= kLargestScale; }

// %g keeps six significant digits and drops trailing zeros, so the limits read "0.25" and "50",
// and its longest output fits well within the 32 bytes.
std::string shown(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

// NAME=VALUE as a message shows it.
std::string setting(const char* name, const QByteArray& value) {
    return std::string(name) + "=" + readableText(value.toStdString());
}

// The DPI a screen has at scale 1.
constexpr double kPlainDpi = 96;

// Xft.dpi of the X resources (the RESOURCE_MANAGER property of the first screen's root), as Qt's
// X11 platform reads it; empty where it is not set or the platform is not X11.
std::string xftDpi() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr)
        return {};
    std::string resources;
    // The length is counted in four-byte units, so up to 256 KiB of the property is read. With no
    // place given for an error, a failed request just yields a null reply, which leaves the
    // resources empty.
    const tk::XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16),
        nullptr));
    // A property that is not set comes back with format 0, so only text made of bytes is copied.
    // The value is not null-terminated, hence the explicit length.
    if (reply && reply->format == 8)
        resources.assign(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    const std::string key = "Xft.dpi:";
    for (std::size_t at = 0; at < resources.size();) {
        // The last line may lack a newline: find() then gives npos, which min() brings down to the
        // size, and the step past it ends the loop.
        const std::size_t end = std::min(resources.find('\n', at), resources.size());
        const std::string line = resources.substr(at, end - at);
        // Matches only at the start of a line, and the first match decides. "Xft.dpi:\t120" gives
        // "120"; a value of blanks alone gives an empty string, which the caller treats as not
        // set.
        if (line.rfind(key, 0) == 0) {
            const std::size_t value = line.find_first_not_of(" \t", key.size());
            return value == std::string::npos ? std::string() : line.substr(value);
        }
        at = end + 1;
    }
    return {};
}

// QT_FONT_DPI as Qt reads it: a whole number, or nothing.
std::optional<int> fontDpi() {
    bool ok = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    return ok ? std::optional(dpi) : std::nullopt;
}

} // namespace

// The checks go from the single settings to their product, and the first that fails gives the
// message. The product is tried last because it relies on each factor having passed alone.
std::optional<std::string> scaleRefusal() {
    // The division is in floating point: 24 gives 0.25 and passes, 23 gives about 0.24 and is
    // refused, as are 0 and negative numbers.
    if (const std::optional<int> dpi = fontDpi(); dpi && !showable(*dpi / kPlainDpi))
        return filledIn(translated("Scale", "%1 is not a DPI the game can show: it takes a number from %2 to %3"),
                        {setting("QT_FONT_DPI", qgetenv("QT_FONT_DPI")), shown(kSmallestScale * kPlainDpi),
                         shown(kLargestScale * kPlainDpi)});

    const QByteArray global = qgetenv("QT_SCALE_FACTOR");
    std::optional<double> globalFactor;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        globalFactor = number(QString::fromLocal8Bit(global));
    if (globalFactor && !showable(*globalFactor))
        return filledIn(translated("Scale", "%1 is not a scale the game can show: it takes a number from %2 to %3"),
                        {setting("QT_SCALE_FACTOR", global), shown(kSmallestScale), shown(kLargestScale)});

    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    std::optional<double> smallestScreen, largestScreen;
    for (const QString& entry : QString::fromLocal8Bit(screens).split(QLatin1Char(';'))) {
        // Without a '=' lastIndexOf() gives -1, so the text is taken from 0, the whole entry;
        // "HDMI-1=1.5" gives "1.5". An unset variable splits into one empty entry, which is no
        // number and is skipped.
        const std::optional<double> factor = number(entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1));
        if (!factor)
            continue;
        if (!showable(*factor))
            return filledIn(
                translated("Scale", "%1 is not a scale the game can show: its entry %2 is not a number from %3 to %4"),
                {setting("QT_SCREEN_SCALE_FACTORS", screens), quoted(entry.toStdString()), shown(kSmallestScale),
                 shown(kLargestScale)});
        // The two extremes are enough for the product check: every factor here is positive, so the
        // other products lie between theirs. With a global factor of 2 and entries 0.5 and 30, the
        // products are 1 and 60, and 60 is refused.
        smallestScreen = std::min(smallestScreen.value_or(*factor), *factor);
        largestScreen = std::max(largestScreen.value_or(*factor), *factor);
    }
    // Qt multiplies the two, on every screen.
    if (globalFactor && smallestScreen &&
        !(showable(*globalFactor * *smallestScreen) && showable(*globalFactor * *largestScreen)))
        return filledIn(translated("Scale", "%1 with %2 is not a scale the game can show: the two multiplied must be a "
                                            "number from %3 to %4"),
                        {setting("QT_SCALE_FACTOR", global), setting("QT_SCREEN_SCALE_FACTORS", screens),
                         shown(kSmallestScale), shown(kLargestScale)});
    return std::nullopt;
}

std::optional<std::string> screenScaleRefusal() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        const double ratio = screen->devicePixelRatio();
        // A ratio of 2 at a logical DPI of 144 draws captions at 2 * 144 / 96 = 3. Either number
        // can be out of range while the other is not, so both are tested.
        const double captions = ratio * screen->logicalDotsPerInch() / kPlainDpi;
        if (showable(ratio) && showable(captions))
            continue;
        const double scale = showable(ratio) ? captions : ratio;
        std::string cause;
        // The cause is picked by which setting is present, in this order, not worked out from the
        // scale. A QT_FONT_DPI that is no whole number is passed over, and the screen's own DPI is
        // named only when none of the four applies.
        if (fontDpi())
            cause = setting("QT_FONT_DPI", qgetenv("QT_FONT_DPI"));
        else if (const std::string xft = xftDpi(); !xft.empty())
            cause = "Xft.dpi: " + readableText(xft);
        else if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
            cause = setting("QT_SCREEN_SCALE_FACTORS", qgetenv("QT_SCREEN_SCALE_FACTORS"));
        else if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            cause = setting("QT_SCALE_FACTOR", qgetenv("QT_SCALE_FACTOR"));
        else
            cause = filledIn(translated("Scale", "the screen's own DPI (%1)"), {shown(screen->physicalDotsPerInch())});
        // A screen without a name is given by its place in Qt's list, counted from 1.
        return filledIn(translated("Scale", "%1 makes the screen %2 show the game at a scale of %3, which it cannot "
                                            "show: the scale must be from %4 to %5"),
                        {cause, screen->name().isEmpty() ? std::to_string(i + 1) : quoted(screen->name().toStdString()),
                         shown(scale), shown(kSmallestScale), shown(kLargestScale)});
    }
    return std::nullopt;
}

} // namespace tk::detail
