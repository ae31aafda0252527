/*
 * Carries a dataset's state and events to the links of data-aware controls. An event enters
 * TDataSource::DataEvent, goes to the links first and then to the source's own handlers, while a
 * state change takes the UpdateState path. Source and link each keep the state last shown and tell
 * nobody when it has not changed. Both sides hold plain pointers to each other, so the setters and
 * destructors must update both ends together.
 */
#include "DataSourceUnit.h"

#include <algorithm>

// ---- TDataLink --------------------------------------------------------------------------------

TDataLink::~TDataLink() {
    if (FDataSource)
        FDataSource->FLinks.erase(std::remove(FDataSource->FLinks.begin(), FDataSource->FLinks.end(), this),
                                  FDataSource->FLinks.end());
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == FDataSource)
        return;
    if (FDataSource)
        FDataSource->FLinks.erase(std::remove(FDataSource->FLinks.begin(), FDataSource->FLinks.end(), this),
                                  FDataSource->FLinks.end());
    FDataSource = source;
    if (source)
        source->FLinks.push_back(this);
    // With a null source this reads dsInactive, so a link that was active or editing gets its
    // hooks called on being detached.
    UpdateState();
}

TDataSet* TDataLink::DataSet() const {
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TDataLink::SetReadOnly(bool value) {
    FReadOnly = value;
    UpdateState();
}

// FEditing is not set here: it follows when the state change comes back through the source to
// UpdateState. With AutoEdit off nothing starts, and the result is false.
bool TDataLink::Edit() {
    if (!FReadOnly && FDataSource && FDataSource->State() == dsBrowse)
        FDataSource->Edit();
    return FEditing;
}

void TDataLink::UpdateState() {
    const TDataSetState state = FDataSource ? FDataSource->State() : dsInactive;
    SetActive(state != dsInactive);
    SetEditing((state == dsEdit || state == dsInsert) && !FReadOnly);
}

void TDataLink::SetActive(bool value) {
    if (FActive == value)
        return;
    FActive = value;
    ActiveChanged();
}

void TDataLink::SetEditing(bool value) {
    if (FEditing == value)
        return;
    FEditing = value;
    EditingChanged();
}

void TDataLink::DataEvent(TDataEvent event, TField* field) {
    switch (event) {
    case deUpdateState:
        UpdateState();
        break;
    case deFieldChange:
        RecordChanged(field);
        break;
    case deRecordChange:
        RecordChanged(nullptr);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(0);
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        UpdateData();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    }
}

// ---- TDataSource ------------------------------------------------------------------------------

TDataSource::TDataSource(TComponent* AOwner) : TComponent(AOwner) {}

TDataSource::~TDataSource() {
    FDestroying = true;
    SetDataSet(nullptr);
    // Each SetDataSource(nullptr) erases its link from FLinks, so the loop needs a copy.
    const std::vector<TDataLink*> links = FLinks;
    for (TDataLink* link : links)
        link->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == FDataSet)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (dataSet)
        dataSet->AddDataSource(this);
    UpdateState();
}

void TDataSource::SetEnabled(bool value) {
    FEnabled = value;
    UpdateState();
}

void TDataSource::Edit() {
    if (FAutoEdit && FState == dsBrowse && FDataSet)
        FDataSet->Edit();
}

void TDataSource::NotifyLinks(TDataEvent event, TField* field) {
    // A hook may detach or destroy links while the loop runs. The copy keeps the iteration valid,
    // and the search in FLinks skips a link that has gone before its pointer is used.
    const std::vector<TDataLink*> links = FLinks;
    for (TDataLink* link : links)
        if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end())
            link->DataEvent(event, field);
}

void TDataSource::UpdateState() {
    const TDataSetState state = FEnabled && FDataSet ? FDataSet->State() : dsInactive;
    // Opening and calculating are passing states and leave the shown one as it was: an open
    // appears to the links as one step from dsInactive to dsBrowse.
    const TDataSetState shown = state == dsOpening || state == dsCalcFields ? FState : state;
    if (shown == FState)
        return;
    const TDataSetState prior = FState;
    FState = shown;
    NotifyLinks(deUpdateState, nullptr);
    if (FDestroying || (ComponentState() & csDestroying))
        return;
    if (OnStateChange)
        OnStateChange(this);
    // Leaving dsInactive means there is now a record to show, so handlers get a data change for
    // the whole record too.
    if (prior == dsInactive && OnDataChange)
        OnDataChange(this, nullptr);
}

void TDataSource::DataEvent(TDataEvent event, TField* field) {
    if (event == deUpdateState) {
        UpdateState();
        return;
    }
    // A disabled source also shows dsInactive, so its dataset's events end here.
    if (FState == dsInactive)
        return;
    NotifyLinks(event, field);
    if (ComponentState() & csDestroying)
        return;
    switch (event) {
    case deFieldChange:
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (OnDataChange)
            OnDataChange(this, event == deFieldChange ? field : nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        break;
    default:
        break;
    }
}
