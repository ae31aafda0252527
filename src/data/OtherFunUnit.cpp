#include "OtherFunUnit.h"

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"

namespace {

const QString Zero = QStringLiteral("零");

QString Capital(QChar digit) {
    QString text;
    DigitToCapital(digit.isDigit() ? digit.digitValue() : -1, text);
    return text;
}

QString Group(const QString& digits) {
    QString text;
    GroupToCapitals(digits, text);
    return text;
}

}  // namespace

void DigitToCapital(int Digit, QString& Text) {
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    Text = Digit >= 0 && Digit <= 9 ? QString(digits.at(Digit)) : QString();
}

void GroupToCapitals(const QString& Digits, QString& Text) {
    static const QString places[] = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟")};
    Text.clear();
    const int n = static_cast<int>(Digits.size());
    if (n < 1 || n > 4) return;
    if (Digits.count(QLatin1Char('0')) == n) {
        if (n == 2 || n == 3) Text = Zero;
        return;
    }
    // Zeros before a digit are read as one 零 (leading zeros included); trailing zeros are silent.
    bool zeroPending = false;
    for (int i = 0; i < n; ++i) {
        const QChar d = Digits.at(i);
        if (d == QLatin1Char('0')) {
            zeroPending = true;
            continue;
        }
        if (zeroPending) Text += Zero;
        zeroPending = false;
        Text += Capital(d) + places[n - 1 - i];
    }
}

void IntegerToCapitals(const QString& IntText, QString& Text) {
    const int n = static_cast<int>(IntText.size());
    if (n <= 4) {
        GroupToCapitals(IntText, Text);
    } else if (n <= 8) {
        Text = Group(IntText.left(n - 4)) + QStringLiteral("万") + Group(IntText.right(4));
    } else if (n <= 12) {
        const QString middle = IntText.mid(n - 8, 4);
        const QString last = IntText.right(4);
        Text = Group(IntText.left(n - 8)) + QStringLiteral("亿") + Group(middle);
        if (middle != QLatin1String("0000"))
            Text += QStringLiteral("万");
        else if (last != QLatin1String("0000") && !last.startsWith(QLatin1Char('0')))
            Text += Zero;  // the skipped ten-thousands are read as one 零: 壹亿零伍仟
        Text += Group(last);
    } else {
        ShowWarning(QStringLiteral("所处理数据超出范围!"));
        Text.clear();
    }
}

void FractionToCapitals(const QString& Fraction, QString& Text) {
    if (Fraction.size() > 3) ShowWarning(QStringLiteral("数据出错"));
    const QChar first = Fraction.size() > 1 ? Fraction.at(1) : QLatin1Char('0');
    const QChar second = Fraction.size() > 2 ? Fraction.at(2) : QLatin1Char('0');
    const bool firstZero = first == QLatin1Char('0');
    const bool secondZero = second == QLatin1Char('0');
    if (firstZero && secondZero)
        Text.clear();
    else if (firstZero)
        Text = Zero + Capital(second) + QStringLiteral("分");
    else if (secondZero)
        Text = Capital(first) + QStringLiteral("角");
    else
        Text = Capital(first) + QStringLiteral("角") + Capital(second) + QStringLiteral("分");
}

void AmountToCapitals(const QString& AmountText, QString& Text) {
    QString amount = AmountText.isEmpty() ? QStringLiteral("0") : AmountText;
    QString sign;
    if (amount.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("负");
        amount.remove(0, 1);
    }
    // A minus behind blanks or a "￥" still makes the amount negative, never a digit of it.
    double value = MoneyTextToFloat(amount);
    if (value < 0) {
        sign = QStringLiteral("负");
        value = -value;
    }
    const QString fixed = FixedText(value, 2).trimmed();
    const int point = static_cast<int>(fixed.indexOf(QLatin1Char('.')));
    const QString integerPart = fixed.left(point);
    const QString fraction = fixed.mid(point, 3);

    QString integerText;
    IntegerToCapitals(integerPart, integerText);
    if (integerText.isEmpty() && integerPart.size() > 12) {
        Text.clear();  // out of range: the warning was shown
        return;
    }
    Text = sign + integerText;
    if (fraction != QLatin1String(".00") || integerPart != QLatin1String("0")) {
        Text += QStringLiteral("元");
        if (fraction != QLatin1String(".00")) {
            QString fractionText;
            FractionToCapitals(fraction, fractionText);
            Text += fractionText;
        }
        if (!Text.contains(QStringLiteral("分"))) Text += QStringLiteral("整");
    } else {
        Text.clear();
    }
    // No integer part: no 元 at the start or right after the sign.
    const int yuanAt = static_cast<int>(sign.size());
    if (Text.mid(yuanAt, 1) == QStringLiteral("元")) Text.remove(yuanAt, 1);
}
