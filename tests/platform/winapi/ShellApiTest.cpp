/*
 * Runs the shell file operations on real files in temporary folders, and the open and temp path
 * calls beside them. Write lays out a tree, Copy and Delete fill in an operation and return its
 * code, and Read shows what is on disk afterwards. A code of 0 means success.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "ShellApiUnit.h"
#include "UrlRecorder.h"

namespace {
void Write(const QString& path, const QByteArray& data) {
    // Creates the parent folders first, since opening a file for writing does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    // The marker text keeps a missing file distinct from an empty one, so a comparison fails with
    // a telling value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int Copy(const QStringList& from, const QString& to) {
    TSHFileOpStruct op;
    op.wFunc = FO_COPY;
    op.pFrom = from;
    op.pTo = to;
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;
    return SHFileOperation(op);
}

int Delete(const QStringList& from) {
    TSHFileOpStruct op;
    op.wFunc = FO_DELETE;
    op.pFrom = from;
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT;
    return SHFileOperation(op);
}
}  // namespace

TEST(SHFileOperation, CopiesFoldersRecursivelyAndReplacesFiles) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    Write(root + "/Data/a.db", "A");
    Write(root + "/Data/Sub/b.txt", "B");
    Write(root + "/Copy/a.db", "old");

    // A folder copied to a new name becomes that folder.
    EXPECT_EQ(Copy({root + "/Data"}, root + "/New/DataBak"), 0);
    EXPECT_EQ(Read(root + "/New/DataBak/Sub/b.txt"), "B");

    // A wildcard copies the matches into the destination folder, replacing what is there.
    EXPECT_EQ(Copy({root + "/Data/*.*"}, root + "/Copy"), 0);
    EXPECT_EQ(Read(root + "/Copy/a.db"), "A");
    EXPECT_EQ(Read(root + "/Copy/Sub/b.txt"), "B");

    // An existing destination folder receives the source by its name.
    EXPECT_EQ(Copy({root + "/Data/a.db"}, root + "/Copy/Sub"), 0);
    EXPECT_EQ(Read(root + "/Copy/Sub/a.db"), "A");
}

TEST(SHFileOperation, ReportsFailures) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    Write(root + "/Data/a.db", "A");
    EXPECT_EQ(Copy({root + "/Nothing"}, root + "/X"), SHERR_NO_SOURCE);
    EXPECT_EQ(Copy({root + "/Data/*.xyz"}, root + "/X"), SHERR_NO_SOURCE);
    // A folder cannot be copied into itself, as the copy would become part of its own source. The
    // refusal comes before Inner is created.
    EXPECT_EQ(Copy({root + "/Data"}, root + "/Data/Inner"), SHERR_BAD_PATH);
    EXPECT_FALSE(QFileInfo::exists(root + "/Data/Inner"));
    EXPECT_EQ(Delete({root + "/Nothing"}), SHERR_NO_SOURCE);
    EXPECT_EQ(Delete({QString()}), SHERR_BAD_PATH);
    EXPECT_EQ(Delete({"/"}), SHERR_BAD_PATH);

    // Relative paths are refused, whatever the working folder holds.
    const QString previous = QDir::currentPath();
    // Makes the names below match real files, so that a refusal comes from the path being relative
    // and not from a missing source.
    ASSERT_TRUE(QDir::setCurrent(root + "/Data"));
    for (const char* relative : {"*.*", "a.db", "./a.db", "\\*.*", "../Data"}) {
        EXPECT_EQ(Delete({relative}), SHERR_BAD_PATH) << relative;
        // One relative path refuses the whole list: the absolute a.db in front of it must survive,
        // which the last line confirms.
        EXPECT_EQ(Delete({root + "/Data/a.db", relative}), SHERR_BAD_PATH) << "with an absolute one first";
    }
    // The working folder belongs to the whole process, so later tests would inherit the change.
    QDir::setCurrent(previous);
    EXPECT_EQ(Read(root + "/Data/a.db"), "A");
}

TEST(SHFileOperation, DeletesFilesAndWholeFolders) {
    QTemporaryDir tmp;
    const QString root = tmp.path();
    Write(root + "/DataFile/x/y.jpg", "Y");
    Write(root + "/keep.txt", "K");
    Write(root + "/w1.tmp", "1");
    Write(root + "/w2.tmp", "2");
    EXPECT_EQ(Delete({root + "/DataFile"}), 0);
    EXPECT_FALSE(QFileInfo::exists(root + "/DataFile"));
    // A backslash before the pattern is accepted as a separator when the path is absolute. Both
    // .tmp files go and keep.txt stays.
    EXPECT_EQ(Delete({root + "\\*.tmp"}), 0);
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{"keep.txt"});
}

TEST(ShellExecute, OpensThroughTheDesktopOrReportsFailure) {
    {
        UrlRecorder handler("zzt");
        // As in Windows, a result above 32 means success and anything up to 32 is a failure.
        EXPECT_GT(ShellExecute("open", "zzt://example/page"), 32);
        EXPECT_EQ(handler.Opened, QList<QUrl>{QUrl("zzt://example/page")});
    }
    EXPECT_LE(ShellExecute("open", ""), 32);
    EXPECT_LE(ShellExecute("print", "zzt://example/page"), 32);
}

TEST(GetTempPath, EndsInSeparator) {
    EXPECT_TRUE(GetTempPath().endsWith('/'));
    EXPECT_TRUE(QFileInfo(GetTempPath()).isDir());
}
