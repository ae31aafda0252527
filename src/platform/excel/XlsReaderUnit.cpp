// libgsf's headers go first: Qt's keyword macros would clash with glib's names.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include "XlsReaderUnit.h"

#include <QFile>
#include <iterator>
#include <memory>
#include <mutex>

#include "BiffReaderUnit.h"

namespace {
// Larger than any workbook the import reads; a larger file or stream is refused unread.
constexpr qint64 MaxFileBytes = qint64(512) << 20;

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

struct TUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using TGsfRef = std::unique_ptr<T, TUnref>;

void Discard(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// While it lives, libgsf's warnings about a damaged file are dropped.
class TQuietLog {
public:
    TQuietLog() {
        for (size_t i = 0; i < std::size(Domains); ++i)
            FHandlers[i] = g_log_set_handler(Domains[i], Levels, Discard, nullptr);
    }
    ~TQuietLog() {
        for (size_t i = 0; i < std::size(Domains); ++i)
            g_log_remove_handler(Domains[i], FHandlers[i]);
    }
    TQuietLog(const TQuietLog&) = delete;
    TQuietLog& operator=(const TQuietLog&) = delete;

private:
    static constexpr const char* Domains[] = {nullptr, "libgsf", "libgsf:msole"};
    static constexpr GLogLevelFlags Levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
    guint FHandlers[std::size(Domains)] = {};
};

// The bytes of the workbook stream ("Workbook", or "Book" in older files) of a compound file.
QByteArray WorkbookStream(const QByteArray& file) {
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
    // A damaged container is reported by the error raised, not on the console.
    const TQuietLog quiet;
    TGsfRef<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), FALSE));
    if (!input)
        Fail(QStringLiteral("文件打不开"));
    GError* error = nullptr;
    TGsfRef<GsfInfile> container(gsf_infile_msole_new(input.get(), &error));
    if (error)
        g_error_free(error);
    if (!container)
        Fail(QStringLiteral("不是Excel工作簿"));
    TGsfRef<GsfInput> stream(gsf_infile_child_by_name(container.get(), "Workbook"));
    if (!stream)
        stream.reset(gsf_infile_child_by_name(container.get(), "Book"));
    if (!stream)
        Fail(QStringLiteral("没有工作簿"));
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || size > MaxFileBytes)
        Fail(QStringLiteral("文件太大"));
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size > 0 && !gsf_input_read(stream.get(), static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data())))
        Fail(QStringLiteral("文件不完整"));
    return bytes;
}
}  // namespace

TSheetTable ReadXlsSheet(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("文件打不开"));
    if (file.size() > MaxFileBytes)
        Fail(QStringLiteral("文件太大"));
    return ReadXlsBytes(file.readAll());
}

TSheetTable ReadXlsBytes(const QByteArray& Bytes) { return ReadBiffWorkbook(WorkbookStream(Bytes)); }
