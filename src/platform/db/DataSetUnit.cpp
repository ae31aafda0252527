/*
 * Holds the rows of an open dataset in a store, with a cursor, one edit at a time and, in cached
 * mode, a log of changes to apply or undo. FCurrent is the cursor's row, while FActiveEntry is the
 * record that field reads see; searches and calculations move the latter for a moment and restore
 * it. Edits live in FEditCells until Post builds a new row from them. Rows may arrive in portions:
 * those before FFetchedEnd are read, and records appended meanwhile stand after it until the rest
 * is in. Controls learn of changes through DataEvent.
 */
#include "DataSetUnit.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "DataSourceUnit.h"
#include "SysUtilsUnit.h"

namespace {
[[noreturn]] void Fail(const char* text) {
    throw EDatabaseError(QString::fromLatin1(text));
}

bool IsEditing(TDataSetState s) {
    return s == dsEdit || s == dsInsert;
}

// a + b, or the largest int when that would not fit.
int SaturatedSum(int a, int b) {
    // Comparing with the room left above a avoids the overflow of adding first; a must not be
    // negative.
    return b > std::numeric_limits<int>::max() - a ? std::numeric_limits<int>::max() : a + b;
}

// Restores a value when the scope ends, also on an exception.
template <class T>
class TRestore {
public:
    // The old value is taken in the initialiser list, before the body overwrites the variable.
    TRestore(T& ref, T value) : FRef(ref), FOld(ref) { ref = value; }
    ~TRestore() { FRef = FOld; }
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

private:
    T& FRef;
    T FOld;
};
}  // namespace

TDataSet::TDataSet(TComponent* AOwner) : TComponent(AOwner) {}

TDataSet::~TDataSet() {
    Destroying();
    // The loop relies on SetDataSet(nullptr) taking the source off this list through
    // RemoveDataSource.
    while (!FDataSources.empty())
        FDataSources.back()->SetDataSet(nullptr);
    SetMasterDataSet(nullptr);
    // Details and remaining fields may outlive this object, so their pointers back to it are
    // cleared.
    for (TDataSet* d : FDetails)
        d->FMaster = nullptr;
    for (TField* f : FFields)
        f->FDataSet = nullptr;
}

// Closes without events, so no handler runs while the owner is being taken down. Once the state is
// inactive, a second call, as from the destructor, closes nothing more.
void TDataSet::Destroying() {
    TComponent::Destroying();
    if (FState != dsInactive)
        CloseCursor(false);
}

// Empties an open dataset without closing it. The edit ends first because FEditEntry points into
// the store about to be cleared.
void TDataSet::ClearRecords() {
    EndEditing();
    FStore.Clear();
    FFetchedEnd = 0;
    SetCurrent(-1);
    FBof = FEof = true;
    DataEvent(deDataSetChange);
}

// ---- state ------------------------------------------------------------------------------------

void TDataSet::CheckActive() const {
    if (!Active())
        Fail("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckInactive() const {
    if (FState != dsInactive)
        Fail("Cannot perform this operation on an open dataset");
}

void TDataSet::SetActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

// Opening an open dataset does nothing. BeforeOpen runs while the state is still inactive, so an
// exception from it leaves the dataset closed with nothing to undo.
void TDataSet::Open() {
    if (FState != dsInactive)
        return;
    DoEvent(BeforeOpen);
    FState = dsOpening;
    try {
        InternalOpen();
        BindFields();
    } catch (...) {
        // A failed open takes back whatever was bound or stored. An error of the closing is
        // swallowed so that the caller gets the one that made the open fail.
        UnbindFields();
        FStore.Clear();
        FFetching = false;
        FFetchedEnd = 0;
        FState = dsInactive;
        try {
            InternalClose();
        } catch (...) {
        }
        throw;
    }
    // What InternalOpen stored counts as read; FetchRows brings the remaining rows while FFetching
    // is set.
    FFetchedEnd = FStore.Count();
    FCurrent = FStore.Count() > 0 ? 0 : -1;
    FActiveEntry = FCurrent >= 0 ? FStore.At(0) : nullptr;
    FBof = true;
    FEof = FStore.Count() == 0;
    // The first record's calculated fields are made before the change to browse state tells the
    // controls to look.
    Resync();
    SetState(dsBrowse);
    DoEvent(AfterOpen);
    if (!IsEmpty())
        DoEvent(AfterScroll);
}

void TDataSet::Close() {
    if (FState == dsInactive)
        return;
    CloseCursor(true);
}

// An edit in progress is dropped, not posted. With events the controls hear of the inactive state
// while the fields still exist; without events the state is set silently.
void TDataSet::CloseCursor(bool events) {
    if (events)
        DoEvent(BeforeClose);
    FEditEntry = nullptr;
    FEditCells.clear();
    if (events)
        SetState(dsInactive);
    else
        FState = dsInactive;
    FFetching = false;
    FFetchedEnd = 0;
    try {
        InternalClose();
    } catch (...) {
        // Fields and rows are released even when the closing fails, and the error still reaches
        // the caller.
        UnbindFields();
        FStore.Clear();
        throw;
    }
    UnbindFields();
    FStore.Clear();
    FActiveEntry = nullptr;
    FCurrent = -1;
    FBof = FEof = true;
    if (events)
        DoEvent(AfterClose);
}

// A real change of state also clears FModified, so code that wants the flag set must do it
// afterwards, as ResumeEditing does. Setting the same state again does neither.
void TDataSet::SetState(TDataSetState state) {
    if (FState == state)
        return;
    FState = state;
    FModified = false;
    DataEvent(deUpdateState);
}

void TDataSet::CheckCanModify() const {
    if (!CanModify())
        Fail("Cannot modify a read-only dataset");
}

// ---- fields -----------------------------------------------------------------------------------

TField* TDataSet::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FFields[static_cast<size_t>(index)];
}

namespace {
bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}
}  // namespace

// ASCII letters are hashed in upper case, in step with TAsciiNameEqual: names the comparison calls
// equal must have the same hash, or the index would miss them.
size_t TDataSet::TAsciiNameHash::operator()(const QString& name) const {
    size_t hash = 14695981039346656037ull;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u = static_cast<char16_t>(u - (u'a' - u'A'));
        hash = (hash ^ u) * 1099511628211ull;
    }
    return hash;
}

