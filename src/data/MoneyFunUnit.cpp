#include "MoneyFunUnit.h"

double MoneyTextToFloat(const QString& Text) {
    QString t = Text;
    const int yuan = t.indexOf(QChar(0xFFE5));
    if (yuan >= 0)
        t = t.mid(yuan + 1);
    t = t.trimmed();
    while (t.contains(QLatin1Char(','))) {
        t.remove(t.indexOf(QLatin1Char(',')), 1);
        t = t.trimmed();
    }
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

double ParseMoneyValue(const QString& Text) {
    return MoneyTextToFloat(Text);
}
