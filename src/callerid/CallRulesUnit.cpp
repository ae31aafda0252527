/*
 * Gives a call query its write-back statements, its persistent fields and its entry rules. The
 * Columns table drives the SQL and the field definitions alike, so the two cannot drift apart.
 * AddCallFields needs a closed query and installs the calculation of the date-and-time text, while
 * RegisterCallRules adds defaults, stamps and checks and chains the phone search text in front of
 * the existing BeforePost handler. The status texts are shared with the windows that open, colour
 * or change calls.
 */
#include "CallRulesUnit.h"

#include <QWidget>
#include <memory>

#include "ConvertUnit.h"

#include "FieldsUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

const QString CallOpenStatus = QStringLiteral("未处理");
const QString CallHandledStatus = QStringLiteral("已处理");
const QString CallCancelledStatus = QStringLiteral("已取消");

namespace {

const QString Table = QStringLiteral("KV_CLIENT_PHONE_TABLE");

struct TCallColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};

// The order here is the order of the insert list and of the default field order. A new row
// therefore reaches the insert and update statements and AddCallFields together, and the database
// table must have that column too. Size is given for strings and is 0 for dates and numbers.
const TCallColumn Columns[] = {
    {"PHONE_ID", ftString, 16},
    {"PHONE_NUMBER", ftString, 50},
    {"PHONE_DATE", ftDate, 0},
    {"PHONE_TIME", ftString, 20},
    {"CLIENT_REGION_ID", ftString, 16},
    {"CLIENT_NAME", ftString, 50},
    {"CLIENT_RELATION_NAME", ftString, 20},
    {"CLIENT_PHONE", ftString, 60},
    {"CLIENT_PHONE_NEW", ftString, 80},
    {"CLIENT_ADD", ftString, 220},
    {"PHONE_DATE_FIELD1", ftDate, 0},
    {"PHONE_DATE_FIELD2", ftDate, 0},
    {"PHONE_DATE_FIELD3", ftDate, 0},
    {"PHONE_TEXT_FIELD1", ftString, 50},
    {"PHONE_TEXT_FIELD2", ftString, 50},
    {"PHONE_TEXT_FIELD3", ftString, 50},
    {"PHONE_TEXT_FIELD4", ftString, 50},
    {"PHONE_TEXT_FIELD5", ftString, 50},
    {"PHONE_TEXT_FIELD6", ftString, 220},
    {"PHONE_TEXT_NOTE", ftString, 220},
    {"PHONE_NUMBER_FIELD1", ftFloat, 0},
    {"PHONE_NUMBER_FIELD2", ftFloat, 0},
    {"PHONE_NUMBER_FIELD3", ftFloat, 0},
    {"STATUS", ftString, 10},
    {"VERIFY_NAME", ftString, 20},
    {"VERIFY_DATE", ftDate, 0},
    {"EDIT_NAME", ftString, 20},
    {"EDIT_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},
    {"CREATE_DATE", ftDate, 0},
};

// The old values are compared so that a row is still found after its number was edited. IS also
// matches when both sides are NULL, where = would leave a call without a number matching no row.
const QString OldKey = QStringLiteral("PHONE_ID = :OLD_PHONE_ID AND PHONE_NUMBER IS :OLD_PHONE_NUMBER");

}  // namespace

// The list is built from Columns on the first call and then shared, so callers get a reference
// that stays valid.
const QStringList& CallColumns() {
    static const QStringList names = [] {
        QStringList out;
        for (const TCallColumn& c : Columns)
            out << QString::fromLatin1(c.Name);
        return out;
    }();
    return names;
}

// Writes the three statements from the column list. For PHONE_ID the set line becomes "PHONE_ID =
// :PHONE_ID" and the insert parameter ":PHONE_ID", so parameter names must equal field names.
// Calling it again simply rewrites the texts, which ShowCallerBills uses to restore them.
void SetCallUpdateSql(TUpdateSQL* Update) {
    QStringList sets, params;
    for (const QString& c : CallColumns()) {
        sets << QStringLiteral("  %1 = :%1").arg(c);
        params << QLatin1Char(':') + c;
    }
    Update->InsertSQL().SetText(QStringLiteral("insert into %1\n  (%2)\nvalues\n  (%3)")
                                    .arg(Table, CallColumns().join(QStringLiteral(", ")),
                                         params.join(QStringLiteral(", "))));
    Update->ModifySQL().SetText(
        QStringLiteral("update %1\nset\n%2\nwhere\n  %3").arg(Table, sets.join(QStringLiteral(",\n")), OldKey));
    Update->DeleteSQL().SetText(QStringLiteral("delete from %1\nwhere\n  %2").arg(Table, OldKey));
}

// A null date leaves the day part empty but keeps the space: 5 March 2024 with "09:30" gives
// "2024-03-05 09:30", and without a date " 09:30".
QString CallDateTimeText(TDataSet* Call) {
    TField* date = Call->FieldByName(QStringLiteral("PHONE_DATE"));
    const QString day = date->IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy-mm-dd"), date->AsDateTime());
    return day + QLatin1Char(' ') + Call->FieldByName(QStringLiteral("PHONE_TIME"))->AsString();
}

