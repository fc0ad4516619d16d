// The scale factors of the environment, read as Qt 6.4 reads them: QT_SCALE_FACTOR as one number,
// QT_SCREEN_SCALE_FACTORS as entries split at ';', each a number or "screen=number".
#include "ScaleFactors.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "CommandLine.h"

namespace tk::detail {

namespace {

// The number TEXT is as Qt reads it (QString::toDouble, which takes "inf" and "nan"), or nothing.
std::optional<double> number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool showable(double factor) { return std::isfinite(factor) && factor > 0 && factor <= kLargestScale; }

std::string bound() {
    char text[64];
    std::snprintf(text, sizeof text, "a number above 0 and at most %g", kLargestScale);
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
        return setting("QT_SCALE_FACTOR", global) + " is not a scale the game can show: it takes " + bound();

    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    double largestScreen = 1; // Qt scales a screen by at least 1
    for (const QString& entry : QString::fromLocal8Bit(screens).split(QLatin1Char(';'))) {
        const std::optional<double> factor = number(entry.mid(entry.lastIndexOf(QLatin1Char('=')) + 1));
        if (!factor)
            continue;
        if (!showable(*factor))
            return setting("QT_SCREEN_SCALE_FACTORS", screens) + " is not a scale the game can show: its entry " +
                   quoted(entry.toStdString()) + " is not " + bound();
        largestScreen = std::max(largestScreen, *factor);
    }
    // Qt multiplies the two.
    if (globalFactor && !showable(*globalFactor * largestScreen))
        return setting("QT_SCALE_FACTOR", global) + " with " + setting("QT_SCREEN_SCALE_FACTORS", screens) +
               " is not a scale the game can show: the two multiplied must be " + bound();
    return std::nullopt;
}

} // namespace tk::detail
