// A picture button shows its picture pixel for pixel on a screen of any scale, as images do: it
// draws no colour but the picture's own and those of a plain button of the same size. Run at the
// scales the test table of CTest gives (QT_SCALE_FACTOR).
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "support/Fixture.h"
#include "support/Widgets.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"

namespace {

QSet<QRgb> coloursOf(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(pixels.pixel(x, y));
    return colours;
}

QString hexList(const QSet<QRgb>& colours) {
    QStringList names;
    for (QRgb c : colours)
        names << QColor(c).name();
    names.sort();
    return names.join(' ');
}

} // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void crispAtTheScreensScale_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("picture");
        // clang-format off
        QTest::newRow("pot") << "B_eat" << "btn_pot.bmp";
        QTest::newRow("pet standing") << "B_Go" << "btn_stand.bmp";
        QTest::newRow("pet asleep") << "B_Sleep" << "btn_sleep.bmp";
        QTest::newRow("pet on its back") << "B_death" << "btn_dead.bmp";
        // clang-format on
    }
    void crispAtTheScreensScale() {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        testing::Fixture f{"Mimzel34"};
        f.start();
        QWidget* window = testing::widgetOf(f.window());
        auto* button = window->findChild<QPushButton*>(control);
        QVERIFY(button);
        // Neither button holds the focus, so both draw the same frame.
        testing::setFocus(f.window().button("Command1"));
        QPushButton plain(window);
        plain.setGeometry(button->geometry());
        plain.setFont(button->font());
        plain.show();

        const QSet<QRgb> own = coloursOf(tk::layoutPicture(picture.toStdString()).data()->pixmap.toImage());
        const QImage shown = button->grab().toImage();
        QCOMPARE(shown.size(), (button->size() * window->devicePixelRatio()));
        const QSet<QRgb> drawn = coloursOf(shown);
        const QSet<QRgb> blended = drawn - own - coloursOf(plain.grab().toImage());
        QVERIFY2(blended.isEmpty(), qPrintable("colours of neither the picture nor the button: " + hexList(blended)));
        const QSet<QRgb> missing = own - drawn;
        QVERIFY2(missing.isEmpty(), qPrintable("colours of the picture not shown: " + hexList(missing)));
    }
};

QTEST_MAIN(PictureButtonTest)
#include "PictureButtonTest.moc"
