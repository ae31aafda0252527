#pragma once
// A fresh main database with the delivery-bill layout tables (shipped with their default rows), the
// client and call-record layout tables (empty), the record tables their pools name and the grid
// layout tables, a recording message presenter, and readers of the layout tables.

#include <QStringList>

#include "CallerIdSchemaUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientsSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "MainDatabaseFixture.h"
#include "QueryUnit.h"
#include "RecordingPresenter.h"
#include "SellFieldLayoutUnit.h"

class FieldLayoutFixture : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        RegisterGridLayoutSchema();
        RegisterSellFieldLayoutSchema();
        RegisterClientFieldLayoutSchema();
        RegisterClientPhoneFieldLayoutSchema();
        RegisterClientsSchema();
        RegisterCallerIdSchema();
        RegisterDeliverySchema();
    }

    // The rows of a layout table in slot order, "ORDER NAME CAPTION TYPE WIDTH DISPLAY FIND SORT".
    static QStringList Rows(const QString& table) {
        auto q = OpenSqlQuery(MainDatabaseName,
                              QStringLiteral("SELECT * FROM %1 ORDER BY FIELD_ORDER, FIELD_NAME").arg(table));
        QStringList rows;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList cells;
            for (const char* column : {"FIELD_ORDER", "FIELD_NAME", "FIELD_DISPLAY_NAME", "FIELD_TYPE", "FIELD_WIDTH",
                                       "FIELD_DISPLAY_WIDTH", "FIELD_FIND_TYPE", "FIELD_ORDER_TYPE"}) {
                TField* f = q->FieldByName(QString::fromLatin1(column));
                cells << (f->IsNull() ? QStringLiteral("-") : f->AsString());
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }
    static QStringList MasterRows() { return Rows(QStringLiteral("SYS_SELL_MASTER_FIELD_TABLE")); }
    static QStringList DetailRows() { return Rows(QStringLiteral("SYS_SELL_DETAIL_FIELD_TABLE")); }
    static QStringList ClientRows() { return Rows(QStringLiteral("SYS_CLIENT_FIELD_TABLE")); }
    static QStringList PhoneRows() { return Rows(QStringLiteral("SYS_CLIENT_PHONE_FIELD_TABLE")); }
    static void Run(const QString& sql) { ASSERT_TRUE(ExecSql(MainDatabaseName, sql)) << sql.toStdString(); }
    // What a slot dialog confirms: caption, pool label and input method for the slot, opened on
    // slotField.
    static TSlotConfirm SlotRequest(const QString& caption, const QString& pool, const QString& method,
                                    const QString& slotField, int slot, bool poolLocked = false, bool sortKey = false) {
        TSlotConfirm c;
        c.CaptionText = caption;
        c.PoolText = pool;
        c.MethodText = method;
        c.PoolLocked = poolLocked;
        c.SortKey = sortKey;
        c.SlotFieldName = slotField;
        c.SlotNumber = QString::number(slot);
        return c;
    }

    RecordingPresenter Presenter;
};
