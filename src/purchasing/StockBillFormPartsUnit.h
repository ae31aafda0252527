#pragma once
// What the purchase bill entry window and the read-only bill view build and do alike: the window's
// frame, the slot labels and panels laid out from the field layouts, the line grid's stored layout,
// the bill captions, the line cell colours, the print chooser, the stock card, the step that reads
// the bill again and the modal opener frame.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "FormsUnit.h"
#include "GraphicsUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "ListWindowStepsUnit.h"
#include "StdCtrlsUnit.h"

class TCanvas;
class TComponent;
class TControl;
class TDataSource;
class TKV3DLabel;
class TKVAppPopBillForm;
class TKVPanel;
class TKVQuery;
class TPanel;
class TSelectPrintTableForm;
struct TFieldPlacement;
struct TLayoutRow;
struct TStockHeaderLayout;
struct TStockLineLayout;

struct TStockBillFrame {
    TKV3DLabel* Label240;
    TPanel* Panel5;
    TKVPanel* KVPanel1;
};
// The fixed 818 x 560 window: the title strip Panel4 with the banner Label240 BannerWidth wide,
// Panel5 on top of Panel1 (sized by the caller) with KVPanel1 over it, the line panel Panel3 at the
// bottom in its colour, the line grid in the title colour with one footer row of sums, CellAttr on
// its cells and its layout reset on the right button, and the step buttons' captions.
TStockBillFrame BuildStockBillFrame(TKVAppPopBillForm& Form, int BannerWidth, TApplyCellAttrEvent CellAttr);

// The editor type of a header or line editor by its name; the line number's editor takes
// RecordIdType.
TEditTypes StockEditorType(const QString& Name, TEditTypes RecordIdType);

// A line editor by its name: an unbound number edit (KVEdit_), a "%" button edit (the two rates,
// hidden until placed) or a plain data-aware edit (the actual price hidden until placed).
TControl* AddStockLineEditor(TComponent* Owner, QWidget* Parent, const QString& Name, TEditTypes RecordIdType);

// The 21 slot labels LabelBase + 1 .. 21 on Parent, captions and Tops from Labels.
void AddStockSlotLabels(TComponent* Owner, QWidget* Parent, const TFieldPlacement& Start, int LabelBase,
                        std::array<TLabel*, 22>& Labels);

// The header placement on the owner's controls, its slot editors and Panel5's height.
void ApplyStockHeaderPanel(TComponent* Owner, const TStockHeaderLayout& L, TDataSource* Header,
                           std::array<QString, 22>& SlotEditors, TPanel* Panel5);
// The line placement on the owner's controls with the two "%" editors bound, the editors a row
// made visible shown, its slot editors and Panel3's height.
void ApplyStockLinePanel(TComponent* Owner, const TStockLineLayout& L, TDataSource* Lines,
                         std::array<QString, 22>& SlotEditors, TPanel* Panel3);

// The line grid keeps its column layout per user under the entry window's name.
void UseStockLineGridLayout(TKVNDBGrid* Grid);

// The title, bill caption and line caption of a bill type: a type that is set and not stock-in is a
// return.
struct TStockViewCaptions {
    QString Title, Bill, Line;
};
TStockViewCaptions StockViewCaptions(const QString& BillType);
// The captions of BillType on the window and its banner, centred over BannerWidth.
void ShowStockBillCaptions(TKVAppPopBillForm& Form, TKV3DLabel* Banner, const QString& BillType, int BannerWidth);

// A line cell coloured by the bill's status and type, and the grid's footer in FooterFontColor.
void PaintStockLineCell(TKVNDBGrid* Grid, const QString& Status, const QString& BillType, TCanvas* Canvas,
                        TColor& FooterFontColor);

// Fills the master/detail template chooser (the header print fields copied into the line ones) and
// runs it on the lines.
void RunStockBillPrint(TSelectPrintTableForm* Chooser, const QString& Title, TPrintFieldsArray& LinePrintFields,
                       const TPrintFieldsArray& HeaderPrintFields, const QString& Binding, TKVQuery* Lines);

// The browse right on "产品库存资料管理" the stock card asks for.
bool StockCardAllowed(TKVAppPopBillForm& Form);
// Shows the current line's product on the stock card; an empty product layout is seeded with Rows
// first (nothing is shown when that fails). Button is disabled while the card shows.
void ShowStockCard(TKVQuery* Lines, TKVQuery* ProductLayout, const std::vector<TLayoutRow>& Rows, TControl* Button);
// The product layout rows of the read-only windows' stock card, and of the entry window's.
const std::vector<TLayoutRow>& StockCardViewRows();
const std::vector<TLayoutRow>& StockCardEntryRows();

// Runs a move of the caller's rows, then Reload, also after a failed move.
void StepThenReload(const std::function<void()>& Move, const std::function<void()>& Reload);

// Creates a window of type T, lets Fill set it up, shows it modally and frees it however it ends;
// Button (if any) is disabled meanwhile.
template <class T, class TFill>
void ShowStockBillModal(TControl* Button, TFill&& Fill) {
    std::optional<TButtonHeld> held;
    if (Button) held.emplace(Button);
    T* form = CreateForm<T>(nullptr);
    struct TFree {
        T* Form;
        ~TFree() { Form->Free(); }
    } free{form};
    Fill(*form);
    ForceWindowFocus(form);
    form->ShowModal();
}
