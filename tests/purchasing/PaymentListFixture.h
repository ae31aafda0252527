/*
 * Opens the payment list as a registered window and gives tests short ways to use it: choose a
 * region, read the listed ids, press toolbar buttons and ask for cell colours. Open has to come
 * first, since the other helpers work on the form it stores. Each call of Open replaces the
 * previous window, and TearDown removes the last one and fails the test if error messages were
 * collected.
 */
#pragma once
// The payment list window over the payments of PaymentFixture, opened from its registered key
// with its opening find answered, for user U01 with the list's rights.

#include <QPointer>

#include "KVChildUnit.h"
#include "PaymentWindowFixture.h"
#include "PurchasingWindowsUnit.h"
#include "StockPayMoneyFormUnit.h"
#include "TreeNodes.h"
#include "WindowFactoryUnit.h"

class PaymentList : public PaymentWindowFixture {
protected:
    void SetUp() override {
        PaymentWindowFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before going on.
        if (HasFatalFailure())
            return;
        CurrentCompanyName = QStringLiteral("青岚公司");
        MainClientWidth = 1000;
        MainClientHeight = 700;
        RegisterPurchasingWindows();
    }
    void TearDown() override {
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        // Deleted before the base TearDown; the QPointer is null if the window is already gone,
        // and deleting null does nothing.
        delete Form.data();
        PaymentWindowFixture::TearDown();
    }
    static void AllData(TKVFindForm* f) { f->AllDataButton->Click(); }
    static void Cancel(TKVFindForm* f) { f->SetModalResult(mrCancel); }
    TStockPayMoneyForm* Open(std::function<void(TKVFindForm*)> Find = AllData) {
        delete Form.data();
        // The find form is modal, so its answer is queued before the window is created and shown.
        OnNextModal<TKVFindForm>(std::move(Find));
        Form = dynamic_cast<TStockPayMoneyForm*>(CreateRegisteredWindow(QStringLiteral("StockPayMoneyForm"), Main.get()));
        // Not fatal, because a function returning a value cannot use ASSERT; a caller gets null if
        // the window was not created.
        EXPECT_NE(Form.data(), nullptr);
        if (!Form)
            return nullptr;
        Form->KVChild->NotTopShow = true;
        Form->KVChild->ShowChild(ChildShowMode);
        return Form;
    }
    void Select(const QString& code) {
        // The root is taken from the tree directly, while other codes are looked up among the
        // nodes.
        TTreeNode* node = code == "G001" ? Form->KVTreeView->RootNode() : NodeOf(Form->KVTreeView, code);
        ASSERT_NE(node, nullptr) << code.toStdString();
        Form->KVTreeView->SetSelected(node);
        // Confirms that the selection reached the form, whose RegionCode has to follow the tree.
        ASSERT_EQ(Form->RegionCode, code);
    }
    // The record ids of the listed payments, in list order.
    QStringList Listed() {
        QStringList ids;
        // An inactive query gives an empty list instead of being walked.
        if (!Form->Query->GetActive())
            return ids;
        for (Form->Query->First(); !Form->Query->Eof(); Form->Query->Next())
            ids << Form->Query->FieldByName("STOCK_PAY_RECORD_ID")->AsString();
        // Listing moves the current row to the first payment, so a test that needs another row
        // calls Locate afterwards.
        Form->Query->First();
        return ids;
    }
    bool Locate(const QString& id) { return Form->Query->Locate(QStringLiteral("STOCK_PAY_RECORD_ID"), id); }
    static void Press(TControl* button) {
        try {
            if (auto* b = dynamic_cast<TToolButton*>(button))
                b->Click();
        } catch (const EAbort&) {
        }
    }
    // The background and text colours the grid's hook gives a cell of the current row.
    std::pair<TColor, TColor> CellColours(bool selected) {
        return PaymentWindowFixture::CellColours(selected, [this](TCanvas* canvas) {
            Form->DBGrid1ApplyCellAttr(Form->DBGrid1, Form->Query->FieldByName("STOCK_PAY_ID"), canvas, 0);
        });
    }

    QPointer<TStockPayMoneyForm> Form;
};
