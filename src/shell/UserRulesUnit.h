#pragma once
// The rules of the users window that need no window: the refusals that protect administrators, the
// stored form of a new user's initial password, the rights boxes and their selection, the rights
// writes, and the clean-up after deleted users.

#include <QString>
#include <array>

#include "GraphicsUnit.h"

class TKVChild;

// ---- users ------------------------------------------------------------------------------------

// The refusal of saving the row as it stands ('' when it may be saved): an administrator cannot be
// stopped.
QString UserSaveRefusal(const QString& SysUser, const QString& StopRight);
// The refusal of deleting the row ('' when it may be deleted): an administrator cannot be deleted.
QString UserDeleteRefusal(const QString& SysUser);

// The setting of the installation that holds the initial password of new users, and its value
// when the installation has none.
inline const QString InitialPasswordSetting = QStringLiteral("NewUserPassword");
inline const QString ShippedInitialPassword = QStringLiteral("123");
// The stored form (digest) of the initial password of new users.
QString InitialPasswordDigest();
// The notice after a new user was saved; it never holds the password.
QString NewUserNotice(const QString& UserName);

// Deletes every rights row of UserID (a statement parameter); False when the statement failed.
bool DeleteUserRights(const QString& UserID);
// Deletes from every grid layout table the rows of users no longer in SYS_USER_TABLE; a statement
// that fails is skipped.
void PurgeDeletedUsersLayouts();

// The colours of a user-list cell: administrators' rows stand out, selected or not. Colours the
// hook leaves alone keep their values.
void UserCellColours(const QString& SysUser, bool Selected, TColor& Brush, TColor& Font);
constexpr TColor AdminSelectedFontColor = 0x40FF00;
constexpr TColor AdminRowColor = 14090184;

// ---- rights -----------------------------------------------------------------------------------

// One check box of the rights editor: its component name, caption, column in SYS_RIGHT_TABLE (and
// applicability column in SYS_PROGRAM_TABLE) and right index.
struct TUserRightBox {
    const char* Name;
    const char* Caption;
    const char* Column;
    int RightIndex;
};
enum TUserRightBoxIndex { rbEdit, rbBrowse, rbPrint, rbVerify, rbManage };
const std::array<TUserRightBox, 5>& UserRightBoxes();
// The order in which "全选" and "反选" walk the boxes: 编辑, 打印, 审核, 浏览, 管理.
const std::array<int, 5>& UserRightSweepOrder();

// The yes-no text stored for a box.
inline QString RightText(bool Granted) { return Granted ? QStringLiteral("是") : QStringLiteral("否"); }
// Whether browsing must stay granted: any other right of the program is.
bool BrowseRequired(const std::array<bool, 5>& Ticked);

// Writes one box's right for (UserID, ComposeID, ProgramID) through the controller.
void WriteUserRight(TKVChild& Child, const QString& UserID, const QString& ComposeID, const QString& ProgramID,
                    int Box, bool Granted);
// Reads one box's right; True when it is granted ("是").
bool ReadUserRight(TKVChild& Child, const QString& UserID, const QString& ComposeID, const QString& ProgramID,
                   int Box);

// The remembered selection of the rights editor and the decision of a selection check.
class TUserRightSelection {
public:
    enum TStep { stNothing, stClear, stLoad };

    QString UserID, ComposeID, ProgramID;
    bool UserChosen = false;
    bool ProgramChosen = false;

    // Nothing until a user and a program were both clicked; clear without a current user or
    // program; nothing when the three ids are the remembered ones, else they are remembered and
    // loaded.
    TStep Check(bool HasUser, bool HasProgram, const QString& User, const QString& Compose, const QString& Program);
    // The three remembered ids are all set.
    bool Complete() const;
    // Why the remembered selection cannot be loaded ('' when it can).
    QString LoadRefusal() const;
};
