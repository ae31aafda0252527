// Pickers one folder offers the others, reached through the registry: created for the caller, kept
// over several picks, freed with the window's order, and refused with a message while unregistered.
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "PickServiceFakes.h"
#include "QueryUnit.h"

namespace {

// The owner folder's client list as a test stands it in: it lists the clients of the caller's
// condition and gives the first.
class TFakeClientPicker : public TForm, public TFakeClientService<IClientPicker> {
public:
    // The service's base records into the condition members below; it only binds them here.
    explicit TFakeClientPicker(TComponent* Owner) : TForm(Owner), TFakeClientService(FCondition, FParams) {
        ++Made;
        OnDestroy = [](TObject*) { ++Destroyed; };
    }
    bool Execute(TPickedClient& Client) override {
        auto q = OpenParamQuery("SELECT CLIENT_NAME, CLIENT_PHONE, CLIENT_REGION_ID FROM T_CLIENTS WHERE " + FCondition +
                                    " ORDER BY CLIENT_NAME",
                                FParams);
        if (q->IsEmpty()) return false;
        Client.ClientName = q->Fields(0)->AsString();
        Client.ClientPhone = q->Fields(1)->AsString();
        Client.ClientRegionID = q->Fields(2)->AsString();
        return true;
    }
    void LoadCondition(const QString& Condition, const TSqlParams& Params) override { SetFindCondition(Condition, Params); }
    int ClientCount() override { return 0; }
    bool CurrentClient(TPickedClient&) override { return false; }
    static inline int Made = 0;
    static inline int Destroyed = 0;

private:
    QString FCondition;
    TSqlParams FParams;
};

// What the owner folder does in its Register<Folder>Windows().
void RegisterFakeClientPicker() {
    RegisterPickService<IClientPicker>(
        [](TComponent* Owner) { return std::unique_ptr<IClientPicker>(CreateForm<TFakeClientPicker>(Owner)); });
}

class PickServiceTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TFakeClientPicker::Made = TFakeClientPicker::Destroyed = 0;
        Exec("CREATE TABLE T_CLIENTS (CLIENT_NAME VARCHAR(20), CLIENT_PHONE VARCHAR(20), CLIENT_REGION_ID VARCHAR(12))");
        Exec("INSERT INTO T_CLIENTS VALUES ('O''Neil', '139', '001'), ('王芳', '138', '002')");
    }
    void TearDown() override {
        UnregisterPickService<IClientPicker>();
        FrameworkTest::TearDown();
    }
    // A caller's pick by a typed name, on the picker it keeps.
    static bool PickByName(std::unique_ptr<IClientPicker>& Kept, TComponent* Owner, const QString& Name,
                           TPickedClient& Client) {
        IClientPicker* picker = KeptPickService(Kept, Owner);
        if (!picker) return false;
        picker->SetFindCondition("CLIENT_NAME = :NAME", {{"NAME", Name}});
        return picker->Execute(Client);
    }
};

TEST_F(PickServiceTest, AnUnregisteredPickerGivesTheMessageAndNoInstance) {
    EXPECT_FALSE(HasPickService<IClientPicker>());
    EXPECT_EQ(CreatePickService<IClientPicker>(nullptr), nullptr);
    std::unique_ptr<IClientPicker> kept;
    TPickedClient client;
    EXPECT_FALSE(PickByName(kept, nullptr, "王芳", client));
    const QString missing = PickServiceMissingText(IClientPicker::ServiceCaption());
    EXPECT_EQ(missing, QStringLiteral("窗口\"客户选择编辑窗口\"尚未提供,暂时不能使用"));
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{missing, missing}));
    EXPECT_EQ(CreatePickService<IProductPicker>(nullptr), nullptr) << "each interface has its own registration";
}

TEST_F(PickServiceTest, AKeptPickerIsMadeOnceOverTwoPicksAndFreedInTheWindowsOrder) {
    RegisterFakeClientPicker();
    ASSERT_TRUE(HasPickService<IClientPicker>());
    {
        std::unique_ptr<IClientPicker> kept;
        TPickedClient client;
        ASSERT_TRUE(PickByName(kept, Main.get(), "O'Neil", client));
        EXPECT_EQ(client.ClientName, "O'Neil");
        EXPECT_EQ(client.ClientPhone, "139");
        EXPECT_EQ(client.ClientRegionID, "001");
        ASSERT_TRUE(PickByName(kept, Main.get(), "王芳", client));
        EXPECT_EQ(client.ClientName, "王芳");
        EXPECT_FALSE(PickByName(kept, Main.get(), "nobody", client));
        EXPECT_EQ(TFakeClientPicker::Made, 1);
        EXPECT_EQ(dynamic_cast<TForm*>(kept.get())->Owner(), Main.get());
    }
    EXPECT_EQ(TFakeClientPicker::Destroyed, 1) << "freed through the interface, OnDestroy first";
    EXPECT_TRUE(Boxes.Shown.empty());
}

}  // namespace
