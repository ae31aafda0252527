/*
 * Turns exceptions into message boxes, chosen by type in HandleAppException. An engine error first
 * goes through MapEngineError, which shows a translated sentence if it has one; ShowErrorOnce then
 * shows the technical box unless that happened. The two agree through the Shown flag, so the
 * mapping has to run first. The text functions for database files return their sentence and show
 * nothing themselves.
 */
#include "ExceptionTextsUnit.h"

#include <QDir>
#include <QFileInfo>

#include "DBErrorsUnit.h"
#include "KVFunUnit.h"
#include "SysUtilsUnit.h"

namespace {
// True after a box that makes the technical one needless. ShowErrorOnce uses it up, and
// HandleAppException clears it at the start, since ShowConvertError leaves it set with no
// ShowErrorOnce to follow.
bool Shown = false;

const QChar DateSeparator = QLatin1Char('-');

struct MappedError {
    int Code;
    const char* Text;
};

// Looked up by ErrorCode, and just for errors whose NativeError is 0. A code without an entry gets
// the general sentence and then the technical box.
const MappedError MappedErrors[] = {
    {EngineCode::DetailRecordsExist, "其它的数据库表中存在对该纪录的引用,纪录不能删除"},
    {EngineCode::CannotOpen, "数据库打开过程发生错误"},
    {EngineCode::KeyViolation, "数据库主键重复"},
    {EngineCode::RecordChanged, "数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"},
    {EngineCode::RecordTooBig, "数据太大,不能保存数据"},
    {EngineCode::TableOpen, "有未关闭的数据表"},
    {EngineCode::NulInText, "数据中含有不能保存的空字符(NUL),请删除这个字符后再保存"},
};

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString MessageOf(const std::exception& E) {
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}
}  // namespace

QString ExceptionClassName(const std::exception& E) {
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->ClassName();
    return DemangledTypeName(typeid(E));
}

void ShowErrorOnce(const QString& Text) {
    if (!Shown)
        ShowError(Text);
    Shown = false;
}

QString DatabaseFileErrorText(const EDatabaseFileError& E) {
    const QString file = Native(E.FileName());
    const QString folder = Native(QFileInfo(E.FileName()).absolutePath());
    switch (E.Reason()) {
    case EngineCode::FileMissing:
        return QStringLiteral("没有找到数据库文件“%1”。如果数据放在移动硬盘、U盘或网络盘上，请连接好后重新打开软件；"
                              "如果数据库文件已经丢失，请用最新的数据备份恢复数据。")
            .arg(file);
    case EngineCode::NotOurFile:
        return QStringLiteral("文件“%1”不是本软件的数据库文件（文件可能已经损坏，或者被其它文件替换了），软件没有改动它。"
                              "请用最新的数据备份恢复数据。")
            .arg(file);
    case EngineCode::FileDamaged:
        return QStringLiteral("数据库文件“%1”已经损坏，软件没有改动它。请运行数据表修复，或者用最新的数据备份恢复数据。")
            .arg(file);
    case EngineCode::UnknownObjects:
        return QStringLiteral("数据库文件“%1”中含有本软件不认识的触发器或视图（%2），为了保护数据，软件不能使用这个文件。"
                              "请用最新的数据备份恢复数据。")
            .arg(file, E.Detail());
    // The folder is named because SQLite also creates its journal files beside the database, so
    // write access to the database file alone does not suffice.
    case EngineCode::FileReadOnly:
        return QStringLiteral("数据文件夹“%1”或其中的数据库文件只能读取，不能写入。请检查这个文件夹和数据库文件的权限"
                              "（去掉只读属性，或者给当前用户写入的权限），然后重新打开软件。")
            .arg(folder);
    case EngineCode::FileInUse:
        return QStringLiteral("数据库文件“%1”正在被其它程序使用（可能本软件已经在运行）。请关闭使用它的程序后再打开软件。")
            .arg(file);
    case EngineCode::ClosedForMaintenance:
        return QStringLiteral("数据库正在备份、恢复或修复，暂时不能使用，请等操作完成后再试。");
    case EngineCode::AliasFileUnusable:
        return QStringLiteral("软件设置文件“%1”不能读取或写入（文件是空的、已经损坏，或者没有权限），所以找不到数据库连接参数；"
                              "数据本身没有受到影响。请检查这个文件和它所在文件夹的权限，或者用备份的设置文件替换它，"
                              "然后重新打开软件。")
            .arg(file);
    default:
        return QStringLiteral("数据库打开过程发生错误");
    }
}

