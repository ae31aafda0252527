/*
 * Holds the program's global variables and gives them their starting values while the program
 * loads. A static object at the end of the definitions calls ResetSharedState, which later callers
 * can use to return to the same state. LayoutCaptionGlobals lists the caption variables by
 * address, and both the reset and TKeptLayoutCaptions work through that one list. The status text
 * goes through a scramble and unscramble pair that must share one key.
 */
#include "SharedState.h"

QString CurrentUserID;
// The stock ledger writes this name into each month row it creates, with CurrentDateText as the
// creation date, so both should be set before bills are posted.
QString CurrentUserName;
bool CurrentUserIsAdmin;
bool JustEnrolled;
QString CurrentImeName;
QString CurrentCompanyName;
QString CompanyPhone;
QString CompanyFax;
QString CompanyAddress;
QString CurrentDateText;
QString CurrentTime;
bool DatabaseMissing;

QString ProgramDirectory;
QString DataDirectory;
QString TempDirectory;

// These constants are visible to other units only because the header declares them extern first; a
// plain const at namespace scope would be private to this unit. The bytes run blue, green, red:
// 0xF1FAFE is blue F1, green FA, red FE. ResetSharedState does not touch them.
const int DefaultBrowseColor = 0xF1FAFE;
const int DefaultFocusColor = 0xF8F7C7;
const int DefaultEditColor = 0xFDFDEE;
const int DefaultLabelColor = 0xB7FDBE;
QString CurrentLanguage;
TSqlType CurrentSqlType;
int ChildShowMode;
bool ScaleForms;
QString StatusText;

bool FinancialFormat;
bool DateSortDescending;
bool CheckPaidAmount;
bool PrintBillOnCheckout;
bool FilterBillProducts;
int BillNumberPeriod;
bool WarnStockShortage;

QString PhoneDeviceKind;
QString PhoneAutoStart;
int PhoneBoxHandle;
int MainClientHeight;
int MainClientWidth;

int CommandDisableCountA;
int CommandDisableCountB;
int GroupDisableCountA;
int GroupDisableCountB;

QString BillSellShouldMoneyCaption;
QString BillSellMoneyCaption;
QString BillEmployeeNameCaption;
QString BillSellPaperNumberCaption;
QString BillPayPaperNumberCaption;
QString BillOwePaperNumberCaption;
QString BillSellOweMoneyCaption;
QString NdetailSellPaperNumberCaption;
// Messages of the stock ledger begin with this caption and EndproductNameCaption, so a changed
// layout caption shows up there too.
QString EndproductIDCaption;
QString EndproductNameCaption;
QString EndproductDateField1Caption;
QString EndproductDateField2Caption;
QString EndproductNumberField1Caption;
QString EndproductNumberField2Caption;
QString EndproductTextNoteCaption;
QString EndproductTextField1Caption;
QString EndproductTextField2Caption;
QString EndproductTextField3Caption;
QString EndproductTextField4Caption;
QString EndproductTextField5Caption;
QString EndproductTextField6Caption;
QString EndproductMaxNumberCaption;
QString EndproductMinNumberCaption;
QString EndproductUnitCaption;
QString EndproductNumberCaption;
QString EmployeeNameCaption;
QString EmployeeIDCaption;
QString SellBillIDCaption;
QString SellBillDateCaption;
QString SellBillTextField1Caption;
QString SellBillTextField2Caption;
QString SellBillTextField3Caption;
QString SellBillTextField4Caption;
QString SellBillTextField5Caption;
QString SellBillTextField6Caption;
QString SellTextField1Caption;
QString SellTextField2Caption;
QString ClientTextField1Caption;
QString ClientTextField3Caption;
QString ClientIDCaption;
QString ClientNameCaption;
QString StockBillProviderNameCaption;
QString StockBillIDCaption;
QString StockBillDateCaption;
QString StockBillTextField1Caption;
QString StockBillTextField2Caption;
QString StockBillTextField3Caption;
QString StockBillTextField4Caption;
QString StockTextField1Caption;
QString StockTextField2Caption;
QString ProviderNameCaption;
QString ProviderIDCaption;
QString ProviderPhoneCaption;
QString ProviderAddCaption;
QString ProviderRelationNameCaption;
QString StockPayIDCaption;
QString StockPayDateCaption;
QString StockPayTextField1Caption;
QString StockPayTextField2Caption;
QString StockPayTextField3Caption;
QString StockPayTextField4Caption;
QString ClientTextField2Caption;
QString ClientTextField4Caption;
QString ClientTextField5Caption;
QString ClientTextField6Caption;
QString EmployeeTextField1Caption;
QString EmployeeTextField2Caption;
QString EmployeeTextField3Caption;
QString EmployeeTextField4Caption;
QString EmployeeTextField5Caption;
QString EmployeeTextField6Caption;
QString EmployeeTextField7Caption;
QString EmployeeTextField8Caption;
QString EmployeeTextField9Caption;
QString EmployeeTextField10Caption;
QString EmployeeTextField11Caption;
QString EmployeeTextField12Caption;
QString ProviderTextField1Caption;
QString ProviderTextField2Caption;
QString ProviderTextField3Caption;
QString ProviderTextField4Caption;
QString ProviderTextField5Caption;
QString ProviderTextField6Caption;
QString ProviderTextNoteCaption;
QString ProviderDateField1Caption;
QString ProviderDateField2Caption;
QString ProviderDateField3Caption;
QString ProviderNumberField1Caption;
QString ProviderNumberField2Caption;
QString ProviderNumberField3Caption;
QString PhoneTextField1Caption;
QString PhoneTextField2Caption;
QString PhoneTextField3Caption;
QString PhoneTextField4Caption;
QString PhoneTextField5Caption;
QString PhoneTextField6Caption;