bool TDataSet::TAsciiNameEqual::operator()(const QString& a, const QString& b) const {
    if (a.size() != b.size())
        return false;
    const auto upper = [](char16_t u) { return u >= u'a' && u <= u'z' ? static_cast<char16_t>(u - (u'a' - u'A')) : u; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (upper(a[i].unicode()) != upper(b[i].unicode()))
            return false;
    return true;
}

// With fewer than 16 fields, or with a field name outside ASCII, the index stays unused and
// FindField goes on scanning the list.
void TDataSet::BuildFieldIndex() const {
    FFieldIndexBuilt = true;
    FFieldIndex.clear();
    // Where every name is ASCII, names equal but for case are equal in upper case.
    FFieldIndexUsed = FFields.size() >= 16 &&
                      std::all_of(FFields.begin(), FFields.end(), [](TField* f) { return IsAscii(f->FieldName()); });
    if (FFieldIndexUsed)
        for (TField* f : FFields)
            FFieldIndex.emplace(f->FieldName(), f);  // the first of a name stays
}

TField* TDataSet::FindField(const QString& name) const {
    // The index is built at the eighth lookup, so a dataset asked for a few fields does not pay
    // for it.
    if (!FFieldIndexBuilt && ++FFieldLookups >= 8)
        BuildFieldIndex();
    // A searched name outside ASCII takes the scan even when the index is there: case folding can
    // make such a letter equal to an ASCII one, as the Kelvin sign folds to k, which the index
    // cannot see.
    if (FFieldIndexBuilt && FFieldIndexUsed && IsAscii(name)) {
        const auto found = FFieldIndex.find(name);
        return found == FFieldIndex.end() ? nullptr : found->second;
    }
    // Names equal but for case have the same length.
    for (TField* f : FFields)
        if (f->FieldName().size() == name.size() && f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

TField* TDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name))
        return f;
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

void TDataSet::GetFieldNames(QStringList& names) const {
    names.clear();
    for (TField* f : FFields)
        names << f->FieldName();
}

// The dataset must be closed. The field is owned by this component, and name, type, size and kind
// are set before it is attached.
TField* TDataSet::AddField(const QString& name, TFieldType type, int size, TFieldKind kind) {
    CheckInactive();
    auto* field = new TField(this);
    field->SetFieldName(name);
    field->SetDataType(type);
    field->SetSize(size);
    field->SetFieldKind(kind);
    field->SetDataSet(this);
    return field;
}

void TDataSet::AddPersistentField(TField* field) {
    field->FDataSet = this;
    // Persistent fields stand before the fields made at open.
    auto it = std::find_if(FFields.begin(), FFields.end(), [](TField* f) { return !f->Persistent(); });
    FFields.insert(it, field);
    FieldsChanged();
}

void TDataSet::RemoveField(TField* field) {
    FFields.erase(std::remove(FFields.begin(), FFields.end(), field), FFields.end());
    field->FDataSet = nullptr;
    FieldsChanged();
}

int TDataSet::FieldIndex(const TField* field) const {
    auto it = std::find(FFields.begin(), FFields.end(), field);
    return it == FFields.end() ? -1 : static_cast<int>(it - FFields.begin());
}

void TDataSet::MoveField(TField* field, int index) {
    const int from = FieldIndex(field);
    if (from < 0)
        return;
    FFields.erase(FFields.begin() + from);
    // The position counts in the list without the moved field. With five fields, moving the first
    // to index 9 clamps to 4, the end of the remaining four.
    index = std::clamp(index, 0, FieldCount());
    FFields.insert(FFields.begin() + index, field);
    FieldsChanged();
    DataEvent(deLayoutChange);
}

// Ties the field list to the columns of the opened result. Fields present already get the column
// of their name or, when they are not data fields, a slot among the calculated values; columns
// left over get a new field each, which UnbindFields deletes again. A data field without a column
// throws, and Open then undoes the binding.
void TDataSet::BindFields() {
    FCalcCount = 0;
    std::vector<bool> covered(static_cast<size_t>(FFieldDefs.Count()), false);
    for (TField* f : FFields) {
        if (f->FieldKind() != fkData) {
            f->FCalcIndex = FCalcCount++;
            if (f->DataType() == ftUnknown)
                f->SetDataType(ftString);
            continue;
        }
        const int column = FFieldDefs.IndexOf(f->FieldName());
        if (column < 0)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName()));
        const TFieldDef& def = FFieldDefs.Items(column);
        f->FColumn = column;
        f->FOriginTable = def.OriginTable;
        f->FOriginColumn = def.OriginColumn;
        // A type set beforehand wins over the one of the column; an unknown type takes type and
        // size from it.
        if (f->DataType() == ftUnknown) {
            f->SetDataType(def.DataType);
            f->SetSize(def.Size);
        }
        covered[static_cast<size_t>(column)] = true;
    }
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        if (covered[static_cast<size_t>(i)])
            continue;
        const TFieldDef& def = FFieldDefs.Items(i);
        auto* f = new TField(nullptr);
        f->SetFieldName(def.Name);
        f->SetDataType(def.DataType == ftUnknown ? ftString : def.DataType);
        f->SetSize(def.Size);
        f->FDataSet = this;
        f->FColumn = i;
        f->FOriginTable = def.OriginTable;
        f->FOriginColumn = def.OriginColumn;
        FFields.push_back(f);
    }
    FieldsChanged();
    // The store learns the number of calculated slots once the fields have been counted, before
    // any record is calculated.
    FStore.SetCalcCount(FCalcCount);
}

// Persistent fields survive the close with their column and slot reset; fields made by BindFields
// are deleted. Pointers to the latter must not be kept across a close.
void TDataSet::UnbindFields() {
    std::vector<TField*> keep;
    for (TField* f : FFields) {
        if (f->Persistent()) {
            f->FColumn = -1;
            f->FCalcIndex = -1;
            keep.push_back(f);
        } else {
            f->FDataSet = nullptr;
            delete f;
        }
    }
    FFields = keep;
    FieldsChanged();
    FCalcCount = 0;
}

// The record being edited is read from its edit cells, other records from their stored row, so a
// reader sees typed values before they are posted. No entry gives a null cell.
TCellView TDataSet::NewCell(const TRecordEntry* entry, int column) const {
    if (entry && entry == FEditEntry)
        return FEditCells[static_cast<size_t>(column)].View();
    return entry ? CellOf(entry->Data, column) : TCellView();
}

// The value before the pending change. A modified record keeps it in Old, an inserted one has
// none, and a record in its first edit still has it in Data, which Post alone replaces.
TCellView TDataSet::OldCell(const TRecordEntry* entry, int column) const {
    if (!entry)
        return {};
    if (entry->Old)
        return CellOf(entry->Old, column);
    if (entry->Status == usInserted || (entry == FEditEntry && FState == dsInsert))
        return {};
    return CellOf(entry->Data, column);
}

