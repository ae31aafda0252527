#include "ProductsArraysUnit.h"

#include "SharedState.h"

TFieldsData ProductColumn(const char* Name, const char* Caption, bool Required, const char* DataType,
                          const char* FindType) {
    TFieldsData d;
    d.FieldName = QString::fromLatin1(Name);
    d.Caption = QString::fromUtf8(Caption);
    d.Required = Required;
    d.DataType = QString::fromLatin1(DataType);
    d.FindType = QString::fromLatin1(FindType);
    return d;
}

TEditDataArray EditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}
