#pragma once
// Fake client services for the caller-id windows that log what they are handed into a test's log
// (any struct with Condition, Params, Caption, ListRuns, PickerRuns, PickerConfirms and Picked).

#include "PickServiceFakes.h"

// A caller's client list that logs its find and caption and counts its runs.
template <class Log>
class TLoggingClientList : public TFakeClientService<ICallerClientList> {
public:
    explicit TLoggingClientList(Log& log) : TFakeClientService(log.Condition, log.Params), FLog(log) {}
    void SetFindCaption(const QString& Caption) override { FLog.Caption = Caption; }
    void Execute() override { ++FLog.ListRuns; }

private:
    Log& FLog;
};

// A client picker that logs its find, counts its showings and gives Picked when PickerConfirms.
template <class Log>
class TLoggingClientPicker : public TFakeClientService<IClientPicker> {
public:
    explicit TLoggingClientPicker(Log& log) : TFakeClientService(log.Condition, log.Params), FLog(log) {}
    bool Execute(TPickedClient& Client) override {
        ++FLog.PickerRuns;
        if (FLog.PickerConfirms)
            Client = FLog.Picked;
        return FLog.PickerConfirms;
    }

private:
    Log& FLog;
};
