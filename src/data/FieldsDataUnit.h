#pragma once
// The records through which a window describes its rows to its query, grid, find dialog and Excel
// writer. Arrays are shared by reference: a window keeps the array alive and may change an entry
// later (a prefix, a value); every holder sees the change. An array may outlive the editors its
// entries name (a list window shares its checks with an editor it frees), so an entry's control is
// a guarded reference.

#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class QWidget;
class TDataSet;

// The SQL dialect of queries and find conditions; every window uses urStandard.
enum TSqlType { urStandard, urSql_Server, urAccess };

struct TFieldsData {
    QString FieldName;
    QString Caption;
    int DisplayWidth = 0;  // 0 keeps the field's width; -1 hides the column (field width 0); -2 hides it
    bool Money = false;
    int Digits = 0;
    QString SumField;
    QString Footer;  // "@Sum", "@Count" or a fixed text
    QString FooterFormat;
    QString Decimals;
    QString RoundRule;
    QString DataType;  // "C" text, "N" number, "D" date
    QString FindParam;
    QString TableAlias;
    QString FindType;
    QString SubTable;
    QString SubField;
    QString SubKeyField;
    bool Required = false;
    QPointer<QWidget> Control;  // the editor of the field; cleared when it is destroyed
    bool Visible = true;
    // What a find compares in place of the qualified column, when set (a display field's value).
    QString FindColumn;
};
using TFieldsDataArray = std::vector<TFieldsData>;

struct TCheckFieldsData {
    QString FieldName;
    QString CheckField;
    QString OldValue;
    QString ConstValue;
    QString Kind;  // "N" unquoted, "C" quoted text, "D" quoted date
};

struct TCheckData {
    std::array<TCheckFieldsData, 11> Pairs;
    QString Message;
    QString FillFields;
    QString TriggerField;
    QString ExtraWhere;
    bool CheckInPreSave = false;
    QPointer<QWidget> Control;  // the editor focused on a failure; cleared when it is destroyed
    QString SqlPrefix;
    bool IsDuplicateCheck = false;
    bool SkipIfEmpty = false;
    bool AskToContinue = false;
    bool NoRegenerate = false;
};
using TCheckDataArray = std::vector<TCheckData>;

struct TInsertData {
    QString FieldName;
    QString Caption;
    QString Where;
    int Length = 0;
    QString Value;
    TDataSet* DataSet = nullptr;
    QString Kind;  // "A", "T", "L", "B", "C", "Y", "M", "D" (any case)
    QString Prefix;
};
using TInsertDataArray = std::vector<TInsertData>;
// An insert item of Field: its kind, value, length and prefix.
inline TInsertData MakeInsertItem(const char* Field, const char* Kind, const QString& Value = {}, int Length = 0,
                                  const QString& Prefix = {}) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(Field);
    d.Kind = QString::fromLatin1(Kind);
    d.Value = Value;
    d.Length = Length;
    d.Prefix = Prefix;
    return d;
}
// A fixed value (kind A) given to a new row.
inline TInsertData FixedInsertValue(const char* Field, const QString& Value) { return MakeInsertItem(Field, "A", Value); }

struct TEditData {
    QString FieldName;
    QString Caption;
    QString Value;
};
using TEditDataArray = std::vector<TEditData>;

struct TFindConnectTypeName {
    QString Operator;
    QString Caption;
};
using TFindConnectNamearray = std::vector<TFindConnectTypeName>;

struct TExcelFieldName {
    QString Name;
    QString Caption;
};
using TExcelFieldArray = std::vector<TExcelFieldName>;

struct TPrintFields {
    QString FieldName;
    QString Caption;
    QString DataSetName;
    bool MasterField = false;
    bool DetailField = false;
};
using TPrintFieldsArray = std::vector<TPrintFields>;

// Shared handles: the window owns the array, its query, grid and find dialog share it.
using TFieldsDataArrayRef = std::shared_ptr<TFieldsDataArray>;
using TCheckDataArrayRef = std::shared_ptr<TCheckDataArray>;
using TInsertDataArrayRef = std::shared_ptr<TInsertDataArray>;
using TEditDataArrayRef = std::shared_ptr<TEditDataArray>;
