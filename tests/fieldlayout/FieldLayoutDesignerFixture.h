#pragma once
// A layout designer shown on its layout table over the field-layout fixture's database, with
// readers of its slot buttons and editors and answers to its slot dialog.

#include <QStringList>
#include <functional>
#include <memory>

#include "FieldLayoutFixture.h"
#include "FieldLayoutFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "ModalDriver.h"
#include "SelectFieldFormUnit.h"
#include "VclTestSupport.h"

class FieldLayoutDesignerFixture : public FieldLayoutFixture {
protected:
    void TearDown() override {
        if (Designer)
            Designer->Free();
        Layout.reset();
        FieldLayoutFixture::TearDown();
    }
    // A designer of class TDesigner shown on its layout query, in place of the one shown before.
    template <class TDesigner>
    TFieldLayoutForm* Open() {
        if (Designer)
            Designer->Free();
        Designer = CreateForm<TDesigner>(nullptr);
        Layout = OpenSqlQuery(MainDatabaseName, Designer->Kind().LayoutSql);
        Designer->LayoutQuery = Layout.get();
        EXPECT_TRUE(ShowActive(Designer));
        return Designer;
    }
    // "n:caption" of every slot button whose caption is not "未定义"; with MarkDisabled "(off)" after
    // a disabled one.
    QString Captions(bool MarkDisabled = false) const {
        QStringList out;
        for (int b = 1; b <= Designer->Kind().ButtonCount(); ++b) {
            TSpeedButton* button = Designer->SlotButton(b);
            if (button->Caption() != UndefinedSlotText)
                out << QStringLiteral("%1:%2%3").arg(b).arg(
                    button->Caption(), MarkDisabled && !button->Enabled() ? QStringLiteral("(off)") : QString());
        }
        return out.join(' ');
    }
    // "left,top,width" of the named control, "none" when the designer has none.
    QString Place(const QString& name) const {
        auto* c = dynamic_cast<TControl*>(Designer->FindComponent(name));
        return c ? QStringLiteral("%1,%2,%3").arg(c->Left()).arg(c->Top()).arg(c->Width()) : QStringLiteral("none");
    }

    static QString Lock(const TControl* c) { return c->Enabled() ? QStringLiteral("free") : QStringLiteral("locked"); }
    // What the slot dialog was given: "field caption slot pool".
    static QString SlotInputs(const TSelectFieldForm* d) {
        return QStringList({d->SlotFieldName, d->SlotCaption, d->SlotNumber, d->KVComboBox1->Text()}).join(' ');
    }
    // What the slot dialog shows as it opens, kept in Given by Answer: by default its inputs with the
    // locks of the pool and of the input method, "field caption slot pool poolLock method methodLock".
    virtual QString Shown(const TSelectFieldForm* d) const {
        return QStringList({SlotInputs(d), Lock(d->KVComboBox1), d->KVComboBox2->Text(), Lock(d->KVComboBox2)})
            .join(' ');
    }
    // Answers the next slot dialog: keeps what it shows in Given, then runs the action.
    void Answer(std::function<void(TSelectFieldForm*)> action) {
        OnNextModal<TSelectFieldForm>([this, action](TSelectFieldForm* d) {
            Given = Shown(d);
            action(d);
        });
    }
    // Types the caption, picks the pool label (an empty one: as the dialog opened), chooses the input
    // method when free (-1: as it stands) and confirms. The state of the input method box after the
    // pick is kept in Picked.
    void Choose(TSelectFieldForm* d, const QString& caption, const QString& pool, int method) {
        d->KVEdit1->SetText(caption);
        if (!pool.isEmpty()) {
            d->KVComboBox1->SetText(pool);
            d->KVComboBox1->Change();
        }
        Picked = d->KVComboBox2->Text() + (d->KVComboBox2->Enabled() ? " free" : " locked");
        if (method >= 0 && d->KVComboBox2->Enabled())
            d->KVComboBox2->SetItemIndex(method);
        d->Button_ok->Click();
    }
    // The same, a refused dialog then closed.
    void Pick(TSelectFieldForm* d, const QString& caption, const QString& pool, int method) {
        Choose(d, caption, pool, method);
        Close(d);
    }
    static void Close(TSelectFieldForm* d) {
        if (d->ModalResult() == mrNone)
            d->Button_Close->Click();
    }
    // Confirms the slot with its dialog as it opens.
    void ConfirmAsShown(int slot) {
        Answer([this](TSelectFieldForm* s) { Pick(s, s->KVEdit1->Text(), {}, -1); });
        Designer->SlotButton(slot)->Click();
    }

    TFieldLayoutForm* Designer = nullptr;
    std::unique_ptr<TQuery> Layout;
    QString Given;
    QString Picked;
};
