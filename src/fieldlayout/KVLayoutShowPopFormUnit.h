#pragma once
// TKVLayoutShowPopForm: the read-only popups laid out from their caller's field layouts: 790 x 450,
// a title line the caller fills, one grid with footers, empty rows and a per-user layout of its
// own, columns and print entries rebuilt from the layout rows at every show, no editing and no
// find. A descendant names its fields (ArrangeFields) and columns (BuildColumns) and loads.

#include "KVAppPopFormUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "StdCtrlsUnit.h"

class TDataSet;

class TKVLayoutShowPopForm : public TKVAppPopForm {
public:
    // FormName is the class name without the "T"; the grid keeps its layout under it in LayoutTable.
    TKVLayoutShowPopForm(TComponent* AOwner, const QString& FormName, const QString& LayoutTable);

    TLabel* KV3DLabel1;  // the caller's title, centred at show
    TKVNDBGrid* Grid;    // DBGrid as the data grid
    TPrintFieldsArray PrintFieldList;
    // The bound values of BaseSQL.
    TSqlParams SqlParams;

    void FormShow(TObject* Sender) override;

    // The query's fields in the layouts' order, the query closed.
    virtual void ArrangeFields() {}
    // Fills ColumnList and PrintFieldList (both cleared before).
    virtual void BuildColumns() {}
    // Loads the rows once the columns are set.
    virtual void LoadRows() {}

    // A column entry, and its print entry of data set "D" when Printed.
    TFieldsData& AddColumn(const QString& Field, const QString& Caption, int Width, const QString& Type,
                           const QString& Footer, bool Visible = true, bool Printed = true);
    // Hands ColumnList to the query and the grid.
    void ApplyColumns();
    // The query closed and opened on Sql with Params bound, the grid laid out again.
    void OpenStatement(const QString& Sql, const TSqlParams& Params);
    // The chooser's Excel columns and their footers: the grid's footer under a field whose name holds
    // "_MONEY" or NumberPart, empty under the others.
    TExcelFieldArray ExcelFields() const;
    TExcelFieldArray ExcelFooter(const TExcelFieldArray& Fields,
                                 const QString& NumberPart = QStringLiteral("_NUMBER")) const;

private:
    TFieldsDataArrayRef FColumns = std::make_shared<TFieldsDataArray>();
};

// FIELD_DISPLAY_NAME of the layout row named FieldName ('' without one); a closed layout is opened.
QString LayoutCaption(TDataSet* Layout, const QString& FieldName);
// The caption of a delivery or purchase header field in its header layout.
QString GetHeaderCaption(TDataSet* HeaderLayout, const QString& FieldName);
// A client or provider field's caption: from the layout's row, or from the built-in captions while
// the layout has no row at all.
QString GetClientCaption(TDataSet* ClientLayout, const QString& FieldName);
QString GetProviderCaption(TDataSet* ProviderLayout, const QString& FieldName);
// Global, filled while it is empty with Lookup, then with Default; its value.
QString FillCaptionGlobal(QString& Global, const QString& Lookup, const QString& Default);
