// The scale factors of the environment, read as Qt 6.4 reads them: QT_SCALE_FACTOR as one number,
// QT_SCREEN_SCALE_FACTORS as entries split at ';', each a number or "screen=number".
#include "ScaleFactors.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "toolkit/Readable.h"
#include "toolkit/Words.h"

namespace tk::detail {

namespace {

// The number TEXT is as Qt reads it (QString::toDouble, which takes "inf" and "nan"), or nothing.
std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool showable(double factor) { return std::isfinite(factor) && factor >= kSmallestScale && factor <= kLargestScale; }

std::string shown(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    return text;
}

// NAME=VALUE as a message shows it.
std::string setting(const char* name, const QByteArray& value) {
    return std::string(name) + "=" + readableText(value.toStdString());
}

} // namespace

std::optional<std::string> scaleRefusal() {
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
        const std::optional<double> factor = number(entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1));
        if (!factor)
            continue;
        if (!showable(*factor))
            return filledIn(
                translated("Scale", "%1 is not a scale the game can show: its entry %2 is not a number from %3 to %4"),
                {setting("QT_SCREEN_SCALE_FACTORS", screens), quoted(entry.toStdString()), shown(kSmallestScale),
                 shown(kLargestScale)});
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

} // namespace tk::detail
