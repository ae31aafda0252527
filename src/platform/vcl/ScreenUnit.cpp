/*
 * Collects the forms that are not being destroyed from Qt's top-level widgets, afresh on each
 * call, and finds one by name in that list.
 */
#include "ScreenUnit.h"

#include <QApplication>

#include "FormsUnit.h"

QList<TForm*> OpenForms() {
    QList<TForm*> forms;
    if (!qApp)
        return forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TForm*>(widget); form && !form->InDestruction())
            forms << form;
    return forms;
}

TForm* FindOpenForm(const QString& Name) {
    if (Name.isEmpty())
        return nullptr;
    for (TForm* form : OpenForms()) {
        // A form with an empty Name is matched by its Qt object name.
        const QString name = form->Name().isEmpty() ? form->objectName() : form->Name();
        if (name.compare(Name, Qt::CaseInsensitive) == 0)
            return form;
    }
    return nullptr;
}