TCellView TDataSet::FieldCell(const TField* field) const {
    CheckActive();
    TRecordEntry* entry = FActiveEntry;
    if (!entry)
        return {};
    if (field->FCalcIndex >= 0) {
        // Calculated values are made at the first read after they became invalid. While a
        // calculation runs, the state test stops a read from starting another one for the same
        // record.
        if (!entry->CalcValid && FState != dsCalcFields)
            const_cast<TDataSet*>(this)->CalculateFields(entry);
        return entry->Calc ? entry->Calc[field->FCalcIndex].View() : TCellView();
    }
    if (field->FColumn < 0)
        return {};
    return NewCell(entry, field->FColumn);
}

// Calculated and lookup fields keep no earlier value, so they answer with the present one.
TCellView TDataSet::OldFieldCell(const TField* field) const {
    CheckActive();
    if (field->FColumn < 0)
        return FieldCell(field);
    return OldCell(FActiveEntry, field->FColumn);
}

// Data fields are written into the edit cells, the other kinds into the record's calculated slots.
// During a calculation the slots may be written without an edit, and neither OnChange nor a
// control event follows, so a handler filling them does not set off notifications.
void TDataSet::WriteFieldCell(TField* field, TCellValue cell) {
    CheckActive();
    const bool calcState = FState == dsCalcFields;
    if (field->FieldKind() == fkData) {
        // The edit must belong to the active record; a write while FActiveEntry is aimed at
        // another row is refused.
        if (!IsEditing(FState) || FActiveEntry != FEditEntry)
            Fail("Dataset not in edit or insert mode");
        if (field->ReadOnly())
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()));
        if (field->FColumn < 0)
            return;
        FEditCells[static_cast<size_t>(field->FColumn)] = std::move(cell);
        FModified = true;
        // Without a handler the calculated values are lookups only: they are made again when next read.
        if (FAutoCalcFields && FCalcCount > 0) {
            if (OnCalcFields)
                CalculateFields(FEditEntry);
            else
                FEditEntry->CalcValid = false;
        }
    } else {
        if (!calcState && (!IsEditing(FState) || FActiveEntry != FEditEntry))
            Fail("Dataset not in edit or insert mode");
        if (field->ReadOnly() && !calcState && field->FieldKind() != fkLookup)
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field->DisplayName()));
        // The key fields are written first, through their own SetValue. When the lookup holds no
        // such value the lookup field's slot is left alone too.
        if (field->FieldKind() == fkLookup && !calcState && !WriteLookupField(field, cell))
            return;
        // Making the values first matters: otherwise the next read would find them invalid,
        // calculate and wipe the value just written.
        if (!calcState && !FActiveEntry->CalcValid)
            CalculateFields(FActiveEntry);  // a value written now is not made again at the next read
        if (TCellValue* values = FStore.CalcValues(FActiveEntry))
            values[field->FCalcIndex] = std::move(cell);
    }
    if (calcState)
        return;
    if (field->OnChange)
        field->OnChange(field);
    DataEvent(deFieldChange, field);
}

// Writing a lookup field stores the key of the looked-up value in the key fields. The value the keys
// already look up keeps them, whichever other keys share it; a value the lookup does not hold changes
// nothing: the keys stay and the field goes on showing what they look up (False).
bool TDataSet::WriteLookupField(TField* field, const TCellValue& cell) {
    TDataSet* lookup = field->LookupDataSet();
    const std::vector<TField*> keys = FieldList(field->KeyFields());
    // Without an open lookup dataset or key fields there is nothing to resolve, and the value is
    // stored in the slot as given.
    if (!lookup || !lookup->Active() || keys.empty())
        return true;
    const Variant value = VariantFromCell(field->DataType(), cell.View());
    std::vector<Variant> keyValues;
    for (TField* k : keys)
        keyValues.push_back(k->Value());
    const Variant shown = lookup->Lookup(field->LookupKeyFields(),
                                         keyValues.size() == 1 ? keyValues[0] : Variant::Array(keyValues),
                                         field->LookupResultField());
    // Suppose keys 5 and 9 both show X and the record holds 9. Writing X again stops here, where
    // the search below would take the first match and change the key to 5.
    if (!shown.IsNull() && shown == value)
        return true;
    const Variant found = lookup->Lookup(field->LookupResultField(), value, field->LookupKeyFields());
    if (found.IsNull())
        return false;
    // Lookup returns a plain value for one key field and an array in the order of the names for
    // several.
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i]->SetValue(keys.size() == 1 ? found : found[static_cast<int>(i)]);
    return true;
}

// Fills the slots of one record, which becomes the active one for the duration so that field reads
// refer to it. Lookups come first and OnCalcFields last, so the handler can use looked-up values.
// A lookup whose key is itself a lookup field finds that key only when the key field stands
// earlier in the field list.
void TDataSet::CalculateFields(TRecordEntry* entry) {
    if (FCalcCount == 0 || !entry)
        return;
    TRestore<TDataSetState> state(FState, dsCalcFields);
    TRestore<TRecordEntry*> active(FActiveEntry, entry);
    TCellValue* values = FStore.CalcValues(entry);
    for (int i = 0; i < FCalcCount; ++i)
        values[i] = TCellValue();
    entry->CalcValid = true;
    for (TField* f : FFields) {
        if (f->FieldKind() != fkLookup || !f->LookupDataSet() || !f->LookupDataSet()->Active())
            continue;
        const std::vector<TField*> keys = FieldList(f->KeyFields());
        if (keys.empty())
            continue;
        std::vector<Variant> keyValues;
        for (TField* k : keys)
            keyValues.push_back(k->Value());
        const Variant key = keyValues.size() == 1 ? keyValues[0] : Variant::Array(keyValues);
        const Variant v = f->LookupDataSet()->Lookup(f->LookupKeyFields(), key, f->LookupResultField());
        values[f->FCalcIndex] = CellFromVariant(f->DataType(), v);
    }
    DoEvent(OnCalcFields);
}

// Splits names such as "A;B" at the semicolons, trimming blanks and skipping empty parts. The kept
// lists hold bare field pointers and are right only as long as the field list stays the same. An
// unknown name throws before anything is kept.
std::vector<TField*> TDataSet::FieldList(const QString& names) const {
    // Lookups and locates name the same fields again and again.
    if (const auto kept = FFieldLists.find(names); kept != FFieldLists.end())
        return kept->second;
    std::vector<TField*> list;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        list.push_back(FieldByName(name.trimmed()));
    FFieldLists.emplace(names, list);
    return list;
}

// ---- rows read as they are needed ---------------------------------------------------------------

void TDataSet::FetchAll() {
    while (FFetching)
        FetchRows(std::numeric_limits<int>::max());
}

