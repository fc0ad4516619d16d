// The program's folder as the file system has it, and its name in a message a player can read.
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <string>

#include "toolkit/Host.h"
#include "toolkit/QtHost.h"

namespace fs = std::filesystem;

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
        const std::string program = root + "/" + folder + "/Mimzel10";
        fs::create_directories(root + "/" + folder);
        const std::string link = root + "/link-" + std::to_string(QTest::currentDataTag()[0]);
        fs::create_symlink(program, link);
        QCOMPARE(tk::programFolderOf(link), root + "/" + folder);
    }

    void programAtTheRoot() {
        const std::string link = dir_.path().toStdString() + "/at-root";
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
        QTest::newRow("Latin-1 byte") << std::string("/tmp/caf\xe9/L1.bmp") << std::string("/tmp/caf\\xE9/L1.bmp");
        QTest::newRow("a UTF-8 character cut short") << std::string("/a\xd0") << std::string("/a\\xD0");
        QTest::newRow("overlong slash") << std::string("\xc0\xaf") << std::string("\\xC0\\xAF");
        QTest::newRow("surrogate") << std::string("\xed\xa0\x80") << std::string("\\xED\\xA0\\x80");
        QTest::newRow("four bytes kept") << std::string("\xf0\x9f\x90\xb1") << std::string("\xf0\x9f\x90\xb1");
        QTest::newRow("beyond U+10FFFF") << std::string("\xf4\x90\x80\x80") << std::string("\\xF4\\x90\\x80\\x80");
    }
    void readablePath() {
        QFETCH(std::string, bytes);
        QFETCH(std::string, readable);
        QCOMPARE(tk::readablePath(bytes), readable);
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
