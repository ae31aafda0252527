/*
 * Builds the parameter sets that tell the placement code which editor serves each column and where
 * editors and labels may stand. Two makers hold the fixed geometry of the record editors and the
 * payment panels, while PreviewPlacement derives a set from a layout kind. The accessors at the
 * end each build their set once and hand out a reference to it. Editor names are put together as
 * text and have to match the component names in the windows exactly.
 */
#include "FieldPlacementSetsUnit.h"

#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ProviderFieldLayoutUnit.h"

namespace {
// The find type decides before the field type: a Float field with find type D gets a date step,
// and only with a find type other than D and DT does it get a number step.
TPlaceStep StepOf(const QString& findType, const QString& fieldType) {
    if (findType == QLatin1String("D"))
        return psDate;
    if (findType == QLatin1String("DT"))
        return psChoice;
    return fieldType == QLatin1String("Float") ? psNumber : psText;
}

bool Standing(const TFieldLayoutKind& kind, const QString& fieldName) {
    for (const TStandingEditor& s : kind.StandingEditors)
        if (s.FieldName == fieldName)
            return true;
    return false;
}

// The editor names of a record editor's set: the number, name and address editors, and the name part
// of a spare field's editors after their prefixes.
struct TEditorNames {
    QString Prefix;  // of the record's columns, "CLIENT_" or "PROVIDER_"
    QString IdEditor, NameEditor, AddressEditor;
    bool SpareWithPrefix = true;  // the spare editors carry the whole column name
};

// With the prefix, column TEXT_FIELD1 gives CLIENT_TEXT_FIELD1 and so the editor
// KVDBEdit_CLIENT_TEXT_FIELD1; without it the editor is KVDBEdit_TEXT_FIELD1.
QString SpareName(const TEditorNames& names, const QString& column) {
    return names.SpareWithPrefix ? names.Prefix + column : column;
}

// Grid slots 3 to 20, the number and name fixed in slots 1 and 2, the address and note lines.
TPlacementParams MakeRecordEditor(const TEditorNames& names) {
    const QString pre = names.Prefix;
    const QString address = pre + QStringLiteral("ADD");
    const QString noteField = pre + QStringLiteral("TEXT_NOTE");
    TPlacementParams p;
    p.FirstSlot = 3;
    p.FixedColumns = {
        {pre + QStringLiteral("ID"), names.IdEditor, 1, 1, 63, 10},
        {pre + QStringLiteral("NAME"), names.NameEditor, 2, 2, 264, 10, 0, 2},
        {address, names.AddressEditor, 21, 21, 63, 110, 738},
        {noteField, QStringLiteral("KVDBEdit_TEXT_NOTE"), 22, 22, 63, 130, 738},
    };
    // The address and note lines repeat slots 21 and 22 and tops 110 and 130 from the fixed
    // columns above, so a move has to be made in both places. Their labels stand 4 pixels lower,
    // at 114 and 134.
    p.Address = {address, 21, 110, 114, 63, 21};
    p.Note = {noteField, 22, 130, 134, 63, 22};
    for (int n = 1; n <= 3; ++n)
        p.Fields.push_back(StepField(psDate, pre + QStringLiteral("DATE_FIELD%1").arg(n),
                                     QStringLiteral("KVDBComboEdit_DATE_FIELD%1").arg(n)));
    const auto spare = [&](int n) { return SpareName(names, QStringLiteral("TEXT_FIELD%1").arg(n)); };
    // Each spare text column is entered twice, here as a choice with the button box as editor and
    // the plain box as twin, and further down as text with the two swapped. Whichever step
    // applies, the entry also names the box that is not in use.
    for (int n = 1; n <= 6; ++n)
        p.Fields.push_back(StepField(psChoice, pre + QStringLiteral("TEXT_FIELD%1").arg(n),
                                     QStringLiteral("KVDBComboEdit_") + spare(n), QStringLiteral("KVDBEdit_") + spare(n),
                                     true));
    p.Fields.push_back(StepField(psChoice, pre + QStringLiteral("EMPLOYEE_NAME"),
                                 QStringLiteral("KVDBComboEdit_") + pre + QStringLiteral("EMPLOYEE_NAME")));
    for (int n = 1; n <= 6; ++n)
        p.Fields.push_back(StepField(psText, pre + QStringLiteral("TEXT_FIELD%1").arg(n),
                                     QStringLiteral("KVDBEdit_") + spare(n), QStringLiteral("KVDBComboEdit_") + spare(n),
                                     true));
    for (const QString& field : {pre + QStringLiteral("RELATION_NAME"), pre + QStringLiteral("PHONE")})
        p.Fields.push_back(StepField(psText, field, QStringLiteral("KVDBEdit_") + field, {}, true));
    // The note column appears in FixedColumns, Note and Fields under the same editor name, and the
    // three have to stay in agreement.
    TStepField note = StepField(psText, noteField, QStringLiteral("KVDBEdit_TEXT_NOTE"));
    note.NoteLine = true;
    note.Width = 738;
    p.Fields.push_back(note);
    for (int n = 1; n <= 3; ++n)
        p.Fields.push_back(StepField(psNumber, pre + QStringLiteral("NUMBER_FIELD%1").arg(n),
                                     QStringLiteral("KVDBEdit_NUMBER_FIELD%1").arg(n)));
    return p;
}
// The two payment panels differ only in these four numbers. The note's label top is passed
// separately because it does not always follow from labelOffset: with firstTop 10 the note stands
// at 110 and its label at 114, which is 4 lower, but with firstTop 7 they are 107 and 110, which
// is 3 lower where labelOffset is 2.
TPlacementParams MakeStockPayEditor(int firstTop, int labelOffset, int noteLabelTop, int panelBelow) {
    TPlacementParams p;
    p.FirstTop = firstTop;
    p.LabelOffset = labelOffset;
    p.LabelCount = 21;
    p.WidenRows = 5;
    // The fixed captions cover labels 1 and 2, the same two that LabelsAlwaysShown counts.
    p.LabelCaptions = {{1, QStringLiteral("记录编号")}, {2, QStringLiteral("付款日期")}};
    p.LabelsAlwaysShown = 2;
    p.PanelBelowLowestLabel = panelBelow;
    const QString note = QStringLiteral("STOCK_PAY_TEXT_NOTE"), noteEditor = QStringLiteral("KVDBEdit_STOCK_PAY_TEXT_NOTE");
    const int noteTop = firstTop + 100;
    TFixedColumn fixed{note, noteEditor, 21, 21, 63, noteTop, 738};
    fixed.HiddenUntilPlaced = true;
    p.FixedColumns = {fixed};
    p.Note = {note, 21, noteTop, noteLabelTop, 63, 21};
    // Both editor names derive from the whole column name, so renaming a column also renames the
    // components that must exist for it.
    const auto edit = [](const QString& field) { return QStringLiteral("KVDBEdit_") + field; };
    const auto combo = [](const QString& field) { return QStringLiteral("KVDBComboEdit_") + field; };
    for (const char* field : {"STOCK_PAY_DATE_FIELD1", "STOCK_PAY_DATE_FIELD2", "STOCK_PAY_DATE"})
        p.Fields.push_back(StepField(psDate, QLatin1String(field), combo(QLatin1String(field))));
    for (int n = 1; n <= 4; ++n) {
        const QString field = QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psChoice, field, combo(field), edit(field), true));
    }
    p.Fields.push_back(StepField(psChoice, QStringLiteral("STOCK_PAY_EMPLOYEE_NAME"),
                                 combo(QStringLiteral("STOCK_PAY_EMPLOYEE_NAME"))));
    for (int n = 1; n <= 4; ++n) {
        const QString field = QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psText, field, edit(field), combo(field), true));
    }
    for (const QString& field : {QStringLiteral("STOCK_PAY_ID"), note})
        p.Fields.push_back(StepField(psText, field, edit(field)));
    for (const char* field : {"STOCK_PAY_NUMBER_FIELD1", "STOCK_PAY_NUMBER_FIELD2", "STOCK_PAY_NUMBER_FIELD3",
                              "STOCK_PAY_MONEY"})
        p.Fields.push_back(StepField(psNumber, QLatin1String(field), edit(QLatin1String(field))));
    return p;
}
}  // namespace