// Reads on until count rows are in or the source runs out; with 4 read and 10 wanted it asks for
// 6. Callers must still check the store's count afterwards.
void TDataSet::EnsureRows(int count) {
    while (FFetching && FFetchedEnd < count)
        FetchRows(count - FFetchedEnd);
}

void TDataSet::AddFetchedRows(const std::vector<TRecordEntry*>& entries) {
    if (entries.empty())
        return;
    const int at = FFetchedEnd;
    const int count = static_cast<int>(entries.size());
    FStore.InsertRows(at, entries);
    FFetchedEnd += count;
    // Rows go in before the records appended since the open, which move up. With 100 rows read and
    // the cursor on an appended record at index 100, 50 new rows put the cursor at 150, on the
    // same record.
    if (FCurrent >= at)
        FCurrent += count;
    // The controls learn of the rows; an edit in progress keeps its controls as they are until it ends.
    if (Active() && !IsEditing(FState))
        DataEvent(deDataSetChange);
}

void TDataSet::InsertIntoStore(int index, TRecordEntry* entry) {
    FStore.Insert(index, entry);
    // While rows are still unread, a record put exactly at FFetchedEnd is an appended one and
    // stays outside the read part; once reading is over, the whole store counts as read.
    if (index < FFetchedEnd || !FFetching)
        ++FFetchedEnd;
}

TRecordEntry* TDataSet::RemoveFromStore(int index) {
    TRecordEntry* entry = FStore.RemoveAt(index);
    if (index < FFetchedEnd)
        --FFetchedEnd;
    return entry;
}

// ---- cursor -----------------------------------------------------------------------------------

bool TDataSet::IsEmpty() const {
    if (FFetching && FStore.Count() == 0)
        const_cast<TDataSet*>(this)->EnsureRows(1);
    return FStore.Count() == 0;
}

int TDataSet::RecordCount() const {
    const_cast<TDataSet*>(this)->FetchAll();
    // A record still being inserted is in the store already but does not count until it is posted.
    return FStore.Count() - (FState == dsInsert ? 1 : 0);
}

int TDataSet::RecNo() const {
    // A record appended since the open has its place only once the rows before it are read.
    if (FFetching && FCurrent >= FFetchedEnd)
        const_cast<TDataSet*>(this)->FetchAll();
    return FCurrent + 1;
}

// Moves the cursor and the active record together. An index outside the store leaves no active
// record, and field reads then give null.
void TDataSet::SetCurrent(int index) {
    FCurrent = index;
    FActiveEntry = index >= 0 && index < FStore.Count() ? FStore.At(index) : nullptr;
}

// Brings the current record's calculated fields up to date, as a fetch does.
void TDataSet::Resync() {
    if (FCurrent >= FStore.Count())
        FCurrent = FStore.Count() - 1;
    SetCurrent(FCurrent);
    if (FActiveEntry && FCalcCount > 0)
        CalculateFields(FActiveEntry);
}

// CheckBrowseMode settles a pending edit before the cursor moves, here as in the other cursor
// moves; an error while posting leaves the cursor where it is.
void TDataSet::First() {
    CheckBrowseMode();
    EnsureRows(1);
    DoEvent(BeforeScroll);
    SetCurrent(FStore.Count() > 0 ? 0 : -1);
    FBof = true;
    FEof = FStore.Count() == 0;
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

void TDataSet::Last() {
    CheckBrowseMode();
    // The last row is known only when the rest has been read, so this can be slow on a large
    // result.
    FetchAll();
    DoEvent(BeforeScroll);
    SetCurrent(FStore.Count() - 1);
    FEof = true;
    FBof = FStore.Count() == 0;
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

// Returns how far the cursor really moved. FEof and FBof are set by trying to pass an end, not by
// reaching it: with five rows and the cursor at index 3, a move by 3 stops at index 4, sets FEof
// and returns 1, while a move by 1 also lands on 4 but leaves FEof false.
int TDataSet::MoveBy(int distance) {
    CheckBrowseMode();
    if (distance == 0 || (distance > 0 && FEof) || (distance < 0 && FBof))
        return 0;
    if (FFetching) {
        // For a record appended while rows are unread, its neighbours are known only after a full
        // read. Elsewhere a move forward reads just as far as its target.
        if (FCurrent >= FFetchedEnd)
            FetchAll();
        else if (distance > 0)
            EnsureRows(SaturatedSum(FCurrent + 1, distance));
    }
    FBof = FEof = false;
    DoEvent(BeforeScroll);
    const int last = FStore.Count() - 1;
    int target = FCurrent + distance;
    if (target > last) {
        target = last;
        FEof = true;
    } else if (target < 0) {
        target = 0;
        FBof = true;
    }
    const int moved = target - FCurrent;
    SetCurrent(target);
    Resync();
    DataEvent(deDataSetScroll);
    DoEvent(AfterScroll);
    return moved;
}

// Record numbers start at 1. A number outside the rows, or the present one, is ignored without an
// error.
void TDataSet::SetRecNo(int recNo) {
    CheckActive();
    EnsureRows(recNo);
    if (recNo >= 1 && recNo <= FStore.Count() && recNo != RecNo())
        MoveBy(recNo - RecNo());
}

int TDataSet::ActiveRecord() const {
    if (!FActiveEntry)
        return -1;
    // The position is looked up by Id. The cursor, or the row last set by SetActiveRecord, goes
    // along as the likely place.
    const bool current = FActiveEntry == (FCurrent >= 0 ? FStore.At(FCurrent) : nullptr);
    return FStore.IndexOf(FActiveEntry->Id, current ? FCurrent : FActiveHint);
}

// Aims field reads at another row without moving the cursor or sending events. The caller restores
// the returned index afterwards; an index outside the store makes the fields read as null.
int TDataSet::SetActiveRecord(int index) {
    const int previous = ActiveRecord();
    FActiveHint = index;
    if (index >= 0 && index < FStore.Count())
        FActiveEntry = FStore.At(index);
    else
        FActiveEntry = nullptr;
    return previous;
}

// A bookmark holds the record's Id, not its position, so it stays right when rows are inserted,
// fetched or removed before it.
TBookmark TDataSet::GetBookmark() const {
    CheckActive();
    return FCurrent >= 0 ? TBookmark{FStore.At(FCurrent)->Id} : TBookmark{};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    return Active() && !bookmark.IsNull() && FStore.IndexOf(bookmark.Id) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    CheckBrowseMode();
    const int index = bookmark.IsNull() ? -1 : FStore.IndexOf(bookmark.Id, FCurrent);
    // The failure comes before BeforeScroll and before the cursor is touched, though a pending
    // edit has already been posted or cancelled.
    if (index < 0)
        Fail("Record not found");
    DoEvent(BeforeScroll);
    SetCurrent(index);
    FBof = FEof = false;
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

// Compares the active record with the keys. Null equals only null. Text honours the options,
// numbers compare by value so that an integer 3 matches 3.0, and other cells match when they are
// the same or read the same as text. A single field that differs settles the answer.
bool TDataSet::RecordMatches(const std::vector<TField*>& fields, const std::vector<TCellValue>& keys,
                             const std::vector<QString>& texts, TLocateOptions options) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        const TCellView cell = FieldCell(fields[i]);
        const TCellView key = keys[i].View();
        if (key.IsNull() || cell.IsNull()) {
            if (key.IsNull() != cell.IsNull())
                return false;
            continue;
        }
        const bool textual = key.Type == TCellType::Text && cell.Type == TCellType::Text;
        if (textual && options != 0) {
            const QString value = cell.Text();
            const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const bool ok = (options & loPartialKey) ? value.startsWith(texts[i], cs) : value.compare(texts[i], cs) == 0;
            if (!ok)
                return false;
        } else if ((key.Type == TCellType::Int || key.Type == TCellType::Float) &&
                   (cell.Type == TCellType::Int || cell.Type == TCellType::Float)) {
            const double a = key.Type == TCellType::Int ? static_cast<double>(key.Int) : key.Float;
            const double b = cell.Type == TCellType::Int ? static_cast<double>(cell.Int) : cell.Float;
            if (a != b)
                return false;
        } else if (!SameCell(cell, key) && StringFromCell(fields[i]->DataType(), cell) != texts[i]) {
            return false;
        }
    }
    return true;
}

// Returns the row of the first match or -1, leaving the cursor alone. Each key is converted to its
// field's type once, with its text beside it, so the conversion is not repeated for each row.
int TDataSet::FindRecord(const std::vector<TField*>& fields, const Variant& values, TLocateOptions options) {
    std::vector<TCellValue> keys;
    std::vector<QString> texts;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Variant& v = fields.size() == 1 && !values.IsArray() ? values : values[static_cast<int>(i)];
        keys.push_back(CellFromVariant(fields[i]->DataType(), v));
        texts.push_back(StringFromCell(fields[i]->DataType(), keys.back().View()));
    }
    const auto search = [&](int from, int to) {
        // RecordMatches reads through FieldCell, which looks at the active record, so each
        // candidate row becomes active in turn; the caller's record returns at the end of the
        // scope.
        TRestore<TRecordEntry*> active(FActiveEntry, nullptr);
        for (int row = from; row < to; ++row) {
            FActiveEntry = FStore.At(row);
            if (RecordMatches(fields, keys, texts, options))
                return row;
        }
        return -1;
    };
    // The rows read so far come first; the records appended since stand after the rows unread.
    const int read = FFetching ? FFetchedEnd : FStore.Count();
    const int row = search(0, read);
    if (row >= 0 || !FFetching)
        return row;
    FetchAll();
    // The search goes on where the first one stopped. The new rows begin there, followed by the
    // appended records, which the reading has moved behind them.
    return search(read, FStore.Count());
}