void AddCallFields(TDataSet* Query, TDataSet* Regions, const QStringList& Order) {
    QStringList order = Order;
    if (order.isEmpty())
        order = CallColumns() + QStringList{QStringLiteral("PHONE_DATE_TIME"), QStringLiteral("CLIENT_REGION_NAME")};
    // Fields are created in the order of the names. A name that is neither derived nor in Columns
    // is passed over without an error, so a misspelt entry in Order shows up as a missing field.
    for (const QString& name : order) {
        if (name == QLatin1String("PHONE_DATE_TIME")) {
            Query->AddField(name, ftString, 40, fkCalculated);
        } else if (name == QLatin1String("CLIENT_REGION_NAME")) {
            // The call stores just the region's ID. The name is looked up by matching
            // CLIENT_REGION_ID in Regions, so it is not among the columns that are written back.
            TField* region = Query->AddField(name, ftString, 50, fkLookup);
            region->SetKeyFields(QStringLiteral("CLIENT_REGION_ID"));
            region->SetLookupDataSet(Regions);
            region->SetLookupKeyFields(QStringLiteral("CLIENT_REGION_ID"));
            region->SetLookupResultField(QStringLiteral("CLIENT_REGION_NAME"));
        } else {
            for (const TCallColumn& c : Columns)
                if (name == QLatin1String(c.Name))
                    Query->AddField(name, c.Type, c.Size);
        }
    }
    // This replaces any OnCalcFields handler set earlier. It looks PHONE_DATE_TIME up by name, so
    // an Order passed in has to include that field, as well as the date and time it is made from.
    Query->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("PHONE_DATE_TIME"))->SetAsString(CallDateTimeText(ds));
    };
}

// The blanks at both ends and between the parts let a number be searched for as a whole word. With
// "555 666" and "777" the text is " 555 666 777 ", in which " 777 " is found but " 77 " is not.
void FillCallPhoneSearch(TDataSet* Call) {
    const QString phone = Call->FieldByName(QStringLiteral("CLIENT_PHONE"))->AsString();
    const QString number = Call->FieldByName(QStringLiteral("PHONE_NUMBER"))->AsString();
    Call->FieldByName(QStringLiteral("CLIENT_PHONE_NEW"))
        ->SetAsString(QLatin1Char(' ') + phone + QLatin1Char(' ') + number + QLatin1Char(' '));
}

void RegisterCallRules(TKVQuery* Query, QWidget* PhoneIdControl) {
    Query->SetTableName(Table);

    auto inserts = std::make_shared<TInsertDataArray>();
    TInsertData id;
    id.FieldName = QStringLiteral("PHONE_ID");
    id.Caption = QStringLiteral("纪录");
    id.Kind = QStringLiteral("M");
    id.Length = 10;
    inserts->push_back(id);
    inserts->push_back(FixedInsertValue("CREATE_NAME", CurrentUserName));
    inserts->push_back(FixedInsertValue("CREATE_DATE", CurrentDateText));
    inserts->push_back(FixedInsertValue("STATUS", CallOpenStatus));
    inserts->push_back(FixedInsertValue("PHONE_DATE", CurrentDateText));
    Query->SetInsertData(inserts);

    auto stamps = std::make_shared<TEditDataArray>();
    stamps->push_back({QStringLiteral("EDIT_NAME"), QString(), CurrentUserName});
    stamps->push_back({QStringLiteral("EDIT_DATE"), QString(), CurrentDateText});
    Query->SetEditData(stamps);

    // These three are filled in only when still empty, so a window may set its own values before
    // registering. From a date text "2024-03-05" the characters 0-3 and 5-6 give "202403".
    if (Query->YearMonth.isEmpty())
        Query->YearMonth = CurrentDateText.mid(0, 4) + CurrentDateText.mid(5, 2);
    if (Query->UserName.isEmpty())
        Query->UserName = CurrentUserName;
    if (Query->WorkDate.isEmpty())
        Query->WorkDate = CurrentDateText;
    Query->ActiveStatus = true;
    // Sets the open status as the query's status edit value; a new call starts with that same
    // status through the insert data above.
    Query->SetStatusEditValue(CallOpenStatus);

    auto checks = std::make_shared<TCheckDataArray>();
    TCheckData unique;
    unique.SqlPrefix = QStringLiteral("SELECT PHONE_ID FROM KV_CLIENT_PHONE_TABLE WHERE ");
    unique.Pairs[0] = {QStringLiteral("PHONE_ID"), QStringLiteral("PHONE_ID"), {}, {}, QStringLiteral("C")};
    unique.TriggerField = QStringLiteral("PHONE_ID");
    unique.Message = QStringLiteral("纪录编号重复");
    unique.IsDuplicateCheck = true;
    unique.Control = PhoneIdControl;
    checks->push_back(unique);
    Query->SetCheckData(checks);

    // The earlier handler is captured by value and runs after the search text is filled, so it
    // already sees the new CLIENT_PHONE_NEW. A handler assigned directly to BeforePost later would
    // drop this step unless it chains in the same way.
    Query->BeforePost = [previous = Query->BeforePost](TDataSet* ds) {
        FillCallPhoneSearch(ds);
        if (previous)
            previous(ds);
    };
}
