/*
 * Tests RootCfg, which reads and writes root.cfg in a given folder: line one is a server prefix,
 * line two the database path and an optional third line a marker. Reading decodes Windows-1251,
 * accepts CRLF or bare LF and stops after three lines. It refuses an overlong location line, cuts
 * an overlong marker and throws RootCfgError on a missing file. Writing replaces the whole file in
 * Windows-1251 with CRLF, with or without the marker, and rewriteExisting throws rather than
 * create the file. The CodePage tests check the 1251 encoder and decoder on their own.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QFile>
#include <QTemporaryDir>

#include "core/codepage.h"
#include "core/root_cfg.h"

namespace {

using zel::DatabaseLocation;
using zel::RootCfg;
using zel::RootCfgError;

class RootCfgTest : public ::testing::Test {
  protected:
    // EXPECT instead of ASSERT because gtest's ASSERT macros cannot be used in a function
    // returning a value; a failed open then yields an empty array.
    QByteArray fileBytes() const {
        QFile file(cfg.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void writeBytes(const QByteArray& bytes) const {
        QFile file(cfg.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    // Built from dir, which is declared first, so the folder exists when the object is
    // constructed.
    RootCfg cfg{dir.path()};
};

TEST_F(RootCfgTest, FileLiesInTheGivenFolder) {
    EXPECT_EQ(cfg.filePath(), dir.filePath("root.cfg"));
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QString server;
    QString path;
    QString marker;
    bool hasMarker;
};

TEST_F(RootCfgTest, ReadsTheFirstThreeLines) {
    // "Базы" in Windows-1251.
    const QByteArray cyrillic("\xC1\xE0\xE7\xFB");
    // Each case gives raw file bytes and the expected server, path, marker and marker presence; a
    // blank third line counts as no marker, and a missing line reads as empty.
    const ReadCase cases[] = {
        {"local with marker", "\r\n/srv/db/zelvan.gdb\r\n1491\r\n", "", "/srv/db/zelvan.gdb",
         "1491", true},
        {"remote without marker", "server:\r\n/srv/db/zelvan.gdb\r\n",
         "server:", "/srv/db/zelvan.gdb", "", false},
        {"empty third line is no marker", "\r\n/db.gdb\r\n\r\nmore\r\n", "", "/db.gdb", "", false},
        {"any third-line text is a marker", "\r\n/db.gdb\r\nx\r\n", "", "/db.gdb", "x", true},
        {"lines after the third are ignored", "a:\r\n/p\r\n1491\r\nfour\r\nfive", "a:", "/p",
         "1491", true},
        {"single line", "host:", "host:", "", "", false},
        {"no final line end", "\r\n/db.gdb", "", "/db.gdb", "", false},
        {"code page 1251", "\r\n/data/" + cyrillic + ".gdb\r\n", "",
         QString::fromUtf8("/data/Базы.gdb"), "", false},
        {"bare line feeds", "h:\n/p.gdb\n1491\n", "h:", "/p.gdb", "1491", true},
        {"empty file", "", "", "", "", false},
    };
    for (const ReadCase& c : cases) {
        // Every case rewrites the same file, so the trace names which case failed.
        SCOPED_TRACE(c.name);
        writeBytes(c.bytes);
        const zel::RootCfgContent content = cfg.read();
        EXPECT_EQ(content.location.server, c.server);
        EXPECT_EQ(content.location.path, c.path);
        EXPECT_EQ(content.marker, c.marker);
        EXPECT_EQ(content.hasMarker(), c.hasMarker);
    }
}

TEST_F(RootCfgTest, ConnectionStringJoinsLineOneAndTwo) {
    // connectionString concatenates server and path, so an empty server gives a plain local path
    // and an empty path leaves the server prefix alone.
    EXPECT_EQ((DatabaseLocation{"", "/srv/z.gdb"}.connectionString()), "/srv/z.gdb");
    EXPECT_EQ((DatabaseLocation{"db-host:", "/srv/z.gdb"}.connectionString()),
              "db-host:/srv/z.gdb");
    EXPECT_EQ((DatabaseLocation{"host:", ""}.connectionString()), "host:");
}

TEST_F(RootCfgTest, MissingFileIsAReadError) {
    EXPECT_THROW(cfg.read(), RootCfgError);
}

// Only the three lines the programs use are read: a huge file costs no more than a small one.
TEST_F(RootCfgTest, HugeFileIsReadOnlyAsFarAsItsThreeLines) {
    {
        QFile file(cfg.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("srv:\r\n/p.gdb\r\n1491\r\n");
        // Fifty writes of one mebibyte put about 50 MB after the three useful lines.
        const QByteArray junk(1 << 20, 'x');
        for (int megabyte = 0; megabyte < 50; ++megabyte) {
            ASSERT_EQ(file.write(junk), junk.size());
        }
    }
    rusage before{};
    // Peak resident size is taken just before and just after the read, so the difference is what
    // the read added; the bound allows 8 MB.
    getrusage(RUSAGE_SELF, &before);
    const zel::RootCfgContent content = cfg.read();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(content.location.server, "srv:");
    EXPECT_EQ(content.location.path, "/p.gdb");
    EXPECT_EQ(content.marker, "1491");
    // Peak resident size in kilobytes: reading the whole file would add well over 50 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 8 * 1024);
}

TEST_F(RootCfgTest, OverlongLocationLineIsRefusedAndAnOverlongMarkerKeptCut) {
    // Boundary lengths: longest is exactly the limit, overlong is one past it.
    const QByteArray longest(RootCfg::kMaxLineLength, 'a');
    const QByteArray overlong(RootCfg::kMaxLineLength + 1, 'a');

    // The path line is a slash plus longest without its first byte, so exactly the limit and
    // accepted; the marker line is twice overlong and must come back cut to the limit.
    writeBytes("\r\n/" + longest.mid(1) + "\r\n" + overlong + overlong + "\r\n");
    const zel::RootCfgContent content = cfg.read();
    EXPECT_EQ(content.location.path.size(), RootCfg::kMaxLineLength);
    EXPECT_EQ(content.marker.size(), RootCfg::kMaxLineLength);

    // An overlong line one, an overlong line two, and an overlong line two without a line end must
    // each be refused with the Russian message naming 4096 characters.
    for (const QByteArray& bytes :
         {overlong + "\r\n/p.gdb\r\n", "\r\n" + overlong + "\r\n", "\r\n" + overlong}) {
        writeBytes(bytes);
        try {
            cfg.read();
            // Reached only if read returned normally.
            ADD_FAILURE() << "an overlong line was accepted";
        } catch (const RootCfgError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8("длиннее 4096 символов")))
                << error.message().toStdString();
        }
    }
}

TEST_F(RootCfgTest, WritersReplaceTheWholeFileInCodePage1251WithCrLf) {
    writeBytes("old-server:\r\n/old/path.gdb\r\n1491\r\nleft over\r\n");
    const DatabaseLocation location{"srv:", QString::fromUtf8("/базы/zelvan.gdb")};

    cfg.writeWithMarker(location);
    EXPECT_EQ(fileBytes(), QByteArray("srv:\r\n/\xE1\xE0\xE7\xFB/zelvan.gdb\r\n1491\r\n"));

    cfg.writeWithoutMarker(location);
    EXPECT_EQ(fileBytes(), QByteArray("srv:\r\n/\xE1\xE0\xE7\xFB/zelvan.gdb\r\n"));
}

TEST_F(RootCfgTest, ZelvanRewritesTheLinesExactlyAsRead) {
    writeBytes("srv:\r\n/p.gdb\r\n");
    // Reading the location and writing it back with the marker keeps both lines byte for byte and
    // adds the marker line.
    cfg.writeWithMarker(cfg.readLocation());
    EXPECT_EQ(fileBytes(), QByteArray("srv:\r\n/p.gdb\r\n1491\r\n"));
    EXPECT_TRUE(cfg.read().hasMarker());
}

TEST_F(RootCfgTest, ZelbaseSaveWritesTwoLinesAndDropsTheMarker) {
    writeBytes("\r\n/p.gdb\r\n1491\r\n");
    // Replaces the file with just two lines, so an existing marker is dropped.
    cfg.rewriteExisting({"", "/new.gdb"});
    EXPECT_EQ(fileBytes(), QByteArray("\r\n/new.gdb\r\n"));
    EXPECT_FALSE(cfg.read().hasMarker());
}

TEST_F(RootCfgTest, ZelbaseSaveNeverCreatesTheFile) {
    // With root.cfg absent, rewriteExisting throws and no file is left behind.
    EXPECT_THROW(cfg.rewriteExisting({"", "/new.gdb"}), RootCfgError);
    EXPECT_FALSE(QFile::exists(cfg.filePath()));
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    // All 256 byte values decode and re-encode to the same bytes, so the mapping holds across the
    // whole range.
    for (int byte = 0; byte < 256; ++byte) {
        all.append(static_cast<char>(byte));
    }
    EXPECT_EQ(zel::encodeCp1251(zel::decodeCp1251(all)), all);
}

TEST(CodePage, KnownLetters) {
    EXPECT_EQ(zel::decodeCp1251("\xC0\xFF\xA8\xB8\xB9"), QString::fromUtf8("АяЁё№"));
    EXPECT_EQ(zel::encodeCp1251(QString::fromUtf8("Zelvan Ъ€")), QByteArray("Zelvan \xDA\x88"));
    // Characters with no Windows-1251 form are written as one question mark each.
    EXPECT_EQ(zel::encodeCp1251(QString::fromUtf8("日本")), QByteArray("??"));
}

}  // namespace
