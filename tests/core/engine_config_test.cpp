/*
 * Tests fb::prepareSharedEngineConfig, which copies an engine settings folder into a cache folder
 * and rewrites firebird.conf so ServerMode is Classic. The fixture builds the source folder in a
 * temporary directory. Each test then checks one behaviour: the copied content, that repeated
 * calls reuse a single cache entry, and that changed sources produce a new entry. The remaining
 * tests check that a missing intl module gives an empty path with nothing cached, and that
 * concurrent callers agree on one folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <vector>

#include "core/fb/engine_config.h"

namespace {

// A stand-in for the client's folder, with settings the private copy must keep.
class EngineConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(root).mkpath("intl"));
        // The commented-out ServerMode line must survive the rewrite while the active one is
        // removed, which the first test checks.
        write("firebird.conf", "#ServerMode = Super\nServerMode = Super\nUdfAccess = None\n");
        write("databases.conf", "security.db = $(dir_secDb)/security3.fdb\n");
        write("plugins.conf", "Plugin = UDR {}\n");
        write("intl/libfbintl.so", "module");
    }

    void write(const QString& name, const QByteArray& text) {
        QFile file(QDir(root).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        // Returns an empty array when the file cannot be opened, so a missing copy shows up as a
        // content mismatch.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList cacheEntries() const {
        return QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    // root and cache are built from dir, which is declared first and so already exists when they
    // are initialized.
    QString root = dir.filePath("system");
    QString cache = dir.filePath("cache");
};

TEST_F(EngineConfigTest, CopiesTheSystemSettingsWithTheClassicServerMode) {
    const QString folder = fb::prepareSharedEngineConfig(root, cache);
    ASSERT_FALSE(folder.isEmpty());
    // The active ServerMode line is dropped from its place and Classic is appended after a blank
    // line and a comment, while the commented-out line stays.
    EXPECT_EQ(read(folder + "/firebird.conf"),
              "#ServerMode = Super\nUdfAccess = None\n"
              "\n# Several programs on one machine share a database file.\n"
              "ServerMode = Classic\n");
    for (const QString name : {"databases.conf", "plugins.conf", "intl/libfbintl.so"}) {
        EXPECT_EQ(read(QDir(folder).filePath(name)), read(QDir(root).filePath(name)))
            << name.toStdString();
    }
    // A second call with unchanged sources returns the same folder and leaves exactly one entry in
    // the cache.
    EXPECT_EQ(fb::prepareSharedEngineConfig(root, cache), folder);
    EXPECT_EQ(cacheEntries(), QStringList{QFileInfo(folder).fileName()});
}

TEST_F(EngineConfigTest, ChangedSystemFilesGetAFreshCopy) {
    const QString before = fb::prepareSharedEngineConfig(root, cache);
    write("firebird.conf", "UdfAccess = None\nDefaultDbCachePages = 4K\n");
    const QString after = fb::prepareSharedEngineConfig(root, cache);
    ASSERT_FALSE(after.isEmpty());
    // Editing firebird.conf must lead to a different folder rather than reuse of the old copy.
    EXPECT_NE(after, before);
    EXPECT_TRUE(read(after + "/firebird.conf").startsWith("UdfAccess = None\nDefaultDbCachePages"));
}

TEST_F(EngineConfigTest, WithoutTheCharacterSetModuleNoFolderIsMade) {
    ASSERT_TRUE(QFile::remove(QDir(root).filePath("intl/libfbintl.so")));
    EXPECT_TRUE(fb::prepareSharedEngineConfig(root, cache).isEmpty());
    // The failure leaves no partial folder behind in the cache.
    EXPECT_TRUE(cacheEntries().isEmpty());
}

TEST_F(EngineConfigTest, SimultaneousPreparationsAgreeOnOneCompleteFolder) {
    std::vector<std::future<QString>> runs;
    // Eight threads race to prepare the same folder; all must return one path, one cache entry may
    // remain, and its firebird.conf must be complete down to the Classic line.
    for (int i = 0; i < 8; ++i) {
        runs.push_back(std::async(std::launch::async,
                                  [this] { return fb::prepareSharedEngineConfig(root, cache); }));
    }
    const QString folder = runs.front().get();
    ASSERT_FALSE(folder.isEmpty());
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].get(), folder);
    }
    EXPECT_EQ(cacheEntries(), QStringList{QFileInfo(folder).fileName()});
    EXPECT_TRUE(read(folder + "/firebird.conf").endsWith("ServerMode = Classic\n"));
}

}  // namespace
