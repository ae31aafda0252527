/*
 * Turns each question into a TChoiceRequest and passes it to the installed presenter or, with none
 * installed, to the radio dialogs. Answers are 1-based, with 0 for no choice. ChooseSortOrder
 * therefore checks the number before it indexes the field names.
 */
#include "ChoiceFunUnit.h"

#include "SelectItemFormUnit.h"
#include "SelectItemQueryFormUnit.h"

namespace {
// Shows the request in TSelectItemForm or TSelectItemQueryForm.
class TDialogPresenter : public IChoicePresenter {
public:
    int Present(const TChoiceRequest& r) override {
        TSelectItemForm* form = r.Dialog == TChoiceRequest::SelectItem ? CreateForm<TSelectItemForm>(nullptr)
                                                                      : CreateForm<TSelectItemQueryForm>(nullptr);
        if (r.Tall) {
            form->SetClientSize(form->ClientWidth(), 252);
            form->RadioGroup->SetHeight(166);
        }
        for (const QString& item : r.Items)
            form->RadioGroup->Items().Add(item);
        // Default counts from 1 and ItemIndex from 0, so Default 2 selects index 1; 0 leaves the
        // form's own selection alone.
        if (r.Default > 0)
            form->RadioGroup->SetItemIndex(r.Default - 1);
        form->SetCaption(r.Caption);
        return ExecuteChoice(form);
    }
};

// Not owned and not freed here: an installed presenter must stay alive until another one, or
// nullptr, replaces it.
IChoicePresenter* Installed = nullptr;

int Present(const TChoiceRequest& request) {
    static TDialogPresenter dialogs;
    return (Installed ? *Installed : static_cast<IChoicePresenter&>(dialogs)).Present(request);
}
}  // namespace

IChoicePresenter* SetChoicePresenter(IChoicePresenter* Presenter) {
    IChoicePresenter* previous = Installed;
    Installed = Presenter;
    return previous;
}

int ChooseOneOfTwo(const QString& Item1, const QString& Item2, const QString& Caption) {
    return Present({TChoiceRequest::SelectItemQuery, {Item1, Item2}, Caption});
}

int ChooseOneOfFour(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                    const QString& Caption) {
    return Present({TChoiceRequest::SelectItemQuery, {Item1, Item2, Item3, Item4}, Caption});
}

int ChooseOneOfTwoDefault(int Default, const QString& Item1, const QString& Item2, const QString& Caption) {
    return Present({TChoiceRequest::SelectItem, {Item1, Item2}, Caption, Default});
}

QString ChooseSortOrder(const TStrings& Captions, const TStrings& FieldNames, const QString& Alias,
                        const QString& Caption) {
    // Eight captions keep the normal window; the ninth makes it tall.
    TChoiceRequest request{TChoiceRequest::SelectItem, {}, Caption, 0, Captions.Count() > 8};
    for (int i = 0; i < Captions.Count() && i < 12; ++i)
        request.Items << QStringLiteral("按") + Captions[i] + QStringLiteral("排序");
    const int k = Present(request);
    // The field list may be shorter than the captions: with 12 items offered and 10 field names,
    // answer 11 yields no order instead of an index past the end.
    if (k < 1 || k > FieldNames.Count() || k > request.Items.size())
        return QString();
    const QString field = FieldNames[k - 1];
    // The leading blank lets the clause follow a statement directly: alias A and field NAME give "
    // ORDER BY A.NAME".
    return QStringLiteral(" ORDER BY ") + (Alias.isEmpty() ? field : Alias + QLatin1Char('.') + field);
}