namespace {
// The first status-bar panel's text, stored scrambled by the key below.
constexpr unsigned char StatusKey = 0x2B;

// Adds the key to each byte modulo 256, the inverse of UnscrambleText with the same key. A byte of
// 0xF0 becomes 0x1B, since 0xF0 + 0x2B is 0x11B and the cast drops the carry; subtracting 0x2B
// from 0x1B wraps back to 0xF0.
QByteArray Scramble(const QByteArray& text) {
    QByteArray out = text;
    for (char& ch : out)
        ch = static_cast<char>(static_cast<unsigned char>(ch) + StatusKey);
    return out;
}

// The scrambled bytes are made on the first call and kept. Being local to the function, they are
// ready whenever they are asked for, even while the program's static objects are still being set
// up.
const QByteArray& ScrambledStatusText() {
    static const QByteArray stored = Scramble(QByteArrayLiteral("\xe9\x9d\x92\xe5\xb2\x9a\xe9\x80\x81\xe6\xb0\xb4\xe7\xae\xa1\xe7\x90\x86\xe7\xb3\xbb\xe7\xbb\x9f"));
    return stored;
}

// Its constructor runs the reset at program load. Objects of one source file are initialised in
// the order they are defined, so this one must stay below all the variables the reset assigns.
// Static objects of other source files have no such guarantee and should not read these variables
// from their constructors.
struct Initialiser {
    Initialiser() { ResetSharedState(); }
} initialiser;
}  // namespace

QByteArray UnscrambleText(unsigned char Key, const QByteArray& Text) {
    // Works on a copy: writing through the loop detaches it from Text, so the caller's bytes, here
    // the kept static ones, stay scrambled for the next reset.
    QByteArray out = Text;
    for (char& ch : out)
        ch = static_cast<char>(static_cast<unsigned char>(ch) - Key);
    return out;
}

// Overwrites whatever the session has set, including the logged-on user, the folders and the
// captions. A new variable needs a line here, or a later reset would leave its old value standing.
void ResetSharedState() {
    CurrentUserID = QStringLiteral("G001");
    CurrentUserName = QStringLiteral("未登录用户");
    CurrentUserIsAdmin = false;
    JustEnrolled = false;
    CurrentImeName.clear();
    CurrentCompanyName = QStringLiteral("青岚软件有限公司");
    CompanyPhone.clear();
    CompanyFax.clear();
    CompanyAddress.clear();
    CurrentDateText.clear();
    CurrentTime.clear();
    DatabaseMissing = false;

    ProgramDirectory.clear();
    DataDirectory.clear();
    TempDirectory.clear();

    CurrentLanguage = QStringLiteral("GB");
    CurrentSqlType = urStandard;
    ChildShowMode = 90;
    ScaleForms = false;
    // Unscrambling has to come before the UTF-8 decoding, because the shifted bytes need not form
    // valid characters.
    StatusText = QString::fromUtf8(UnscrambleText(StatusKey, ScrambledStatusText()));

    FinancialFormat = false;
    DateSortDescending = false;
    // The one option flag of this group that starts switched on.
    CheckPaidAmount = true;
    PrintBillOnCheckout = false;
    FilterBillProducts = false;
    BillNumberPeriod = 0;
    WarnStockShortage = false;

    PhoneDeviceKind.clear();
    PhoneAutoStart.clear();
    PhoneBoxHandle = 0;
    MainClientHeight = 0;
    MainClientWidth = 0;

    CommandDisableCountA = 0;
    CommandDisableCountB = 0;
    GroupDisableCountA = 0;
    GroupDisableCountB = 0;

    // Clears the listed captions first, because the list also holds the four that get built-in
    // texts below. Run after those assignments, the loop would wipe them again.
    for (QString* caption : LayoutCaptionGlobals())
        caption->clear();
    EndproductIDCaption = QStringLiteral("产品编号");
    EndproductNameCaption = QStringLiteral("产品名称");
    ClientIDCaption = QStringLiteral("客户编号");
    ClientNameCaption = QStringLiteral("客户名称");
}

