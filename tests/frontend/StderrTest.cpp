// The one writer of stderr: the game's lines and Qt's are written whole up to 1,000 bytes, cut
// past it at a whole character with "...", and no byte of them acts on the terminal.
#include <QTest>

#include <string>

#include "frontend/Stderr.h"

namespace {

// The count is of whole pieces, not bytes: std::string(n, c) repeats a single char, and "ж" takes
// two bytes in UTF-8. Zero times gives an empty string.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Nothing here touches the real stderr: the functions tested return the text to be written. A
// game's line goes through writtenLine alone, while Qt's text goes through qtLine or qtLines first
// and then through the same writtenLine.
class StderrTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreWrittenReadable_data() {
        QTest::addColumn<bool>("qts");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("written");
        const std::string thousand(1000, 'x');
        const std::string cyrillic = repeated("ж", 600); // two bytes each
        // clang-format off
        QTest::newRow("game's line as it is") << false << QByteArray("Mimzel: Cannot load picture /a\\x0Ab.bmp") << QByteArray("Mimzel: Cannot load picture /a\\x0Ab.bmp");
        QTest::newRow("game's line of 1000 bytes whole") << false << QByteArray(thousand.c_str()) << QByteArray(thousand.c_str());
        // The three dots count towards the limit: 997 bytes and "..." make 1000.
        QTest::newRow("game's line of 1001 bytes cut") << false << QByteArray((thousand + "y").c_str()) << QByteArray((std::string(997, 'x') + "...").c_str());
        // 498 letters fill 996 of the 997 bytes left beside the dots. A 499th would need 998, so
        // the line ends at 999 bytes rather than with half a letter.
        QTest::newRow("game's line cut at a whole letter") << false << QByteArray(cyrillic.c_str()) << QByteArray((repeated("ж", 498) + "...").c_str());
        QTest::newRow("game's raw control byte escaped") << false << QByteArray("a\x1b[31mb\x7f") << QByteArray("a\\x1B[31mb\\x7F");
        // The escape byte would be written as the four characters \x1B, reaching 999 where 997 is
        // the most, so it is dropped whole.
        QTest::newRow("game's line not cut inside an escape") << false << QByteArray((std::string(995, 'x') + "\x1b" + thousand).c_str()) << QByteArray((std::string(995, 'x') + "...").c_str());
        // The literal is split after \x07 because the b that follows is a hex digit and would be
        // read as part of the escape.
        QTest::newRow("Qt's control bytes escaped") << true << QByteArray("QApplication: invalid style override 'a\x1b[31m\x07" "b' passed") << QByteArray("QApplication: invalid style override 'a\\x1B[31m\\x07b' passed");
        // Qt's own backslash is doubled so that it can't be mistaken for the start of an escape;
        // the game's line in the first row keeps its single one.
        QTest::newRow("Qt's backslash and bad UTF-8") << true << QByteArray("a\\b \xe9") << QByteArray("a\\\\b \\xE9");
        QTest::newRow("Qt's 130 KB line cut") << true << QByteArray(repeated("ab", 65000).c_str()) << QByteArray((repeated("ab", 498) + "a...").c_str());
        // clang-format on
    }
    void linesAreWrittenReadable() {
        QFETCH(bool, qts);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, written);
        const std::string bytes = line.toStdString();
        // writtenLine must leave backslashes alone, or the escapes qtLine has just made would be
        // doubled.
        const std::string out =
            qts ? tk::detail::writtenLine(tk::detail::qtLine(bytes)) : tk::detail::writtenLine(bytes);
        QCOMPARE(QByteArray::fromStdString(out), written);
        QVERIFY(out.size() <= tk::detail::kLongestLine);
    }

    // Qt's message of several lines is written a line each, each escaped and cut on its own, and
    // a tab becomes the spaces a terminal would have shown.
    void qtsLinesAreLinesOfTheirOwn_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("written");
        const QByteArray long1(1200, 'a'), long2(1200, 'b');
        // clang-format off
        QTest::newRow("one line") << QByteArray("QPainter::begin: Paint device returned engine == 0") << QByteArrayList{"QPainter::begin: Paint device returned engine == 0"};
        QTest::newRow("a style not found, and the styles there are") << QByteArray("The style could not be found: 'Fu\x1b[31msion\x07\x08'\n\tAvailable styles: Windows, Fusion") << QByteArrayList{"The style could not be found: 'Fu\\x1B[31msion\\x07\\x08'", "        Available styles: Windows, Fusion"};
        // Columns count letters, not bytes: "жж" is four bytes but two columns, so six spaces
        // follow it, not four.
        QTest::newRow("a tab to the next column of eight") << QByteArray("ab\tc\tжж\td") << QByteArrayList{"ab      c       жж      d"};
        QTest::newRow("a newline at the end, no empty line") << QByteArray("a warning\n") << QByteArrayList{"a warning"};
        QTest::newRow("an empty line between kept") << QByteArray("a\n\nb") << QByteArrayList{"a", "", "b"};
        QTest::newRow("a carriage return escaped") << QByteArray("a\r\nb") << QByteArrayList{"a\\x0D", "b"};
        QTest::newRow("each line cut on its own") << long1 + "\n" + long2 << QByteArrayList{QByteArray(997, 'a') + "...", QByteArray(997, 'b') + "..."};
        // Tabs are widened before the cut: 2000 of them make 16000 spaces, of which 997 stay.
        QTest::newRow("tabs past the longest line cut") << QByteArray(2000, '\t') << QByteArrayList{QByteArray(997, ' ') + "..."};
        // clang-format on
    }
    void qtsLinesAreLinesOfTheirOwn() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, written);
        QByteArrayList out;
        for (const std::string& line : tk::detail::qtLines(text.toStdString()))
            out << QByteArray::fromStdString(tk::detail::writtenLine(line));
        // Comparing whole lists also catches a line too many or too few.
        QCOMPARE(out, written);
    }
};

QTEST_MAIN(StderrTest)
#include "StderrTest.moc"
