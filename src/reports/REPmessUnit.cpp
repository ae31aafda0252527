/*
 * Lays out a small message window whose title bar has no close, system-menu or minimize and
 * maximize buttons. Label1 stands between "第" and "页" and holds its own name until another text is
 * set.
 */
#include "REPmessUnit.h"

#include "DialogControlsUnit.h"

TREPmessform::TREPmessform(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "REPmessform", QStringLiteral("提示"), 200, 80);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("正在处理："), 16, 16);
    Label3 = AddDialogLabel(this, "Label3", QStringLiteral("第"), 40, 44);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("Label1"), 64, 44);
    Label4 = AddDialogLabel(this, "Label4", QStringLiteral("页"), 130, 44);
}
