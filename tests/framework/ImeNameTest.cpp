/*
 * Puts edits, combos, a list box and a masked edit on one form, makes a single ApplyImeName call
 * and checks which controls took the new name.
 */
#include <gtest/gtest.h>

#include "FormsUnit.h"
#include "ImeNameUnit.h"
#include "KVEditUnit.h"
#include "KVLEditUnit.h"

TEST(ApplyImeName, TextFieldsTakeTheInputMethod) {
    auto* form = new TForm(nullptr);
    auto* text = new TKVEdit(form);
    auto* number = new TKVEdit(form);
    number->SetEditType(etFloat);
    auto* phone = new TKVComboEdit(form);
    phone->SetEditType(etPhone);
    auto* date = new TKVComboEdit(form);
    date->SetEditType(etDate);
    auto* list = new TKVListBox(form);
    list->SetEditType(etInteger);  // lists take it whatever their kind
    auto* untouched = new TKVEdit(form);
    // Tag 100 is the only difference from "text" that matters here, and it makes ApplyImeName keep
    // "old"; "masked" keeps its name without any Tag.
    untouched->SetTag(100);
    untouched->SetImeName("old");
    auto* masked = new TKVMEdit(form);
    masked->SetImeName("old");
    const QString ime = "中文 (简体) - 全拼";
    ApplyImeName(form, ime);
    EXPECT_EQ(text->ImeName(), ime);
    EXPECT_EQ(number->ImeName(), "");
    EXPECT_EQ(phone->ImeName(), "");  // only etString takes it
    EXPECT_EQ(date->ImeName(), "");
    EXPECT_EQ(list->ImeName(), ime);
    EXPECT_EQ(untouched->ImeName(), "old");
    EXPECT_EQ(masked->ImeName(), "old");
    form->Free();
}
