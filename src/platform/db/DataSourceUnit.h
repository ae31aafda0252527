#pragma once
// The data source between a dataset and its data-aware controls: it follows the dataset's state,
// raises OnStateChange and OnDataChange, and passes every data event to its links. A control owns
// a TDataLink subclass and overrides the hooks it needs.

#include <functional>
#include <vector>

#include "ClassesUnit.h"
#include "DataSetUnit.h"

class TDataSource;
class TField;

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Puts the dataset in edit state when the data source allows it; true when editing.
    bool Edit();

protected:
    virtual void ActiveChanged() {}
    virtual void EditingChanged() {}
    // The whole set changed (open, post, cancel, delete, a jump); field is nullptr.
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int distance) {
        (void)distance;
        DataSetChanged();
    }
    virtual void LayoutChanged() { DataSetChanged(); }
    // One field changed (field) or the whole current record (nullptr).
    virtual void RecordChanged(TField* field) { (void)field; }
    // Before a post: the control writes its pending text into the field.
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}

private:
    friend class TDataSource;
    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();
    void SetActive(bool value);
    void SetEditing(bool value);

    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
};

using TDataSourceNotifyEvent = std::function<void(TDataSource* Sender)>;
using TDataChangeEvent = std::function<void(TDataSource* Sender, TField* Field)>;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    // The dataset's state, dsInactive while disabled or without a dataset.
    TDataSetState State() const { return FState; }
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool value) { FAutoEdit = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Starts editing when AutoEdit allows it and the dataset is browsing.
    void Edit();
    int LinkCount() const { return static_cast<int>(FLinks.size()); }

    TDataSourceNotifyEvent OnStateChange;
    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnUpdateData;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent event, TField* field);
    void NotifyLinks(TDataEvent event, TField* field);
    void UpdateState();

    TDataSet* FDataSet = nullptr;
    TDataSetState FState = dsInactive;
    bool FAutoEdit = true;
    bool FEnabled = true;
    bool FDestroying = false;
    std::vector<TDataLink*> FLinks;
};
