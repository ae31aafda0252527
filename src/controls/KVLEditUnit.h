#pragma once
// Label-button edits: edits whose right end is a fixed caption (a unit such as "%") instead of a
// button. They share the box geometry, the key filter (etTime included) and the focus colour of the
// button edits; they leave the input method alone and ClickKey does nothing.

#include <QLabel>
#include <optional>

#include "KVEditUnit.h"

class TKVLCustomComboEdit : public TKVBoxEdit {
public:
    explicit TKVLCustomComboEdit(TComponent* AOwner);

    QLabel* ButtonLabel() const { return FLabel; }
    QString ButtonCaption() const { return FLabel->text(); }
    void SetButtonCaption(const QString& caption);
    QString ButtonHint() const { return FLabel->toolTip(); }
    void SetButtonHint(const QString& hint) { FLabel->setToolTip(hint); }
    QFont ButtonFont() const { return FLabel->font(); }
    void SetButtonFont(const QFont& font) { FLabel->setFont(font); }
    // The label's colour: the edit's own until one is set.
    TColor ButtonColor() const { return FButtonColor.value_or(Color()); }
    void SetButtonColor(TColor color);
    TShortCut ClickKey() const { return FClickKey; }
    void SetClickKey(TShortCut key) { FClickKey = key; }

    void DoEnter() override;
    void DoExit() override;

protected:
    QWidget* BoxContent() const override { return FLabel; }

private:
    QLabel* FLabel;
    std::optional<TColor> FButtonColor;
    TShortCut FClickKey = 0;
};

class TKVLComboEdit : public TKVLCustomComboEdit {
public:
    using TKVLCustomComboEdit::TKVLCustomComboEdit;
};

class TKVLDBComboEdit : public TKVDataBoxEdit<TKVLCustomComboEdit> {
public:
    using TKVDataBoxEdit<TKVLCustomComboEdit>::TKVDataBoxEdit;
};
