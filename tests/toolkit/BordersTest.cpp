// Thin borders stay whole on a screen of any scale: every bordered picture of every edition shows
// its four border lines, each a full line of black device pixels where the picture's edges fall on
// the screen. CTest runs this at 1, 1.25, 1.5, 1.75 and 2 device pixels to a pixel.
#include <QImage>
#include <QTest>

#include <cmath>

#include "EditionWindows.h"
#include "game/Form2.h"
#include "support/Widgets.h"

namespace {

// The windows of the started edition, the food window opened, as the toolkit's windows.
std::vector<const tk::Window*> toolkitWindows(testing::Fixture& f) {
    testing::windowsOf(f);
    std::vector<const tk::Window*> windows{&f.mainWindow()};
    if (const auto game = testing::Game::of(*f.program); game && game->foodWindow())
        windows.push_back(&game->foodWindow()->window());
    return windows;
}

// What is wrong with one line of device pixels of the picture, or empty when it is all black.
QString notBlack(const QImage& shown, QPoint from, QPoint step, int length) {
    for (int i = 0; i < length; ++i) {
        const QPoint at = from + step * i;
        if (shown.pixel(at) != qRgb(0, 0, 0))
            return QString("%1 at (%2, %3)").arg(shown.pixelColor(at).name()).arg(at.x()).arg(at.y());
    }
    return {};
}

} // namespace

class BordersTest : public QObject {
    Q_OBJECT

private slots:
    void everyBorderShowsItsFourLines_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const QString& edition : testing::editions()) {
            testing::Fixture f{edition.toStdString()};
            for (const tk::Window* w : toolkitWindows(f))
                for (const tk::ControlRow& row : w->layout().controls)
                    if (row.border)
                        QTest::addRow("%s %s.%s", qPrintable(edition), w->layout().name.c_str(), row.name.c_str())
                            << edition << QString::fromStdString(w->layout().name) << QString::fromStdString(row.name);
        }
    }
    void everyBorderShowsItsFourLines() {
        QFETCH(QString, edition);
        QFETCH(QString, window);
        QFETCH(QString, control);
        testing::Fixture f{edition.toStdString()};
        const tk::Window* w = nullptr;
        for (const tk::Window* each : toolkitWindows(f))
            if (each->layout().name == window.toStdString())
                w = each;
        QVERIFY(w);
        QWidget* top = testing::widgetOf(*w);
        QWidget* picture = testing::widgetOf(w->image(control.toStdString()));
        // The window as it draws itself, each control at its own place.
        const QImage shown = top->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QCOMPARE(ratio, top->devicePixelRatioF());
        const QRect place(picture->mapTo(top, QPoint()), picture->size());
        const auto device = [ratio](int pixels) { return static_cast<int>(std::lround(pixels * ratio)); };
        const int left = device(place.left()), top_ = device(place.top());
        const int right = device(place.left() + place.width()) - 1, bottom = device(place.top() + place.height()) - 1;
        const int width = right - left + 1, height = bottom - top_ + 1;
        const QString say =
            QString("the picture covers (%1, %2) to (%3, %4): ").arg(left).arg(top_).arg(right).arg(bottom);
        for (const auto& [side, from, step, length] : {std::tuple{"top", QPoint(left, top_), QPoint(1, 0), width},
                                                       {"bottom", QPoint(left, bottom), QPoint(1, 0), width},
                                                       {"left", QPoint(left, top_), QPoint(0, 1), height},
                                                       {"right", QPoint(right, top_), QPoint(0, 1), height}}) {
            const QString wrong = notBlack(shown, from, step, length);
            QVERIFY2(wrong.isEmpty(), qPrintable(say + side + " line is " + wrong));
        }
        // Thin: the pixels just inside are the picture's, not more border (the pictures have
        // no black edge of their own).
        QVERIFY2(
            !notBlack(shown, QPoint(left + device(1) + 1, top_ + device(1)), QPoint(1, 0), width - 2 * device(1) - 2)
                 .isEmpty(),
            qPrintable(say + "the top border is thick"));
    }
};

QTEST_MAIN(BordersTest)
#include "BordersTest.moc"
