#include "RegistrySettingsUnit.h"

#include "GeneralFunUnit.h"
#include "KVFunUnit.h"
#include "RegistryUnit.h"

namespace {
const QString LineBreak = QStringLiteral("\n\r");

bool OpenSettingsKey(TRegistry& reg) {
    reg.RootKey = TRootKey::HKEY_LOCAL_MACHINE;
    return reg.OpenKey(SettingsRegistryKey, true);
}

bool IsIntegerText(const QString& text) {
    bool ok = false;
    text.toInt(&ok, 10);
    return ok && !text.isEmpty() && !text.back().isSpace();
}

QString WithOneSeparator(QString folder) {
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// FilePath without its last part: cut at the last separator, the separator too.
QString WithoutLastPart(const QString& path) {
    const int last = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return last < 0 ? path : path.left(last);
}

const QString NoNewFolder = QStringLiteral("没有指定新的保存数据备份文件的路径") + LineBreak + QStringLiteral("不能备份数据");
const QString ReadError = QStringLiteral("数据备份保存位置读取错误");
}  // namespace

void WriteSettingString(const QString& ValueName, const QString& Value) {
    TRegistry reg;
    if (OpenSettingsKey(reg))
        reg.WriteString(ValueName, Value);
    else
        ShowWarning(QStringLiteral("注册表打开错误"));
}

void ReadSettingString(const QString& ValueName, QString& Value) {
    Value.clear();
    TRegistry reg;
    if (OpenSettingsKey(reg))
        Value = reg.ReadString(ValueName);
    else
        ShowWarning(QStringLiteral("注册表打开错误"));
}

void ReadSettingIntText(const QString& ValueName, QString& Value) {
    QString text;
    ReadSettingString(ValueName, text);
    Value = IsIntegerText(text) ? text : QString();
}

void GetBackupFolderWith(const QString& ValueName, bool Confirm, QString& Folder, const TFolderChooser& Choose) {
    Folder.clear();
    TRegistry reg;
    if (!OpenSettingsKey(reg)) {
        ShowWarning(ReadError);
        return;
    }
    QString s = reg.ReadString(ValueName);
    bool choose = false;
    if (Confirm) {
        if (!s.isEmpty() && !AskYesNo(QStringLiteral("是否备份文件保存到:") + QLatin1Char('\r') + s))
            s.clear();
        choose = s.isEmpty();
    } else if (s.isEmpty()) {
        ShowWarning(QStringLiteral("必须选择数据备份保存位置"));
        choose = true;
    }
    if (choose) {
        QString chosen;
        if (Choose && Choose(chosen) && !chosen.isEmpty()) {
            s = chosen;
            reg.WriteString(ValueName, s);
        }
    }
    Folder = s;
}

void CheckBackupFolderWith(const QString& ValueName, const QString& FilePath, bool AllowChoose, QString& Folder,
                           const TFolderChooser& Choose) {
    Folder.clear();
    const QString f = WithoutLastPart(FilePath);
    if (IsDirectory(f)) {
        Folder = f + QLatin1Char('/');
        return;
    }
    const QString where = QStringLiteral("指定保存数据备份文件的路径是:") + f + LineBreak;
    if (!AllowChoose) {
        ShowWarning(where + QStringLiteral("此路径不存在,不能保存数据备份文件"));
        return;
    }
    if (!AskYesNo(where + QStringLiteral("此路径不存在,是否选择新的保存数据备份文件的路径"))) {
        ShowWarning(NoNewFolder);
        return;
    }
    QString chosen;
    if (!Choose || !Choose(chosen) || chosen.isEmpty()) {
        ShowWarning(NoNewFolder);
        return;
    }
    TRegistry reg;
    if (!OpenSettingsKey(reg)) {
        ShowWarning(ReadError);
        return;
    }
    reg.WriteString(ValueName, chosen);
    reg.CloseKey();
    if (IsDirectory(chosen))
        Folder = WithOneSeparator(chosen);
    else
        ShowWarning(QStringLiteral("选择的保存数据备份文件的路径是:") + chosen + LineBreak +
                    QStringLiteral("此路径不存在,不能保存数据备份文件"));
}
