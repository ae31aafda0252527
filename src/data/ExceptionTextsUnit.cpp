#include "ExceptionTextsUnit.h"

#include "DBErrorsUnit.h"
#include "KVFunUnit.h"
#include "SysUtilsUnit.h"

namespace {
bool Shown = false;

const QChar DateSeparator = QLatin1Char('-');

struct MappedError {
    int Code;
    const char* Text;
};

const MappedError MappedErrors[] = {
    {EngineCode::DetailRecordsExist, "其它的数据库表中存在对该纪录的引用,纪录不能删除"},
    {EngineCode::CannotOpen, "数据库打开过程发生错误"},
    {EngineCode::KeyViolation, "数据库主键重复"},
    {EngineCode::RecordChanged, "数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"},
    {EngineCode::RecordTooBig, "数据太大,不能保存数据"},
    {EngineCode::TableOpen, "有未关闭的数据表"},
};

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

void MapEngineError(const EDBEngineError& E, int Index) {
    Shown = true;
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