bool TDataSet::Locate(const QString& KeyFields, const Variant& KeyValues, TLocateOptions Options) {
    CheckBrowseMode();
    const std::vector<TField*> fields = FieldList(KeyFields);
    // BeforeScroll fires even when the search then finds nothing; in that case the cursor, FBof
    // and FEof stay unchanged.
    DoEvent(BeforeScroll);
    const int row = FindRecord(fields, KeyValues, Options);
    if (row < 0)
        return false;
    SetCurrent(row);
    FBof = FEof = false;
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
    return true;
}

// Unlike Locate it neither moves the cursor nor fires scroll events, and it settles no pending
// edit, so it can be used while a record is being edited. No match gives null; several result
// fields give an array.
Variant TDataSet::Lookup(const QString& KeyFields, const Variant& KeyValues, const QString& ResultFields) {
    CheckActive();
    const std::vector<TField*> fields = FieldList(KeyFields);
    const std::vector<TField*> results = FieldList(ResultFields);
    const int row = FindRecord(fields, KeyValues, 0);
    if (row < 0)
        return Variant::Null();
    TRestore<TRecordEntry*> active(FActiveEntry, FStore.At(row));
    if (results.size() == 1)
        return results[0]->Value();
    std::vector<Variant> values;
    for (TField* f : results)
        values.push_back(f->Value());
    return Variant::Array(values);
}

void TDataSet::DisableControls() {
    // Calls nest; the state is noted at the outermost one for the comparison in EnableControls.
    if (FDisableCount++ == 0) {
        FDisableState = FState;
        FEnableEvent = deDataSetChange;
    }
}

void TDataSet::EnableControls() {
    if (FDisableCount == 0 || --FDisableCount > 0)
        return;
    if (FDisableState != FState)
        DataEvent(deUpdateState);
    // One event stands for the changes held back meanwhile: a data change, or a layout change when
    // DataEvent noted one. It is left out when the dataset was closed at either end.
    if (FDisableState != dsInactive && FState != dsInactive)
        DataEvent(FEnableEvent);
}

// ---- editing ----------------------------------------------------------------------------------

