#pragma once
// The slot labels and picker wiring both payment editor panels share: Label1 .. Label21 at their
// design places, and the date and value-list editors' buttons and Enter keys.

#include <array>
#include <functional>

class QWidget;
class TComponent;
class TDataSet;
class TLabel;
struct TPlacementParams;

// Label1 .. Label21 on Parent, right-aligned left of their slots ("记录编号", "付款日期", then
// "未定义"), Label21 on the note line.
std::array<TLabel*, 21> AddPaymentSlotLabels(TComponent* Owner, QWidget* Parent, const TPlacementParams& Params);

// The value lists of STOCK_PAY_TEXT_FIELD1 .. 4 and the calendars of the three date editors among
// Owner's editors, each acting only while Editing(), writing into Record().
void BindPaymentPickers(TComponent* Owner, const std::function<bool()>& Editing,
                        const std::function<TDataSet*()>& Record);
