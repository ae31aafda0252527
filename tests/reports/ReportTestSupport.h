/*
 * Builds report templates for the tests and checks them. TDesigner puts a TReportControl on a form
 * and moves templates between the control and byte arrays through in-memory buffers. Consistent
 * walks the lines and cells and reports the first broken link. RoundTrips joins the two: check,
 * save, load into a second TDesigner, check again and compare the bytes of a second save.
 */
#pragma once
// Helpers of the template tests: a designer control on a shown form, cells by position, a stream
// round trip, and a check that indices and merged-cell links agree.

#include <QBuffer>
#include <gtest/gtest.h>

#include "FormsUnit.h"
#include "ReportControlUnit.h"

struct TDesigner {
    TDesigner() {
        Form = new TForm(nullptr);
        Form->resize(900, 1100);
        Control = new TReportControl(Form);
        Form->Show();
    }
    // Control was created with Form as its parent, so just the form is deleted here. Copying is
    // off because two copies would delete the same form.
    ~TDesigner() { delete Form; }
    TDesigner(const TDesigner&) = delete;
    TDesigner& operator=(const TDesigner&) = delete;

    TReportCell* Cell(int line, int cell) const { return Control->Line(line)->Cell(cell); }
    QByteArray Save() const {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Control->SaveToStream(buffer, 0);
        return bytes;
    }
    bool Load(const QByteArray& bytes, qint64 start = 0) const {
        // QBuffer takes a pointer to a non-const array, hence the copy.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return Control->LoadFromStream(buffer, start);
    }
    void Select(std::initializer_list<std::pair<int, int>> cells) const {
        Control->ClearSelection();
        for (const auto& [line, cell] : cells)
            Control->AddSelectedCell(Cell(line, cell));
    }

    TForm* Form;
    TReportControl* Control;
};

// Every index equals its position, every slave lists its owner and back, no slave has slaves.
inline ::testing::AssertionResult Consistent(const TReportControl& c) {
    for (int i = 0; i < c.LineCount(); ++i) {
        const TReportLine* line = c.Line(i);
        if (line->LineIndex != i)
            return ::testing::AssertionFailure() << "line " << i << " has index " << line->LineIndex;
        for (int j = 0; j < line->CellCount(); ++j) {
            const TReportCell* cell = line->Cell(j);
            if (cell->CellIndex != j || cell->OwnerLine != line)
                return ::testing::AssertionFailure() << "cell " << i << "," << j << " is misplaced";
            if (cell->OwnerCell) {
                const auto& listed = cell->OwnerCell->SlaveCells;
                // The owner must list this cell, and a cell with an owner may not own others, so
                // links are one step deep.
                if (std::find(listed.begin(), listed.end(), cell) == listed.end() || !cell->SlaveCells.empty())
                    return ::testing::AssertionFailure() << "slave " << i << "," << j << " is not listed";
            }
            // A merge runs down one column, so owner and slaves share left edge and width.
            for (const TReportCell* slave : cell->SlaveCells)
                if (slave->OwnerCell != cell || slave->CellLeft != cell->CellLeft || slave->CellWidth != cell->CellWidth)
                    return ::testing::AssertionFailure() << "owner " << i << "," << j << " disagrees with a slave";
        }
    }
    return ::testing::AssertionSuccess();
}

// Saves, loads into a fresh control and saves again: the same bytes, and a consistent template.
inline ::testing::AssertionResult RoundTrips(const TReportControl& c) {
    if (auto r = Consistent(c); !r)
        return r;
    QByteArray first;
    {
        QBuffer buffer(&first);
        buffer.open(QIODevice::WriteOnly);
        // The cast is needed because the template comes in as const, while SaveToStream is called
        // on a non-const control.
        const_cast<TReportControl&>(c).SaveToStream(buffer, 0);
    }
    TDesigner other;
    if (!other.Load(first))
        return ::testing::AssertionFailure() << "the saved template does not load";
    if (auto r = Consistent(*other.Control); !r)
        return r;
    if (other.Save() != first)
        return ::testing::AssertionFailure() << "a second save differs";
    return ::testing::AssertionSuccess();
}