void TDataSet::CheckBrowseMode() {
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (IsEditing(FState)) {
        // The controls hand over text still being typed before FModified is looked at; in the
        // other order a last typed value would be cancelled with the record.
        UpdateRecord();
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::UpdateRecord() {
    if (!IsEditing(FState))
        Fail("Dataset not in edit or insert mode");
    DataEvent(deUpdateRecord);
}

void TDataSet::BeginInsertAppend() {
    CheckBrowseMode();
    CheckCanModify();
    DoEvent(BeforeInsert);
    DoEvent(BeforeScroll);
}

void TDataSet::InsertRecordAt(int index) {
    // Cancel goes back to this record. An Id is used because indexes shift with the insertion; 0
    // stands for an empty dataset.
    FInsertReturnId = FCurrent >= 0 ? FStore.At(FCurrent)->Id : 0;
    const int columns = FFieldDefs.Count();
    std::vector<TCellView> nulls(static_cast<size_t>(columns));
    TRecordEntry* entry = FStore.NewEntry(FStore.BuildRow(nulls.data(), columns));
    entry->CalcValid = true;
    InsertIntoStore(index, entry);
    SetCurrent(index);
    FEditEntry = entry;
    FEditCells.assign(static_cast<size_t>(columns), TCellValue());
    FBof = FEof = false;
    SetState(dsInsert);
    try {
        DoEvent(OnNewRecord);
    } catch (...) {
        // A failing OnNewRecord leaves no half-made record: the edit ends, the record goes, and
        // the cursor returns to the remembered one.
        EndEditing();
        RemoveFromStore(index);
        SetCurrent(FStore.IndexOf(FInsertReturnId));
        SetState(dsBrowse);
        Resync();
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes, so a new record the user never touched
    // is cancelled, not posted, when the cursor moves on.
    FModified = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterInsert);
    DoEvent(AfterScroll);
}

void TDataSet::Insert() {
    BeginInsertAppend();
    // A record inserted before one appended since the open needs the rows unread before it.
    if (FFetching && (FCurrent < 0 || FCurrent >= FFetchedEnd))
        FetchAll();
    InsertRecordAt(FCurrent < 0 ? 0 : FCurrent);
}

// The record goes to the end of the store without reading the outstanding rows; AddFetchedRows
// later slips them in before it.
void TDataSet::Append() {
    BeginInsertAppend();
    InsertRecordAt(FStore.Count());
}

void TDataSet::Edit() {
    CheckActive();
    if (IsEditing(FState))
        return;
    // Editing an empty dataset starts an insert, with the insert events in place of the edit
    // events.
    if (IsEmpty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    DoEvent(BeforeEdit);
    TRecordEntry* entry = FStore.At(FCurrent);
    const int columns = FFieldDefs.Count();
    FEditCells.resize(static_cast<size_t>(columns));
    // The cells are copies and the stored row stays untouched, so Cancel has nothing to restore
    // beyond dropping them.
    for (int i = 0; i < columns; ++i)
        FEditCells[static_cast<size_t>(i)] = TCellValue::Of(CellOf(entry->Data, i));
    FEditEntry = entry;
    SetCurrent(FCurrent);
    CalculateFields(entry);
    SetState(dsEdit);
    DataEvent(deRecordChange);
    DoEvent(AfterEdit);
}

void TDataSet::EndEditing() {
    FEditEntry = nullptr;
    FEditCells.clear();
}

// Checks the active record, so Post must have put the cursor on the edited one. An empty text
// counts as missing, the same as null; read-only fields are passed over because the user cannot
// fill them.
void TDataSet::CheckRequiredFields() const {
    for (TField* f : FFields) {
        if (!f->Required() || f->ReadOnly() || f->FieldKind() != fkData)
            continue;
        const TCellView c = FieldCell(f);
        if (c.IsNull() || (c.Type == TCellType::Text && c.Size == 0))
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
    }
}

// Nothing stored changes until the checks and the write have passed: an exception before that
// leaves the record in its edit with the typed values kept.
void TDataSet::Post() {
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforePost);
    // A BeforePost handler may have moved the cursor or caused rows to be read, so the record is
    // found again by its Id.
    SetCurrent(FStore.IndexOf(FEditEntry->Id, FCurrent));
    CheckRequiredFields();
    TRecordEntry& entry = *FEditEntry;
    const bool inserting = FState == dsInsert;
    std::vector<TCellView> cells;
    cells.reserve(FEditCells.size());
    for (const TCellValue& c : FEditCells)
        cells.push_back(c.View());
    const TRowData* row = FStore.BuildRow(cells.data(), static_cast<int>(cells.size()));
    if (FCachedUpdates) {
        if (inserting) {
            entry.Status = usInserted;
        } else if (entry.Status == usUnmodified) {
            // The old row is saved at the first change alone. Further edits before an apply keep
            // it, so a cancel returns to the row as it was before any of them. An inserted record
            // edited again remains an insert.
            entry.Old = entry.Data;
            entry.Status = usModified;
        }
        FStore.Log(&entry);
    } else {
        // Written at once; the returned row replaces the edited one, so WriteRecord can hand back
        // a row other than the one it was given.
        row = WriteRecord(inserting ? ukInsert : ukModify, entry, row);
    }
    entry.Data = row;
    FStore.Note(&entry);
    EndEditing();
    SetState(dsBrowse);
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterPost);
}

namespace {
// Field types that store the text SetAsString is given as it stands.
bool StoresTextAsGiven(TFieldType type) {
    return type == ftString || type == ftMemo || type == ftUnknown;
}
// Whether the text is what QString::fromUtf8 and back again give: valid UTF-8 without the leading
// byte order mark the decoding drops.
bool StoredAsGiven(QByteArrayView text) {
    return text.isValidUtf8() && !text.startsWith("\xEF\xBB\xBF");
}
}  // namespace

// Tells whether the record can go into the store in one step with the same outcome as Append, the
// field writes and Post. Handlers, calculated fields, listening controls or a direct write would
// notice the difference, so each of them rules it out.
bool TDataSet::CanAppendWhole(const std::vector<TField*>& fields, std::span<const QByteArrayView> texts) {
    if (FState != dsBrowse || !CanModify() || FCalcCount > 0 || (FDisableCount == 0 && !FDataSources.empty()) ||
        (!FCachedUpdates && WritesRecords()))
        return false;
    if (BeforeInsert || BeforeScroll || OnNewRecord || AfterInsert || AfterScroll || BeforePost || AfterPost)
        return false;
    // The marks are left in the member for AppendTexts, which sets the unmarked columns to null.
    // They also expose a column named twice, which takes the slow way.
    std::vector<char>& written = FAppendWritten;
    written.assign(static_cast<size_t>(FFieldDefs.Count()), 0);
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField* f = fields[i];
        // The slow way decodes and encodes the text again, which may alter it, so only text that
        // survives this unchanged qualifies; one starting with a byte order mark does not.
        if (f->FDataSet != this || f->FieldKind() != fkData || f->ReadOnly() || f->OnChange ||
            !StoresTextAsGiven(f->DataType()) || f->FColumn < 0 || f->FColumn >= FFieldDefs.Count() ||
            written[static_cast<size_t>(f->FColumn)] || !StoredAsGiven(texts[i]))
            return false;
        written[static_cast<size_t>(f->FColumn)] = 1;
    }
    // A required field left empty fails the post: the steps take it.
    for (const TField* f : FFields) {
        if (!f->Required() || f->ReadOnly() || f->FieldKind() != fkData)
            continue;
        const auto given = std::find(fields.begin(), fields.end(), f);
        if (given == fields.end() || texts[static_cast<size_t>(given - fields.begin())].isEmpty())
            return false;
    }
    return true;
}

