// The program's folder as the file system has it, and its name in a message a player can read.
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>

#include "toolkit/Host.h"
#include "toolkit/Paths.h"

namespace fs = std::filesystem;

// Checks two helpers: one finds the folder a symbolic link's target lies in, the other turns
// arbitrary path bytes into text fit for a message. Most checks are tables: Qt Test runs a slot
// once for each row its `_data` partner adds, and the rows carry raw bytes as std::string, which
// is declared a metatype here to serve as a column. The folder checks share one temporary
// directory for the life of the test object, so each link made there needs a name of its own.
Q_DECLARE_METATYPE(std::string)

class ProgramFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The folder of the program a link points to, in the link target's own bytes.
    void folderOfTheLinksTarget_data() {
        QTest::addColumn<std::string>("folder");
        QTest::newRow("plain") << std::string("game");
        QTest::newRow("not valid UTF-8") << std::string("caf\xe9");
        QTest::newRow("Cyrillic with spaces") << std::string("моя игра");
    }
    void folderOfTheLinksTarget() {
        QFETCH(std::string, folder);
        const std::string root = dir_.path().toStdString();
        // Only the folder is created, not the program, so the link dangles and the lookup has to
        // work without the target existing.
        const std::string program = root + "/" + folder + "/Mimzel10";
        fs::create_directories(root + "/" + folder);
        // The tag's first character is promoted to int, so "plain" gives link-112. Two rows
        // starting with the same letter would collide, and create_symlink would throw on the
        // second.
        const std::string link = root + "/link-" + std::to_string(QTest::currentDataTag()[0]);
        fs::create_symlink(program, link);
        QCOMPARE(tk::programFolderOf(link), root + "/" + folder);
    }

    void programAtTheRoot() {
        const std::string link = dir_.path().toStdString() + "/at-root";
        // Cutting the last component off "/Mimzel10" leaves nothing before the slash, yet the
        // answer has to be "/" and not an empty string.
        fs::create_symlink("/Mimzel10", link);
        QCOMPARE(tk::programFolderOf(link), std::string("/"));
    }

    // Never the working folder in its place: a failure of its own.
    void noProgramFolderIsAFailure() {
        const std::string link = dir_.path().toStdString() + "/no-such-link";
        try {
            const std::string folder = tk::programFolderOf(link);
            QFAIL(("a folder was made up: " + folder).c_str());
        } catch (const tk::Failure& failure) {
            QVERIFY2(std::string(failure.what()).starts_with("Cannot find the folder that holds the program"),
                     failure.what());
        }
    }

    void readablePath_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::string>("readable");
        QTest::newRow("ASCII") << std::string("/tmp/game/L1.bmp") << std::string("/tmp/game/L1.bmp");
        QTest::newRow("UTF-8 kept") << std::string("/tmp/моя игра/L1.bmp") << std::string("/tmp/моя игра/L1.bmp");
        // E9 would open a three-byte character, but a slash follows it, so that byte alone is
        // escaped and the slash survives.
        QTest::newRow("Latin-1 byte") << std::string("/tmp/caf\xe9/L1.bmp") << std::string("/tmp/caf\\xE9/L1.bmp");
        QTest::newRow("a UTF-8 character cut short") << std::string("/a\xd0") << std::string("/a\\xD0");
        // C0 AF would decode to 2F, a slash, in more bytes than it needs; both bytes are escaped.
        QTest::newRow("overlong slash") << std::string("\xc0\xaf") << std::string("\\xC0\\xAF");
        QTest::newRow("surrogate") << std::string("\xed\xa0\x80") << std::string("\\xED\\xA0\\x80");
        QTest::newRow("four bytes kept") << std::string("\xf0\x9f\x90\xb1") << std::string("\xf0\x9f\x90\xb1");
        // These bytes would decode to 0x110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << std::string("\xf4\x90\x80\x80") << std::string("\\xF4\\x90\\x80\\x80");
        // A message stays one line that does nothing to the terminal and reads in its order.
        QTest::newRow("newline") << std::string("/tmp/two\nlines") << std::string("/tmp/two\\x0Alines");
        QTest::newRow("tab and carriage return") << std::string("a\tb\rc") << std::string("a\\x09b\\x0Dc");
        QTest::newRow("terminal escape") << std::string("\x1b]0;title\x07\x1b[31m")
                                         << std::string("\\x1B]0;title\\x07\\x1B[31m");
        QTest::newRow("delete") << std::string("a\x7f") << std::string("a\\x7F");
        QTest::newRow("C1 control, valid UTF-8") << std::string("a\xc2\x9b") << std::string("a\\xC2\\x9B");
        // U+00A0 is the first code point after the C1 controls (80 to 9F), so this row pins the
        // upper end of that range.
        QTest::newRow("no-break space kept") << std::string("a\xc2\xa0") << std::string("a\xc2\xa0");
        QTest::newRow("line separator") << std::string("a\xe2\x80\xa8") << std::string("a\\xE2\\x80\\xA8");
        // The literal is split because a hex escape takes every hex digit after it: the "b" would
        // join \xae.
        QTest::newRow("right-to-left override") << std::string("a\xe2\x80\xae"
                                                               "b")
                                                << std::string("a\\xE2\\x80\\xAEb");
        QTest::newRow("first isolate") << std::string("\xe2\x81\xa8") << std::string("\\xE2\\x81\\xA8");
        // Doubling keeps a name that really contains \x41 distinct from an escaped byte.
        QTest::newRow("backslash doubled") << std::string("/tmp/a\\x41") << std::string("/tmp/a\\\\x41");
    }
    void readablePath() {
        QFETCH(std::string, bytes);
        QFETCH(std::string, readable);
        QCOMPARE(tk::readablePath(bytes), readable);
    }

    // A message shows only the start of a long argument: the cut never splits a character or an
    // escape, whose half would read as something else.
    void readablePathCut_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::string>("readable");
        QTest::addColumn<bool>("cut");
        QTest::newRow("at the limit") << std::string("abcd") << std::string("abcd") << false;
        QTest::newRow("past it") << std::string("abcde") << std::string("abcd...") << true;
        // The limit of 4 counts bytes: "aб" takes 3 and "в" would make 5. The dots come on top of
        // the limit.
        QTest::newRow("a character whole") << std::string("aбв") << std::string("aб...") << true;
        // What counts is the text shown, not the input: three bytes come in, but \xE9 is four
        // characters long and would make 6.
        QTest::newRow("an escape whole") << std::string("ab\xe9") << std::string("ab...") << true;
        QTest::newRow("a backslash whole") << std::string("abc\\") << std::string("abc...") << true;
    }
    void readablePathCut() {
        QFETCH(std::string, bytes);
        QFETCH(std::string, readable);
        QFETCH(bool, cut);
        // Starts as the opposite of the expected answer, so a call that never writes the flag
        // fails.
        bool wasCut = !cut;
        QCOMPARE(tk::readablePath(bytes, 4, &wasCut), readable);
        QCOMPARE(wasCut, cut);
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