// Translates a kind's preview settings into a placement set. Standing editors become fixed
// columns, and the remaining pool fields become step fields, up to three for each pool field.
TPlacementParams PreviewPlacement(const TFieldLayoutKind& Kind) {
    TPlacementParams p;
    p.FirstSlot = Kind.FirstGridSlot;
    p.NumberFirstSlot = Kind.NumberFirstGridSlot;
    // A PreviewLastSlot of 0 means the preview runs to the end of the grid.
    p.LastSlot = Kind.PreviewLastSlot ? Kind.PreviewLastSlot : Kind.GridSlots;
    // Four slots make a row, so 20 grid slots give 5 rows; a remainder would be dropped by the
    // integer division.
    p.Rows = Kind.GridSlots / 4;
    // The copies take their length from the kind's arrays, so Lefts and AltLefts must be at least
    // as long as those.
    std::copy(std::begin(Kind.PreviewLefts), std::end(Kind.PreviewLefts), p.Lefts);
    std::copy(std::begin(Kind.EditorLefts), std::end(Kind.EditorLefts), p.AltLefts);
    p.HiddenTop = PreviewHiddenTop;
    p.LabelCount = Kind.ButtonCount();
    p.KeepSlotEditors = false;
    p.Tidy = false;
    for (const TStandingEditor& s : Kind.StandingEditors) {
        // A standing field that is not in the pool still gets its fixed column, with an empty
        // editor name.
        const TPoolField* field = Kind.FindPoolField(s.FieldName);
        p.FixedColumns.push_back({s.FieldName, field ? Kind.PlainEditorName(*field) : QString(), s.Button, s.Button,
                                  s.Left, s.AtShow ? -1 : s.Top, s.Width});
    }
    if (!Kind.NoteField.isEmpty())
        p.Note = {Kind.NoteField, Kind.NoteButton, Kind.NoteTop, Kind.NoteTop, 63,
                  Kind.NoteTabOrder ? Kind.NoteTabOrder : Kind.NoteButton};
    for (const TPoolField& field : Kind.Pool) {
        // A standing field already has its fixed column from the loop above and must not be placed
        // a second time as a grid field.
        if (Standing(Kind, field.FieldName))
            continue;
        const bool note = field.FieldName == Kind.NoteField;
        // The unused editor is named as a twin only for a field that has both editors, and for the
        // note field only if the kind also sets NoteHidesOther.
        const bool twins = Kind.PreviewHidesTwin && field.HasBothEditors() && (!note || Kind.NoteHidesOther);
        // Each find type with a preview gets its own entry. A Float field previewed plain for T
        // and with a button for D yields a number step on the plain editor and a date step on the
        // button editor.
        for (const char* find : {"T", "DT", "D"}) {
            const TPreviewKind preview = field.PreviewFor(QLatin1String(find));
            if (preview == pkNone)
                continue;
            const bool plain = preview == pkPlain;
            TStepField f = StepField(StepOf(QLatin1String(find), field.FieldType), field.FieldName,
                                     plain ? Kind.PlainEditorName(field) : Kind.ButtonEditorName(field));
            if (twins)
                f.Twin = plain ? Kind.ButtonEditorName(field) : Kind.PlainEditorName(field);
            f.OwnLefts = field.EditorLefts;
            if (note) {
                f.NoteLine = true;
                // The note is tied to its own button's slot unless the kind lets it stand in any
                // slot, which is written as 0.
                f.OnlySlot = Kind.NoteAnySlot ? 0 : Kind.NoteButton;
                f.Width = plain ? Kind.NotePlainWidth : Kind.NoteButtonWidth;
            }
            p.Fields.push_back(f);
        }
    }
    return p;
}

