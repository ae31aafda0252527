/*
 * Appends to one growing byte array, with builder methods that return the object, so a test can
 * write a whole archive as one chained expression. Larger pieces are made from the integer and raw
 * ones. The free functions put such bytes on disk and read files back whole.
 */
#pragma once
// Builds archive bytes by hand for the archive tests: little-endian integers, texts with their
// length, zlib blocks, and files with a fixed modification time.

#include <zlib.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QtEndian>

struct ArchiveBytes {
    QByteArray Data;

    ArchiveBytes& Int(qint32 v) {
        char raw[4];
        qToLittleEndian<qint32>(v, raw);
        Data.append(raw, 4);
        return *this;
    }
    ArchiveBytes& Raw(const QByteArray& bytes) {
        Data += bytes;
        return *this;
    }
    ArchiveBytes& Text(const QByteArray& text) { return Int(static_cast<qint32>(text.size())).Raw(text); }
    ArchiveBytes& Header(qint32 total, qint32 count, const QByteArray& title = {}) {
        return Text(title).Int(total).Int(count);
    }
    // The explicit length 4 keeps the closing zero byte, at which a plain literal would end.
    ArchiveBytes& Magic() { return Raw(QByteArray("EC2\0", 4)); }
    // A block as a zlib stream of level 1 (the archive's default).
    ArchiveBytes& ZlibBlock(const QByteArray& plain) { return Text(Deflated(plain)); }
    // A negative length marks a block stored uncompressed: "abc" gives -3 and then its three
    // bytes.
    ArchiveBytes& RawBlock(const QByteArray& plain) { return Int(-static_cast<qint32>(plain.size())).Raw(plain); }
    // One entry whose data fits one zlib block.
    ArchiveBytes& Entry(const QByteArray& name, qint32 dosTime, const QByteArray& plain) {
        Text(name).Int(dosTime).Magic();
        if (!plain.isEmpty())
            ZlibBlock(plain);
        return Int(0);
    }

    static QByteArray Deflated(const QByteArray& plain, int level = 1) {
        // Goes in as the room available and comes back as the bytes used, hence the resize
        // afterwards.
        uLongf size = compressBound(static_cast<uLong>(plain.size()));
        QByteArray out(static_cast<qsizetype>(size), '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
                  static_cast<uLong>(plain.size()), level);
        out.resize(static_cast<qsizetype>(size));
        return out;
    }
};

inline void WriteFileAt(const QString& path, const QByteArray& data, const QDateTime& modified) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
    // Buffered data written after the time is set would move the modification time again.
    f.flush();
    f.setFileTime(modified, QFileDevice::FileModificationTime);
    f.close();
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so callers can compare contents without
    // checking existence first.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}
