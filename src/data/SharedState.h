#pragma once
// Program-wide state: who is logged on, the company, the working date, folders, default colours,
// cached options, caller-ID settings, the main window's size and the layout captions.
// Read and written on the GUI thread only.

#include <QString>
#include <vector>

#include "FieldsDataUnit.h"

// ---- session and company ----
extern QString CurrentUserID;
extern QString CurrentUserName;
extern bool CurrentUserIsAdmin;
extern bool JustEnrolled;
extern QString CurrentImeName;
extern QString CurrentCompanyName;
extern QString CompanyPhone;
extern QString CompanyFax;
extern QString CompanyAddress;
extern QString CurrentDateText;  // working date, "YYYY-MM-DD"
extern QString CurrentTime;      // kept for the windows that name it; nothing assigns it
extern bool DatabaseMissing;

// ---- folders ----
extern QString ProgramDirectory;
extern QString DataDirectory;
extern QString TempDirectory;

// ---- colours ($00BBGGRR) and look ----
extern const int DefaultBrowseColor;
extern const int DefaultFocusColor;
extern const int DefaultEditColor;
extern const int DefaultLabelColor;
extern QString CurrentLanguage;
extern TSqlType CurrentSqlType;
extern int ChildShowMode;
extern bool ScaleForms;
extern QString StatusText;

// ---- options from SYS_ID_TABLE ----
extern bool FinancialFormat;
extern bool DateSortDescending;
extern bool CheckPaidAmount;
extern bool PrintBillOnCheckout;
extern bool FilterBillProducts;
extern int BillNumberPeriod;  // 0 per day, 1 per month, 2 per year
extern bool WarnStockShortage;

// ---- caller ID and main window ----
extern QString PhoneDeviceKind;
extern QString PhoneAutoStart;
extern int PhoneBoxHandle;
extern int MainClientHeight;
extern int MainClientWidth;

// ---- command switching counters ----
extern int CommandDisableCountA;
extern int CommandDisableCountB;
extern int GroupDisableCountA;
extern int GroupDisableCountB;

// ---- captions of layout fields (empty until a window reads its layout, but for the
// product and client number and name, which start with their built-in captions) ----
extern QString BillSellShouldMoneyCaption;
extern QString BillSellMoneyCaption;
extern QString BillEmployeeNameCaption;
extern QString BillSellPaperNumberCaption;
extern QString BillPayPaperNumberCaption;
extern QString BillOwePaperNumberCaption;
extern QString BillSellOweMoneyCaption;
extern QString NdetailSellPaperNumberCaption;
extern QString EndproductIDCaption;
extern QString EndproductNameCaption;
extern QString EndproductDateField1Caption;
extern QString EndproductDateField2Caption;
extern QString EndproductNumberField1Caption;
extern QString EndproductNumberField2Caption;
extern QString EndproductTextNoteCaption;
extern QString EndproductTextField1Caption;
extern QString EndproductTextField2Caption;
extern QString EndproductTextField3Caption;
extern QString EndproductTextField4Caption;
extern QString EndproductTextField5Caption;
extern QString EndproductTextField6Caption;
extern QString EndproductMaxNumberCaption;
extern QString EndproductMinNumberCaption;
extern QString EndproductUnitCaption;
extern QString EndproductNumberCaption;
extern QString EmployeeNameCaption;
extern QString EmployeeIDCaption;
extern QString SellBillIDCaption;
extern QString SellBillDateCaption;
extern QString SellBillTextField1Caption;
extern QString SellBillTextField2Caption;
extern QString SellBillTextField3Caption;
extern QString SellBillTextField4Caption;
extern QString SellBillTextField5Caption;
extern QString SellBillTextField6Caption;
extern QString SellTextField1Caption;
extern QString SellTextField2Caption;
extern QString ClientTextField1Caption;
extern QString ClientTextField3Caption;
extern QString ClientIDCaption;
extern QString ClientNameCaption;
extern QString StockBillProviderNameCaption;
extern QString StockBillIDCaption;
extern QString StockBillDateCaption;
extern QString StockBillTextField1Caption;
extern QString StockBillTextField2Caption;
extern QString StockBillTextField3Caption;
extern QString StockBillTextField4Caption;
extern QString StockTextField1Caption;
extern QString StockTextField2Caption;
extern QString ProviderNameCaption;
extern QString ProviderIDCaption;
extern QString ProviderPhoneCaption;
extern QString ProviderAddCaption;
extern QString ProviderRelationNameCaption;
extern QString StockPayIDCaption;
extern QString StockPayDateCaption;
extern QString StockPayTextField1Caption;
extern QString StockPayTextField2Caption;
extern QString StockPayTextField3Caption;
extern QString StockPayTextField4Caption;
extern QString ClientTextField2Caption;
extern QString ClientTextField4Caption;
extern QString ClientTextField5Caption;
extern QString ClientTextField6Caption;
extern QString EmployeeTextField1Caption;
extern QString EmployeeTextField2Caption;
extern QString EmployeeTextField3Caption;
extern QString EmployeeTextField4Caption;
extern QString EmployeeTextField5Caption;
extern QString EmployeeTextField6Caption;
extern QString EmployeeTextField7Caption;
extern QString EmployeeTextField8Caption;
extern QString EmployeeTextField9Caption;
extern QString EmployeeTextField10Caption;
extern QString EmployeeTextField11Caption;
extern QString EmployeeTextField12Caption;
extern QString ProviderTextField1Caption;
extern QString ProviderTextField2Caption;
extern QString ProviderTextField3Caption;
extern QString ProviderTextField4Caption;
extern QString ProviderTextField5Caption;
extern QString ProviderTextField6Caption;
extern QString ProviderTextNoteCaption;
extern QString ProviderDateField1Caption;
extern QString ProviderDateField2Caption;
extern QString ProviderDateField3Caption;
extern QString ProviderNumberField1Caption;
extern QString ProviderNumberField2Caption;
extern QString ProviderNumberField3Caption;
extern QString PhoneTextField1Caption;
extern QString PhoneTextField2Caption;
extern QString PhoneTextField3Caption;
extern QString PhoneTextField4Caption;
extern QString PhoneTextField5Caption;
extern QString PhoneTextField6Caption;

// Every layout caption variable above, each once.
const std::vector<QString*>& LayoutCaptionGlobals();

// The layout captions as they stand, put back when it goes: building a window's columns without the
// window (describing a shipped template) leaves them as it found them.
class TKeptLayoutCaptions {
public:
    TKeptLayoutCaptions();
    ~TKeptLayoutCaptions();
    TKeptLayoutCaptions(const TKeptLayoutCaptions&) = delete;
    TKeptLayoutCaptions& operator=(const TKeptLayoutCaptions&) = delete;

private:
    std::vector<QString> FValues;
};

// Subtracts Key from every byte of Text (modulo 256): makes a stored scrambled text readable.
QByteArray UnscrambleText(unsigned char Key, const QByteArray& Text);

// Sets every variable to its starting value (as at program load).
void ResetSharedState();
