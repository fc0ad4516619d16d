// The robot's pictures come from an image list, which hands them out with their background
// transparent: as the robot walks past the left fir tree and as it meets the pet, what lies under
// its box shows through wherever its picture has the background colour, and only the robot itself
// is drawn over it. The editions that show the robot from its files each step draw it as the plain
// bitmap, its box and all. MIMZEL_ROBOT_PICTURES names a folder to keep what each row saw.
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>

#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::Fixture;

namespace {

enum class Moment { passingTheTree, meeting };

// Where a control stands in its window's picture, in the picture's pixels.
QRect pixelsOf(QWidget* control, const QImage& shown) {
    const qreal ratio = shown.devicePixelRatio();
    const QRect r(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return QRect(QPoint(std::lround(r.left() * ratio), std::lround(r.top() * ratio)),
                 QSize(std::lround(r.width() * ratio), std::lround(r.height() * ratio)));
}

QImage shownBy(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString colour(QRgb rgb) { return QColor(rgb).name(); }

// Plays the game to the moment: the pet walking, then "Робот", then 10 ms at a time until the
// robot stands wholly over the left fir tree's width, or until the tick that meets the pet, before
// the main tick that starts the friends' visit hides it.
bool playTo(Fixture& f, Moment moment) {
    f.start();
    f.advance(4500);
    f.click("B_robot");
    auto& c = f.game().controls;
    for (int step = 0; step < 3000; ++step) {
        f.advance(10);
        if (!testing::visible(*c.Im_robot))
            continue;
        const float left = c.Im_robot->left(), right = left + c.Im_robot->width();
        if (moment == Moment::passingTheTree && left >= c.Image3->left() &&
            right <= c.Image3->left() + c.Image3->width())
            return true;
        if (moment == Moment::meeting && f.game().state.State == "F")
            return true;
    }
    return false;
}

} // namespace

class ImageListTest : public QObject {
    Q_OBJECT

private slots:
    void robotBoxShowsWhatIsBeneath_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("seeThrough");
        for (const char* edition : {"Mimzel10", "Mimzel9"}) {
            QTest::addRow("%s passing the left fir tree", edition) << edition << int(Moment::passingTheTree) << true;
            QTest::addRow("%s meeting the pet", edition) << edition << int(Moment::meeting) << true;
        }
        // Its pictures read from their files at each step, not from an image list.
        QTest::newRow("Mimzel8 passing the left fir tree, a plain bitmap")
            << "Mimzel8" << int(Moment::passingTheTree) << false;
    }
    void robotBoxShowsWhatIsBeneath() {
        QFETCH(QString, edition);
        QFETCH(int, moment);
        QFETCH(bool, seeThrough);
        Fixture f{edition.toStdString()};
        QVERIFY2(playTo(f, Moment(moment)), "the robot never got there");
        auto& c = f.game().controls;
        QWidget* window = testing::widgetOf(f.window());
        QWidget* robot = testing::widgetOf(*c.Im_robot);

        const QImage shown = shownBy(window);
        robot->hide();
        const QImage beneath = shownBy(window);
        robot->show();
        if (const QString out = qEnvironmentVariable("MIMZEL_ROBOT_PICTURES"); !out.isEmpty()) {
            QDir().mkpath(out);
            shown.save(out + "/" + QString(QTest::currentDataTag()).replace(' ', '-') + ".png");
        }

        const QImage picture(QString::fromStdString(testing::distDir() + "/" + f.picture("Im_robot")));
        QVERIFY2(!picture.isNull(), f.picture("Im_robot").c_str());
        const QRgb background = picture.pixel(0, 0);
        const QRect box = pixelsOf(robot, shown);
        const qreal ratio = shown.devicePixelRatio();
        int showingThrough = 0; // background pixels with something other than the window's teal beneath
        for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), shown.height() - 1); ++y)
            for (int x = std::max(box.left(), 0); x <= std::min(box.right(), shown.width() - 1); ++x) {
                const QPoint at(int((x - box.left()) / ratio), int((y - box.top()) / ratio));
                const QRgb own = picture.pixel(at);
                const bool isBackground = own == background;
                const QRgb expected = isBackground && seeThrough ? beneath.pixel(x, y) : own;
                if (isBackground && beneath.pixel(x, y) != background)
                    ++showingThrough;
                if (shown.pixel(x, y) != expected)
                    QFAIL(
                        qPrintable(QStringLiteral("%1: at pixel (%2, %3) of the robot's box (%4) the window shows %5, "
                                                  "where %6 was wanted (beneath it: %7)")
                                       .arg(QTest::currentDataTag())
                                       .arg(at.x())
                                       .arg(at.y())
                                       .arg(QString::fromStdString(f.picture("Im_robot")), colour(shown.pixel(x, y)),
                                            colour(expected), colour(beneath.pixel(x, y)))));
            }
        // The moment is worth looking at only if the tree or the pet is under the box.
        QVERIFY2(showingThrough > 20, qPrintable(QStringLiteral("only %1 pixels of the tree or the pet lie under the "
                                                                "robot's background")
                                                     .arg(showingThrough)));
    }
};

QTEST_MAIN(ImageListTest)
#include "ImageListTest.moc"
