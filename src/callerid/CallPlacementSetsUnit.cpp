/*
 * Builds the parameter set that places a call record's editors, once for the incoming-call panel
 * and once for the record editor. Both sets come from MakeCallPlacement and differ only in how
 * many rows widen, whether lone fields are pulled up and whether the panel height is set. Each set
 * is built on the first call of its accessor and then kept, so the returned references stay valid
 * while the program runs.
 */
#include "CallPlacementSetsUnit.h"

// The editors are found by these names, so a column's editor in a window must be called exactly
// this: CLIENT_PHONE gives KVDBEdit_CLIENT_PHONE here and KVDBComboEdit_CLIENT_PHONE below.
QString CallPlainEditorName(const QString& FieldName) { return QStringLiteral("KVDBEdit_") + FieldName; }
QString CallButtonEditorName(const QString& FieldName) { return QStringLiteral("KVDBComboEdit_") + FieldName; }

namespace {

TPlacementParams MakeCallPlacement(bool incoming) {
    TPlacementParams p;
    const QString address = QStringLiteral("CLIENT_ADD"), note = QStringLiteral("PHONE_TEXT_NOTE");
    p.FixedColumns = {{address, CallPlainEditorName(address), 21, 21, 63, 110, 738},
                      {note, CallPlainEditorName(note), 22, 22, 63, 130, 738}};
    p.Address = {address, 21, 110, 114, 63, 21};
    p.Note = {note, 22, 130, 134, 63, 22};
    p.NoteStaysWithAddress = true;
    for (int n = 1; n <= 3; ++n) {
        const QString field = QStringLiteral("PHONE_DATE_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psDate, field, CallButtonEditorName(field)));
    }
    p.Fields.push_back(StepField(psChoice, QStringLiteral("CLIENT_NAME"), CallButtonEditorName(QStringLiteral("CLIENT_NAME")),
                                 {}, true));
    // The six text columns are entered twice, here as choices on the button editor and in the next
    // loop as text on the plain editor. Each entry also names the other editor of its pair, so
    // both loops must cover the same columns.
    for (int n = 1; n <= 6; ++n) {
        const QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psChoice, field, CallButtonEditorName(field), CallPlainEditorName(field), true));
    }
    for (int n = 1; n <= 6; ++n) {
        const QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psText, field, CallPlainEditorName(field), CallButtonEditorName(field), true));
    }
    for (const char* field : {"CLIENT_RELATION_NAME", "CLIENT_PHONE"})
        p.Fields.push_back(StepField(psText, QLatin1String(field), CallPlainEditorName(QLatin1String(field)), {}, true));
    // The note is built apart from the other text fields because it also needs the note-line flag
    // and its own width, the same 738 that its fixed column carries above.
    TStepField noteStep = StepField(psText, note, CallPlainEditorName(note));
    noteStep.NoteLine = true;
    noteStep.Width = 738;
    p.Fields.push_back(noteStep);
    for (int n = 1; n <= 3; ++n) {
        const QString field = QStringLiteral("PHONE_NUMBER_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psNumber, field, CallPlainEditorName(field)));
    }
    p.WidenRows = incoming ? 5 : 4;
    p.PullUpLoneFields = incoming;
    p.SetPanelHeight = incoming;
    return p;
}

}  // namespace

const TPlacementParams& IncomingCallPlacement() {
    static const TPlacementParams params = MakeCallPlacement(true);
    return params;
}

const TPlacementParams& CallEditorPlacement() {
    static const TPlacementParams params = MakeCallPlacement(false);
    return params;
}
