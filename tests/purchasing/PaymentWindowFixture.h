#pragma once
// The payment windows' common ground over PaymentFixture: the rights, report and grid layout
// tables, user U01 (no administrator) with the payment list's rights, a program home with its data
// folder, recorded choices and errors, and the answers both windows' tests give its dialogs.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ModalDriver.h"
#include "PaymentFixture.h"
#include "QueuedChoices.h"
#include "ReportsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SelectFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SetStockPayMoneyFieldFormUnit.h"
#include "VclTestSupport.h"

class PaymentWindowFixture : public PaymentFixture {
protected:
    void SetUp() override {
        RegisterRightsSchema();
        RegisterReportsSchema();
        RegisterGridLayoutSchema();
        PaymentFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        CurrentUserIsAdmin = false;
        ASSERT_TRUE(Home.isValid());
        ProgramDirectory = Home.path();
        QDir().mkpath(Home.filePath("DataFile"));
        Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购付款单据管理"),
              {"ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT", "BROWSE_RIGHT"});
    }

    // The find dialog's answer: the payment numbered 2024000002.
    static void FindNumber2(TKVFindForm* f) {
        const auto choose = [](TKVComboBox* combo, const QString& text) {
            const int index = combo->findText(text);
            ASSERT_GE(index, 0) << text.toStdString();
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        choose(f->ComboBox1, "付款编号");
        choose(f->ComboBox2, "等于");
        f->TextEdit->SetText("2024000002");
        f->DownButton->Click();
        f->SureButton->Click();
    }
    // The status chooser's answer.
    static void Choose(const char* status) {
        OnNextModal<TSetStatusForm>([status](TSetStatusForm* s) {
            s->KVComboBox1->SetText(QString::fromUtf8(status));
            s->Button_ok->Click();
        });
    }
    // The designer's answer: slot 5 takes a field captioned Caption, then it closes; Look sees it first.
    static void DesignSlot5(const char* Caption, std::function<void(TSetStockPayMoneyFieldForm*)> Look = {}) {
        OnNextModal<TSetStockPayMoneyFieldForm>([Caption, Look](TSetStockPayMoneyFieldForm* d) {
            if (Look)
                Look(d);
            OnNextModal<TSelectFieldForm>([Caption](TSelectFieldForm* s) {
                s->KVEdit1->SetText(QString::fromUtf8(Caption));
                s->Button_ok->Click();
            });
            d->SlotButton(5)->Click();
            d->Button_Close->Click();
        });
    }
    // A saved column in each payment grid's layout table, and their rows counted.
    static void SaveBothGridLayouts() {
        for (const char* table : {"SYS_STOCK_PAY_MONEY_TABLE", "SYS_SELECT_STOCK_MONEY_TABLE"})
            Exec(QStringLiteral("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U9', 'F', 'G', 'X')")
                     .arg(QLatin1String(table)));
    }
    static int BothGridLayoutRows() {
        return Count("SELECT COUNT(*) FROM SYS_STOCK_PAY_MONEY_TABLE") +
               Count("SELECT COUNT(*) FROM SYS_SELECT_STOCK_MONEY_TABLE");
    }
    // The background and text colours Paint gives a cell drawn plain or selected.
    static std::pair<TColor, TColor> CellColours(bool selected, const std::function<void(TCanvas*)>& Paint) {
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter painter(&image);
        TCanvas canvas(painter, QFont());
        canvas.Brush->Color = selected ? clHighlight : clWindow;
        canvas.Font->Color = selected ? clHighlightText : clWindowText;
        Paint(&canvas);
        return {canvas.Brush->Color, canvas.Font->Color};
    }

    QTemporaryDir Home;
    TQueuedChoices Choices;
    TExceptionRecorder Errors;
};