// The set is built on the first call and kept until the program ends, so callers may hold the
// reference. The accessors below work the same way.
const TPlacementParams& ClientEditorPlacement() {
    static const TPlacementParams params = MakeRecordEditor(
        {QStringLiteral("CLIENT_"), QStringLiteral("KVDBEdit41"), QStringLiteral("KVDBEdit5"),
         QStringLiteral("KVDBEdit_CLIENT_ADD"), true});
    return params;
}

const TPlacementParams& ProviderEditorPlacement() {
    static const TPlacementParams params = MakeRecordEditor(
        {QStringLiteral("PROVIDER_"), QStringLiteral("KVDBEdit_PROVIDER_ID"), QStringLiteral("KVDBEdit_PROVIDER_NAME"),
         QStringLiteral("KVDBEdit_PROVIDER_ADD"), false});
    return params;
}

const TPlacementParams& ProviderPreviewPlacement() {
    // The kind is read once, at the first call; changes made to it afterwards do not reach this
    // set. Building it inside the function also avoids depending on the initialization order of
    // statics in other source files.
    static const TPlacementParams params = PreviewPlacement(ProviderFieldLayout());
    return params;
}

const TPlacementParams& ClientPreviewPlacement() {
    static const TPlacementParams params = PreviewPlacement(ClientFieldLayout());
    return params;
}

const TPlacementParams& ClientPhonePreviewPlacement() {
    static const TPlacementParams params = PreviewPlacement(ClientPhoneFieldLayout());
    return params;
}

const TPlacementParams& StockPayEditorPlacement() {
    // The note stands at 10 + 100 = 110, with its label at 114.
    static const TPlacementParams params = MakeStockPayEditor(10, 4, 114, 0);
    return params;
}

const TPlacementParams& ProviderPaymentsPlacement() {
    // The rows start 3 pixels higher than in the set above, which puts the note at 107, and 25 is
    // passed as PanelBelowLowestLabel where the other set passes 0.
    static const TPlacementParams params = MakeStockPayEditor(7, 2, 110, 25);
    return params;
}
