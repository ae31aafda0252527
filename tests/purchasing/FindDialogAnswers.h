#pragma once
// Answering a list window's find dialog as a user does: the field, the relation and the value in
// whichever editor the field shows, the condition added and the dialog confirmed.

#include <gtest/gtest.h>

#include <QString>

#include "KVFindFormUnit.h"

// Picks Text in Combo as a user does; fails the test when it is not offered.
inline void ChooseOffered(TComboBox* Combo, const QString& Text) {
    const int index = Combo->findText(Text);
    ASSERT_GE(index, 0) << Text.toStdString();
    Combo->setCurrentIndex(index);
    emit Combo->activated(index);
}

// One condition on the field captioned Caption, added and confirmed.
inline void FindOneCondition(TKVFindForm* f, const QString& Caption, const QString& Relation, const QString& Value) {
    ChooseOffered(f->ComboBox1, Caption);
    ChooseOffered(f->ComboBox2, Relation);
    if (f->TextEdit->isVisible())
        f->TextEdit->SetText(Value);
    else if (f->DateEdit->isVisible())
        f->DateEdit->SetText(Value);
    else
        f->ComboBox3->SetText(Value);
    f->DownButton->Click();
    f->SureButton->Click();
}