// The list is built on the first call, which the reset makes during program load, and its order
// never changes afterwards. A caption variable left out of it would be neither cleared by the
// reset nor restored by TKeptLayoutCaptions. The pointers stay valid because they point to global
// variables.
const std::vector<QString*>& LayoutCaptionGlobals() {
    static const std::vector<QString*> globals = {
        &BillSellShouldMoneyCaption,
        &BillSellMoneyCaption,
        &BillEmployeeNameCaption,
        &BillSellPaperNumberCaption,
        &BillPayPaperNumberCaption,
        &BillOwePaperNumberCaption,
        &BillSellOweMoneyCaption,
        &NdetailSellPaperNumberCaption,
        &EndproductIDCaption,
        &EndproductNameCaption,
        &EndproductDateField1Caption,
        &EndproductDateField2Caption,
        &EndproductNumberField1Caption,
        &EndproductNumberField2Caption,
        &EndproductTextNoteCaption,
        &EndproductTextField1Caption,
        &EndproductTextField2Caption,
        &EndproductTextField3Caption,
        &EndproductTextField4Caption,
        &EndproductTextField5Caption,
        &EndproductTextField6Caption,
        &EndproductMaxNumberCaption,
        &EndproductMinNumberCaption,
        &EndproductUnitCaption,
        &EndproductNumberCaption,
        &EmployeeNameCaption,
        &EmployeeIDCaption,
        &SellBillIDCaption,
        &SellBillDateCaption,
        &SellBillTextField1Caption,
        &SellBillTextField2Caption,
        &SellBillTextField3Caption,
        &SellBillTextField4Caption,
        &SellBillTextField5Caption,
        &SellBillTextField6Caption,
        &SellTextField1Caption,
        &SellTextField2Caption,
        &ClientTextField1Caption,
        &ClientTextField3Caption,
        &ClientIDCaption,
        &ClientNameCaption,
        &StockBillProviderNameCaption,
        &StockBillIDCaption,
        &StockBillDateCaption,
        &StockBillTextField1Caption,
        &StockBillTextField2Caption,
        &StockBillTextField3Caption,
        &StockBillTextField4Caption,
        &StockTextField1Caption,
        &StockTextField2Caption,
        &ProviderNameCaption,
        &ProviderIDCaption,
        &ProviderPhoneCaption,
        &ProviderAddCaption,
        &ProviderRelationNameCaption,
        &StockPayIDCaption,
        &StockPayDateCaption,
        &StockPayTextField1Caption,
        &StockPayTextField2Caption,
        &StockPayTextField3Caption,
        &StockPayTextField4Caption,
        &ClientTextField2Caption,
        &ClientTextField4Caption,
        &ClientTextField5Caption,
        &ClientTextField6Caption,
        &EmployeeTextField1Caption,
        &EmployeeTextField2Caption,
        &EmployeeTextField3Caption,
        &EmployeeTextField4Caption,
        &EmployeeTextField5Caption,
        &EmployeeTextField6Caption,
        &EmployeeTextField7Caption,
        &EmployeeTextField8Caption,
        &EmployeeTextField9Caption,
        &EmployeeTextField10Caption,
        &EmployeeTextField11Caption,
        &EmployeeTextField12Caption,
        &ProviderTextField1Caption,
        &ProviderTextField2Caption,
        &ProviderTextField3Caption,
        &ProviderTextField4Caption,
        &ProviderTextField5Caption,
        &ProviderTextField6Caption,
        &ProviderTextNoteCaption,
        &ProviderDateField1Caption,
        &ProviderDateField2Caption,
        &ProviderDateField3Caption,
        &ProviderNumberField1Caption,
        &ProviderNumberField2Caption,
        &ProviderNumberField3Caption,
        &PhoneTextField1Caption,
        &PhoneTextField2Caption,
        &PhoneTextField3Caption,
        &PhoneTextField4Caption,
        &PhoneTextField5Caption,
        &PhoneTextField6Caption,
    };
    return globals;
}

// Copies the texts themselves, not the pointers, in list order; the position in FValues is the
// only link between a text and its variable.
TKeptLayoutCaptions::TKeptLayoutCaptions() {
    for (const QString* global : LayoutCaptionGlobals())
        FValues.push_back(*global);
}

// Puts each text back by position, which fits because the constructor walked the same fixed list.
// This also happens when the scope is left by an exception. Caption changes made during the
// object's life are lost, and nested objects unwind from the inside out, so the outermost one
// decides the final texts.
TKeptLayoutCaptions::~TKeptLayoutCaptions() {
    const std::vector<QString*>& globals = LayoutCaptionGlobals();
    for (size_t i = 0; i < globals.size(); ++i)
        *globals[i] = FValues[i];
}
