#include "UserRulesUnit.h"

#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "PasswordDigestUnit.h"
#include "QueryUnit.h"
#include "RegistrySettingsUnit.h"

namespace {
const QString Yes = QStringLiteral("是");
}

QString UserSaveRefusal(const QString& SysUser, const QString& StopRight) {
    if (SysUser == Yes && StopRight == QStringLiteral("停用"))
        return QStringLiteral("该用户是系统管理员,不能被停用");
    return {};
}

QString UserDeleteRefusal(const QString& SysUser) {
    return SysUser == Yes ? QStringLiteral("该用户是系统管理员，不能被删除") : QString();
}

QString InitialPasswordDigest() {
    QString password;
    ReadSettingString(InitialPasswordSetting, password);
    return PasswordDigest(password.isEmpty() ? ShippedInitialPassword : password);
}

QString NewUserNotice(const QString& UserName) {
    return QStringLiteral("新用户“%1”已设置为系统规定的初始口令,请通知该用户登录后及时修改口令").arg(UserName);
}

bool DeleteUserRights(const QString& UserID) {
    try {
        TQuery q;
        q.SetDatabaseName(MainDatabaseName);
        q.SQL().SetText(QStringLiteral("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = :USE_ID"));
        q.ParamByName(QStringLiteral("USE_ID"))->SetAsString(UserID);
        q.ExecSQL();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PurgeDeletedUsersLayouts() {
    for (const QString& table : GridLayoutTableNames())
        ExecSql(MainDatabaseName,
                QStringLiteral("DELETE FROM %1 WHERE USE_ID NOT IN (SELECT USE_ID FROM SYS_USER_TABLE)").arg(table));
}

void UserCellColours(const QString& SysUser, bool Selected, TColor& Brush, TColor& Font) {
    if (SysUser != Yes)
        return;
    if (Selected) {
        Font = AdminSelectedFontColor;
    } else {
        Brush = AdminRowColor;
        Font = clBlack;
    }
}

const std::array<TUserRightBox, 5>& UserRightBoxes() {
    static const std::array<TUserRightBox, 5> boxes{{
        {"CB1", " 编辑", "ADD_RIGHT", 0},
        {"CB2", " 浏览", "BROWSE_RIGHT", 3},
        {"CB3", " 打印", "PRINT_RIGHT", 4},
        {"CB4", " 审核", "VERIFY_RIGHT", 5},
        {"CB5", " 管理", "CURRENCY_RIGHT", 6},
    }};
    return boxes;
}

const std::array<int, 5>& UserRightSweepOrder() {
    static const std::array<int, 5> order{rbEdit, rbPrint, rbVerify, rbBrowse, rbManage};
    return order;
}

bool BrowseRequired(const std::array<bool, 5>& Ticked) {
    return Ticked[rbEdit] || Ticked[rbPrint] || Ticked[rbVerify] || Ticked[rbManage];
}

void WriteUserRight(TKVChild& Child, const QString& UserID, const QString& ComposeID, const QString& ProgramID,
                    int Box, bool Granted) {
    Child.WriteRight(UserID, ComposeID, ProgramID, UserRightBoxes().at(static_cast<size_t>(Box)).RightIndex,
                     RightText(Granted));
}

bool ReadUserRight(TKVChild& Child, const QString& UserID, const QString& ComposeID, const QString& ProgramID,
                   int Box) {
    QString value;
    Child.ReadRight(UserID, ComposeID, ProgramID, UserRightBoxes().at(static_cast<size_t>(Box)).RightIndex, value);
    return value == Yes;
}

TUserRightSelection::TStep TUserRightSelection::Check(bool HasUser, bool HasProgram, const QString& User,
                                                      const QString& Compose, const QString& Program) {
    if (!UserChosen || !ProgramChosen)
        return stNothing;
    if (!HasUser || !HasProgram)
        return stClear;
    if (User == UserID && Compose == ComposeID && Program == ProgramID)
        return stNothing;
    UserID = User;
    ComposeID = Compose;
    ProgramID = Program;
    return stLoad;
}

bool TUserRightSelection::Complete() const {
    return !UserID.isEmpty() && !ComposeID.isEmpty() && !ProgramID.isEmpty();
}

QString TUserRightSelection::LoadRefusal() const {
    if (UserID.trimmed().isEmpty())
        return QStringLiteral("用户编号为空");
    if (ComposeID.trimmed().isEmpty())
        return QStringLiteral("程序组编号为空");
    if (ProgramID.trimmed().isEmpty())
        return QStringLiteral("程序编号为空");
    return {};
}
