#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "HeldMessagesUnit.h"

namespace {

struct THeldCase {
    TMessageKind Kind;
    bool InUnitOfWork;
    bool ShownAtOnce;   // before the release
    bool ShownAtAll;    // by the end of the release
    bool Result;        // what the call answers, the presenter answering yes
};

class HeldMessages : public FrameworkTest, public ::testing::WithParamInterface<THeldCase> {};

// Warnings and errors wait for the release; a question is asked at once outside a unit of work and
// refused, unseen, inside one.
TEST_P(HeldMessages, HoldOrAskByKindAndUnitOfWork) {
    const THeldCase& c = GetParam();
    Boxes.Answers = {true};
    bool result = false;
    {
        THeldMessages held;
        {
            std::unique_ptr<TKVTransaction> work;
            if (c.InUnitOfWork)
                work = std::make_unique<TKVTransaction>(MainDatabaseName);
            switch (c.Kind) {
            case TMessageKind::Question: result = AskYesNo("是否继续"); break;
            case TMessageKind::Confirm: result = AskOkCancel("请按《确定》"); break;
            case TMessageKind::Warning: ShowWarning("警告"); break;
            case TMessageKind::Error: ShowError("错误"); break;
            }
        }
        EXPECT_EQ(Boxes.Shown.size(), c.ShownAtOnce ? 1u : 0u);
    }
    EXPECT_EQ(Boxes.Shown.size(), c.ShownAtAll ? 1u : 0u);
    EXPECT_FALSE(Boxes.AnyShownInUnitOfWork());
    EXPECT_EQ(result, c.Result);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeldMessages,
                         ::testing::Values(THeldCase{TMessageKind::Warning, true, false, true, false},
                                           THeldCase{TMessageKind::Error, false, false, true, false},
                                           THeldCase{TMessageKind::Question, false, true, true, true},
                                           THeldCase{TMessageKind::Question, true, false, false, false},
                                           THeldCase{TMessageKind::Confirm, false, true, true, true},
                                           THeldCase{TMessageKind::Confirm, true, false, false, false}));

}  // namespace
