#include "BDEUtilUnit.h"

#include "DBErrorsUnit.h"

TBDEUtil::TBDEUtil() {
    Check(TUInit(&FSession));
    FOpen = true;
}

TBDEUtil::~TBDEUtil() {
    if (FOpen)
        TUExit(FSession);
}

void TBDEUtil::Reopen() {
    FOpen = false;
    Check(TUExit(FSession));
    Check(TUInit(&FSession));
    FOpen = true;
}

void TBDEUtil::Check(int Result) const {
    if (Result == TUERR_NONE)
        return;
    const QString text = TUGetErrorText(FSession);
    throw EDatabaseError(text.isEmpty() ? QStringLiteral("Table utility error %1").arg(Result) : text);
}
