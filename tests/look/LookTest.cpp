// The game's own look: every captioned control of every edition shows its words in colours that
// read (a contrast of at least 3:1), and whatever the desktop's theme, the same colours and the
// same windows. Run as it stands on the default theme; look.sh runs it again under a dark GTK
// theme, with MIMZEL_LOOK_OUT naming a folder for what it saw, and compares the two.
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QTextStream>

#include <cmath>

#include "toolkit/EditionWindows.h"

namespace {

// The relative luminance of a colour, and the contrast of two, as the web's guidelines count them.
double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Seen {
    QRgb background;
    QRgb text;
};

// A control as its window shows it: its background is its commonest colour, its text the colour
// that stands out most from that.
Seen seenOf(QWidget* control) {
    QWidget* top = control->window();
    const QImage shown = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shown.devicePixelRatio();
    const QRect room = testing::roomOf(control);
    const QRect words(control->mapTo(top, room.topLeft()), room.size());
    const QRect pixels(QPoint(std::lround(words.left() * ratio), std::lround(words.top() * ratio)),
                       QSize(std::lround(words.width() * ratio), std::lround(words.height() * ratio)));
    QMap<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shown.pixel(x, y)];
    Seen seen{0, 0};
    int most = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            seen.background = it.key();
        }
    double best = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (contrast(it.key(), seen.background) > best) {
            best = contrast(it.key(), seen.background);
            seen.text = it.key();
        }
    return seen;
}

QString outFolder() { return qEnvironmentVariable("MIMZEL_LOOK_OUT"); }

} // namespace

class LookTest : public QObject {
    Q_OBJECT

    QStringList said_;

private slots:
    // Under a dark theme the desktop's own colours are dark before the game's first window; the
    // run proves nothing if the theme did not load.
    void initTestCase() {
        if (qEnvironmentVariable("MIMZEL_LOOK_THEME") == "dark")
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                     "the dark theme did not load: the desktop's colours are light");
    }

    void captionsRead_data() { testing::everyEditionsControls(testing::captionedControls); }
    void captionsRead() {
        const testing::RowControl row;
        QVERIFY(row.widget);
        const Seen seen = seenOf(row.widget);
        const double ratio = contrast(seen.text, seen.background);
        const QString line = QString("%1 %2.%3: %4 on %5")
                                 .arg(row.column("edition"), row.column("window"), row.column("control"),
                                      QColor(seen.text).name(), QColor(seen.background).name());
        said_ << line;
        QVERIFY2(ratio >= 3.0, qPrintable(line + QString(", a contrast of %1:1").arg(ratio, 0, 'f', 2)));
    }

    // Every window of every edition as it first shows, for look.sh to compare between themes.
    void windowsAsShown_data() { testing::everyEdition(); }
    void windowsAsShown() {
        QFETCH(QString, edition);
        testing::Fixture f{edition.toStdString()};
        const QList<QWidget*> windows = testing::windowsOf(f);
        QVERIFY(!windows.isEmpty());
        if (outFolder().isEmpty())
            return;
        for (QWidget* w : windows)
            QVERIFY(w->grab().save(outFolder() + "/" + edition + "-" + w->objectName() + ".png"));
    }

    void cleanupTestCase() {
        if (outFolder().isEmpty())
            return;
        QFile out(outFolder() + "/colours.txt");
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        said_.sort(); // the windows of an edition come in no fixed order
        QTextStream(&out) << said_.join('\n') << '\n';
    }
};

QTEST_MAIN(LookTest)
#include "LookTest.moc"
