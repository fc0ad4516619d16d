// The dialog that tells a failure on a desktop carries the game's icon, shows its whole message
// inside its own edges, however long a name in the path, and copies it as it is.
// MIMZEL_DIALOG_PICTURE names a folder to save each dialog in, to look at.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <memory>
#include <string>

#include "frontend/QtHost.h"
#include "toolkit/TestHost.h"
#include "toolkit/Window.h"

Q_DECLARE_METATYPE(std::string)

namespace {

const QChar kZeroWidthSpace(0x200B);

// The label that holds the message, found by its text rather than by Qt's own name for it.
QLabel* messageLabel(QMessageBox& box, const QString& start) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text().remove(kZeroWidthSpace).startsWith(start))
            return label;
    return nullptr;
}

} // namespace

class FailureDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog carries the pet in its title bar as the game's windows do: the first window's
    // icon becomes the program's.
    void dialogHasTheWindowsIcon() {
        QVERIFY(QApplication::windowIcon().isNull());
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window window{run, tk::WindowLayout{.name = "Main",
                                                .caption = "Main",
                                                .clientWidth = 1500,
                                                .clientHeight = 1500,
                                                .clientAt = {},
                                                .icon = "icon.ico",
                                                .controls = {}}};
        window.show();
        const std::unique_ptr<QMessageBox> box = tk::QtHost::failureDialog("Cannot load picture /tmp/L1.bmp");
        QVERIFY(!box->windowIcon().isNull());
        QCOMPARE(box->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void messageFitsTheDialog_data() {
        QTest::addColumn<std::string>("message");
        const std::string longCyrillic = [] {
            std::string name;
            for (int i = 0; i < 10; ++i)
                name += "ОченьДлинноеИмяПапки";
            return name;
        }();
        QTest::newRow("a folder name far wider than the dialog")
            << "Cannot load picture /tmp/mimzel-folder-Ab12Cd/" + longCyrillic + "/L1.bmp: file not found";
        QTest::newRow("a Latin name of 255 letters")
            << "Cannot load picture /home/player/" + std::string(255, 'x') + "/b1.bmp: permission denied";
        QTest::newRow("a deep path of short names") << std::string(
            "Cannot load picture /a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/a/b/c/d/e/f/g/h/i/j/k/"
            "l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/L1.bmp: file not found");
        QTest::newRow("an escaped newline and combining marks")
            << std::string("Cannot load picture /tmp/two\\x0Alines/") + std::string(40, 'e') +
                   "\xcc\x81\xcc\x81/L1.bmp: file not found";
        QTest::newRow("a short message") << std::string("Cannot load picture /tmp/L1.bmp: file not found");
    }
    void messageFitsTheDialog() {
        QFETCH(std::string, message);
        const std::unique_ptr<QMessageBox> box = tk::QtHost::failureDialog(message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = messageLabel(*box, QStringLiteral("Cannot load picture"));
        QVERIFY(label);

        // The message whole: only line-breaking opportunities were added.
        QCOMPARE(label->text().remove(kZeroWidthSpace), QString::fromStdString(message));
        // The dialog on the screen, the label inside the dialog, and every line of the text, as Qt
        // lays it out to draw it, inside the label.
        QVERIFY(box->screen()->availableGeometry().width() >= box->frameGeometry().width());
        QVERIFY(box->rect().contains(label->geometry()));
        const QRect room = label->contentsRect();
        const QRect text =
            label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
        QVERIFY2(
            text.width() <= room.width(),
            qPrintable(
                QStringLiteral("the text is %1 pixels wide in a label of %2").arg(text.width()).arg(room.width())));
        QVERIFY2(
            text.height() <= room.height(),
            qPrintable(
                QStringLiteral("the text is %1 pixels high in a label of %2").arg(text.height()).arg(room.height())));
        if (qEnvironmentVariableIsSet("MIMZEL_DIALOG_PICTURE"))
            box->grab().save(qEnvironmentVariable("MIMZEL_DIALOG_PICTURE") + "/" + QTest::currentDataTag() + ".png");
    }

    // A short word is not broken: only a stretch with no place to break gets one everywhere.
    void shortWordsKeepTheirBreaks() {
        const std::unique_ptr<QMessageBox> box = tk::QtHost::failureDialog("Cannot load picture /tmp/L1.bmp");
        QLabel* label = messageLabel(*box, QStringLiteral("Cannot"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Cannot load picture /tmp/L1.bmp"));
    }

    // The message selected and copied is the message as it is, with nothing that would break a
    // path pasted elsewhere.
    void copyHasThePathAsItIs() {
        const std::string message = "Cannot load picture /tmp/" + std::string(100, 'q') + "/L1.bmp";
        const std::unique_ptr<QMessageBox> box = tk::QtHost::failureDialog(message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QLabel* label = messageLabel(*box, QStringLiteral("Cannot load picture"));
        QVERIFY(label);
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        QGuiApplication::clipboard()->clear();
        label->setFocus();
        label->setSelection(0, int(label->text().size()));
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(message));
    }
};

QTEST_MAIN(FailureDialogTest)
#include "FailureDialogTest.moc"
