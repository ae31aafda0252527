#pragma once
// The choice routines: radio dialogs offering two or four actions, a two-way choice with a default,
// and the sort order of a list. They go through a replaceable presenter, so tests answer them
// without a window.

#include <QStringList>

#include "ClassesUnit.h"

struct TChoiceRequest {
    enum TDialog { SelectItem, SelectItemQuery };
    TDialog Dialog = SelectItemQuery;  // OK only (TSelectItemForm) or OK and close
    QStringList Items;
    QString Caption;
    int Default = 0;    // the item preselected (1-based), 0: the first
    bool Tall = false;  // the tall window of long sort lists
};

class IChoicePresenter {
public:
    virtual ~IChoicePresenter() = default;
    // The chosen item (1-based), 0 when the dialog ended without OK.
    virtual int Present(const TChoiceRequest& Request) = 0;
};

// Installs a presenter (nullptr restores the dialogs); returns the previous one.
IChoicePresenter* SetChoicePresenter(IChoicePresenter* Presenter);

// 1 or 2 (1 to 4), 0 when closed without a choice.
int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption);
int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption);
// 1 or 2 with Default preselected; 0 when the dialog ends other than by OK.
int ChooseOneOfTwoDefault(int Default, const QString& Item1, const QString& Item2, const QString& Caption);
// " ORDER BY " + the chosen field (Alias.field when Alias is given), offering "按" + caption + "排序"
// for the first 12 captions; '' when cancelled.
QString ChooseSortOrder(const TStrings& Captions, const TStrings& FieldNames, const QString& Alias,
                        const QString& Caption);