// Appends one record, each text going to the field at the same position. The short way writes the
// bytes straight into a new row and stays in browse state throughout, sending no events; otherwise
// the ordinary steps run.
void TDataSet::AppendTexts(const std::vector<TField*>& Fields, std::span<const QByteArrayView> Texts) {
    if (Texts.size() != Fields.size())
        Fail("One text for each field is needed");
    if (!CanAppendWhole(Fields, Texts)) {
        Append();
        for (size_t i = 0; i < Fields.size(); ++i)
            Fields[i]->SetAsString(QString::fromUtf8(Texts[i]));
        Post();
        return;
    }
    // CanAppendWhole marked the columns written.
    const int columns = FFieldDefs.Count();
    TRowWriter row(FStore, columns);
    for (size_t i = 0; i < Fields.size(); ++i)
        row.SetBytes(Fields[i]->FColumn, TCellType::Text, Texts[i].data(), static_cast<int>(Texts[i].size()));
    // Columns without a text must be set to null explicitly so that the row has a value in each of
    // them.
    for (int c = 0; c < columns; ++c)
        if (!FAppendWritten[static_cast<size_t>(c)])
            row.SetNull(c);
    FInsertReturnId = FCurrent >= 0 ? FStore.At(FCurrent)->Id : 0;
    TRecordEntry* entry = FStore.NewEntry(row.Finish());
    entry->CalcValid = true;
    if (FCachedUpdates) {
        entry->Status = usInserted;
        FStore.Log(entry);
    }
    const int index = FStore.Count();
    InsertIntoStore(index, entry);
    SetCurrent(index);
    FBof = FEof = false;
    FModified = false;
}

void TDataSet::Cancel() {
    if (!IsEditing(FState))
        return;
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforeCancel);
    const bool inserting = FState == dsInsert;
    TRecordEntry* entry = FEditEntry;
    EndEditing();
    if (inserting) {
        // The entry is removed by its Id because its index may have changed since the insertion.
        RemoveFromStore(FStore.IndexOf(entry->Id, FCurrent));
        int back = FStore.IndexOf(FInsertReturnId);
        // Normally the record current before the insertion; when that is gone, the nearest index
        // still in the store, or -1 when nothing is left.
        SetCurrent(back >= 0 ? back : std::min(FCurrent, FStore.Count() - 1));
        FBof = FEof = FStore.Count() == 0;
    }
    SetState(dsBrowse);
    Resync();
    DataEvent(deDataSetChange);
    DoEvent(AfterCancel);
}

// During an insert the new record is merely cancelled, without delete events. Otherwise the record
// leaves the store after the change was logged or written, so a failing write keeps it in place.
void TDataSet::Delete() {
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        Fail("Cannot perform this operation on an empty dataset");
    CheckCanModify();
    // The record that follows one appended since the open is known once the rows unread are read.
    if (FFetching && FCurrent >= FFetchedEnd)
        FetchAll();
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforeDelete);
    DoEvent(BeforeScroll);
    TRecordEntry& entry = *FStore.At(FCurrent);
    if (FCachedUpdates) {
        if (entry.Status == usInserted) {
            // The database never had this record, so its insertion is struck from the log and no
            // delete is recorded.
            FStore.Unlog(&entry);
        } else {
            entry.Status = usDeleted;
            // CancelUpdates puts the record back at this index, which refers to the rows as they
            // stand at this moment.
            entry.DeletedAt = FCurrent;
            FStore.Log(&entry);
            FStore.AddDeleted(&entry);
        }
    } else {
        WriteRecord(ukDelete, entry, nullptr);
    }
    RemoveCurrent();
    BrowseAfterRemoval();
    DoEvent(AfterDelete);
    DoEvent(AfterScroll);
}

// Removes a new record without the cancel, delete or scroll events, whether it is still being
// inserted or was posted in cached mode and not yet applied. Any other record is refused, since
// dropping it here would leave its row in the database.
void TDataSet::DropUnwrittenRecord() {
    CheckActive();
    if (FState == dsInsert) {
        TRecordEntry* entry = FEditEntry;
        EndEditing();
        RemoveFromStore(FStore.IndexOf(entry->Id, FCurrent));
        const int back = FStore.IndexOf(FInsertReturnId);
        SetCurrent(back >= 0 ? back : std::min(FCurrent, FStore.Count() - 1));
    } else {
        TRecordEntry* entry = FCurrent >= 0 && FCurrent < FStore.Count() ? FStore.At(FCurrent) : nullptr;
        if (!entry || !FCachedUpdates || entry->Status != usInserted)
            Fail("Only a record that was never written can be dropped");
        if (FFetching && FCurrent >= FFetchedEnd)
            FetchAll();
        FStore.Unlog(entry);
        RemoveCurrent();
    }
    BrowseAfterRemoval();
}

void TDataSet::RemoveCurrent() {
    RemoveFromStore(FCurrent);
    EndEditing();
    // The row that follows is read before the cursor is placed, so the cursor lands on it and not
    // on the row before. After removing the last of three rows, index 2 becomes min(2, 1) = 1.
    EnsureRows(FCurrent + 1);
    SetCurrent(std::min(FCurrent, FStore.Count() - 1));
}

void TDataSet::BrowseAfterRemoval() {
    FBof = FEof = FStore.Count() == 0;
    SetState(dsBrowse);
    Resync();
    DataEvent(deDataSetChange);
}

// Puts the cursor on the record Id and, when State is an edit or insert state, reopens the edit
// with the given cells. Returns False when the record is no longer in the store. An edit of
// another record is given up without posting.
bool TDataSet::ResumeEditing(quint32 Id, TDataSetState State, std::vector<TCellValue> Cells) {
    CheckActive();
    const bool editing = State == dsEdit || State == dsInsert;
    if (IsEditing(FState) && !(editing && FState == State && FEditEntry->Id == Id)) {
        TRecordEntry* entry = FEditEntry;
        const bool inserting = FState == dsInsert;
        EndEditing();
        // A half-made insert leaves the store, unless it is the very record to be resumed.
        if (inserting && entry->Id != Id) {
            const int at = FStore.IndexOf(entry->Id, FCurrent);
            if (at >= 0)
                RemoveFromStore(at);
        }
        SetState(dsBrowse);
    }
    const int index = FStore.IndexOf(Id, FCurrent);
    if (index < 0) {
        Resync();
        DataEvent(deDataSetChange);
        return false;
    }
    SetCurrent(index);
    FBof = FEof = false;
    TRecordEntry* entry = FStore.At(index);
    if (editing) {
        const size_t columns = static_cast<size_t>(FFieldDefs.Count());
        // Columns beyond the given cells take their stored values, and surplus cells are cut off,
        // so the edit has one cell for each column.
        for (size_t i = Cells.size(); i < columns; ++i)
            Cells.push_back(TCellValue::Of(CellOf(entry->Data, static_cast<int>(i))));
        Cells.resize(columns);
        FEditEntry = entry;
        FEditCells = std::move(Cells);
        SetState(State);
        // Set after SetState, which clears it. The resumed values count as changes, so leaving the
        // record posts them.
        FModified = true;
    }
    entry->CalcValid = false;
    Resync();
    DataEvent(deDataSetChange);
    return true;
}