QString DatabaseStartErrorText(const std::exception& E, const QString& FileName) {
    // Both values go in through one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    return QStringLiteral("数据库文件“%1”打开过程发生错误（%2）。请检查数据文件夹的权限和磁盘空间，"
                          "或者用最新的数据备份恢复数据。")
        .arg(Native(FileName), MessageOf(E));
}

void MapEngineError(const EDBEngineError& E, int Index) {
    // Set ahead of the lookup so that the early returns leave it true. The general sentence at the
    // end clears it again, which lets ShowErrorOnce add the details.
    Shown = true;
    // The file sentence describes the exception as a whole, so it stands for the first entry;
    // later indexes go through the table.
    if (auto* file = dynamic_cast<const EDatabaseFileError*>(&E); file && Index == 0) {
        ShowWarning(DatabaseFileErrorText(*file));
        return;
    }
    const TDBError& err = E.Errors(Index);
    if (err.NativeError == 0) {
        for (const MappedError& m : MappedErrors) {
            if (m.Code == err.ErrorCode) {
                ShowWarning(QString::fromUtf8(m.Text));
                return;
            }
        }
    }
    ShowWarning(QStringLiteral("数据库操作错误"));
    Shown = false;
}

// With an empty error list nothing is translated, and the box shows the class name and a bare
// "ErrorCode:".
void ShowEngineError(const EDBEngineError& E) {
    QString header = QStringLiteral("ErrorCode:");
    QString detail;
    if (E.ErrorCount() > 0) {
        const TDBError& err = E.Errors(0);
        detail = err.Message + QLatin1Char('\r');
        header = QStringLiteral("ErrorCode:") + QStringLiteral(" (%1,%2,%3,%4)")
                                                   .arg(err.ErrorCode)
                                                   .arg(err.Category)
                                                   .arg(err.SubCode)
                                                   .arg(err.NativeError);
        MapEngineError(E, 0);
    }
    ShowErrorOnce(E.ClassName() + QLatin1Char(':') + header + QLatin1Char('\t') + detail);
}

void ShowDatabaseError(const Exception& E) {
    ShowErrorOnce(E.ClassName() + QLatin1Char(':') + E.Message());
}

void ShowRangeError(const Exception& E) {
    ShowErrorOnce(E.ClassName() + QLatin1Char(':') + E.Message());
}

void ShowOtherException(const std::exception& E) {
    ShowErrorOnce(ExceptionClassName(E) + QLatin1Char(':') + MessageOf(E));
}

// Recognises two messages by their English wording and shows others unchanged, so a change of that
// wording loses the hint. The date hint asks for "YYYY-MM-DD".
void ShowConvertError(const Exception& E) {
    const QString& message = E.Message();
    QString text;
    if (message.contains(QLatin1String("is not a valid date")))
        text = QStringLiteral("请按格式YYYY%1MM%1DD 输入日期").arg(DateSeparator);
    else if (message.contains(QLatin1String("Format '%d' invalid or incompatible with argument")))
        text = QStringLiteral("指定的格式与参数类型不匹配!");
    else
        text = message;
    ShowWarning(text);
    Shown = true;
}

void HandleAppException(const std::exception& E) {
    Shown = false;
    // The first matching type wins, so a derived type has to be tested before its base. EAbort
    // ends without a box, and a type that matches no test gets its class name and message.
    if (auto* e = dynamic_cast<const EDBEngineError*>(&E))
        ShowEngineError(*e);
    else if (auto* e = dynamic_cast<const EDatabaseError*>(&E))
        ShowDatabaseError(*e);
    else if (auto* e = dynamic_cast<const EConvertError*>(&E))
        ShowConvertError(*e);
    else if (auto* e = dynamic_cast<const ERangeError*>(&E))
        ShowRangeError(*e);
    else if (dynamic_cast<const EAbort*>(&E))
        return;
    else
        ShowOtherException(E);
}
