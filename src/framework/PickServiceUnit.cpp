#include "PickServiceUnit.h"

QString PickServiceMissingText(const QString& Caption) {
    return QStringLiteral("窗口\"") + Caption + QStringLiteral("\"尚未提供,暂时不能使用");
}