// The base class has no database behind it: the new row is accepted as it is, and derived classes
// do the writing.
const TRowData* TDataSet::WriteRecord(TUpdateKind, TRecordEntry&, const TRowData* newRow) {
    return newRow;
}

void TDataSet::ApplyRecord(TUpdateKind, TRecordEntry&) {}

// ---- cached updates ---------------------------------------------------------------------------

void TDataSet::SetCachedUpdates(bool value) {
    if (value == FCachedUpdates)
        return;
    // Without cached mode a log has no use, so turning it off on an open dataset undoes the
    // pending changes; they are not applied.
    if (!value && Active())
        CancelUpdates();
    FCachedUpdates = value;
}

TUpdateStatus TDataSet::UpdateStatus() const {
    CheckActive();
    return FActiveEntry ? FActiveEntry->Status : usUnmodified;
}

// Sends the logged changes one by one between StartApply and EndApply. When one fails for good,
// EndApply(false) is called and log and statuses stay as they were, so the same changes can be
// applied again.
void TDataSet::ApplyUpdates() {
    CheckActive();
    if (FState != dsBrowse)
        Post();
    if (!FCachedUpdates)
        Fail("Not in cached update mode");
    const std::vector<TRecordEntry*> log = FStore.ChangeLog();
    std::vector<TRecordEntry*> skipped;
    StartApply();
    try {
        for (TRecordEntry* entry : log) {
            const TUpdateKind kind = entry->Status == usInserted ? ukInsert : entry->Status == usDeleted ? ukDelete : ukModify;
            for (;;) {
                // Failure is the default: without an OnUpdateError handler, or with one that
                // decides nothing, the error goes to the caller. A retry runs the same entry again
                // with the answer reset.
                TUpdateAction action = uaFail;
                try {
                    // The entry becomes active so that field reads, in the writing and in the
                    // handler, see the record at hand, even a deleted one no longer among the
                    // rows.
                    TRestore<TRecordEntry*> active(FActiveEntry, entry);
                    ApplyRecord(kind, *entry);
                    break;
                } catch (EDatabaseError& e) {
                    if (OnUpdateError) {
                        TRestore<TRecordEntry*> active(FActiveEntry, entry);
                        OnUpdateError(this, e, kind, action);
                    }
                    if (action == uaFail)
                        throw;
                    if (action == uaAbort)
                        Abort();
                }
                // A skipped change is kept out of the commit below and stays pending for the next
                // apply.
                if (action == uaSkip)
                    skipped.push_back(entry);
                if (action != uaRetry)
                    break;
            }
        }
    } catch (...) {
        EndApply(false);
        SetCurrent(FCurrent);
        throw;
    }
    EndApply(true);
    CommitLogged(skipped);
}

void TDataSet::CommitLogged(const std::vector<TRecordEntry*>& keep) {
    // The loop walks a copy because Unlog changes the log itself.
    const std::vector<TRecordEntry*> log = FStore.ChangeLog();
    for (TRecordEntry* entry : log) {
        if (std::find(keep.begin(), keep.end(), entry) != keep.end())
            continue;
        if (entry->Status == usDeleted)
            FStore.ForgetDeleted(entry);
        // The current row becomes the new starting point: with Old gone, a later cancel cannot go
        // back beyond it.
        entry->Status = usUnmodified;
        entry->Old = nullptr;
        FStore.Unlog(entry);
    }
}

void TDataSet::CommitUpdates() {
    CheckActive();
    CommitLogged({});
}

void TDataSet::CancelUpdates() {
    CheckActive();
    // Deleted records go back to the places they had among all the rows.
    FetchAll();
    Cancel();
    const quint32 currentId = FCurrent >= 0 ? FStore.At(FCurrent)->Id : 0;
    std::vector<TRecordEntry*> log = FStore.ChangeLog();
    // Undone newest first, because each DeletedAt is right only for the rows of its time. From A B
    // C, deleting A and then B notes index 0 twice; putting back B and then A gives A B C, while
    // the other order would give B A C.
    std::reverse(log.begin(), log.end());
    for (TRecordEntry* entry : log) {
        switch (entry->Status) {
        case usModified:
            entry->Data = entry->Old;
            FStore.Note(entry);
            break;
        case usInserted:
            RemoveFromStore(FStore.IndexOf(entry->Id));
            break;
        case usDeleted:
            // A record modified before its deletion returns with the row it had before the
            // modification.
            if (entry->Old)
                entry->Data = entry->Old;
            InsertIntoStore(entry->DeletedAt, entry);
            FStore.ForgetDeleted(entry);
            break;
        case usUnmodified:
            break;
        }
        entry->Old = nullptr;
        entry->Status = usUnmodified;
        entry->CalcValid = false;
    }
    FStore.ClearLog();
    const int index = currentId ? FStore.IndexOf(currentId) : -1;
    // The cursor stays on its record when that survives. When it was an insertion now removed, the
    // index is kept within the remaining rows.
    SetCurrent(index >= 0 ? index : std::min(std::max(FCurrent, 0), FStore.Count() - 1));
    FBof = FEof = FStore.Count() == 0;
    Resync();
    DataEvent(deDataSetChange);
}

// ---- master/detail and data sources -----------------------------------------------------------

void TDataSet::SetMasterDataSet(TDataSet* master) {
    if (master == FMaster)
        return;
    if (FMaster)
        FMaster->FDetails.erase(std::remove(FMaster->FDetails.begin(), FMaster->FDetails.end(), this), FMaster->FDetails.end());
    FMaster = master;
    if (master)
        master->FDetails.push_back(this);
}

void TDataSet::AddDataSource(TDataSource* source) {
    FDataSources.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source) {
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), source), FDataSources.end());
}

void TDataSet::DataEvent(TDataEvent event, TField* field) {
    if (FDisableCount == 0) {
        // Going by index and reading the size each round keeps the loop valid when a source is
        // added to the list during an event.
        for (size_t i = 0; i < FDataSources.size(); ++i)
            FDataSources[i]->DataEvent(event, field);
    } else if ((event == deUpdateState && FState == dsInactive) || event == deLayoutChange) {
        // While the controls are disabled events are dropped, not queued. Only a close or a layout
        // change is remembered, turning the single event sent at enabling into a layout change.
        FEnableEvent = deLayoutChange;
    }
}
