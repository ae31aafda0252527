#include <gtest/gtest.h>

#include "KVEditUnit.h"
#include "SharedState.h"
#include "VclTestSupport.h"

// A paste that brings NUL characters leaves the text without them, and OnChange never sees one.
TEST(NulInput, EditsDropNulCharactersOfAPaste) {
    ResetSharedState();
    TExceptionRecorder errors;
    TForm* form = new TForm(nullptr);
    auto* edit = new TKVEdit(form);
    auto* combo = new TKVComboBox(form);
    auto* button = new TKVComboEdit(form);
    const std::vector<std::pair<const char*, QLineEdit*>> edits = {
        {"edit", edit}, {"combo box", combo->EditPart()}, {"button edit", button}};
    QStringList seen;
    const auto record = [&](TObject*) { seen << edit->Text() + "|" + combo->Text() + "|" + button->Text(); };
    edit->OnChange = record;
    combo->OnChange = record;
    button->OnChange = record;
    for (const auto& [name, line] : edits) {
        ASSERT_NE(line, nullptr) << name;
        line->setText("xy");
        line->setCursorPosition(1);
        line->insert(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        EXPECT_EQ(line->text(), "xaby") << name;
        EXPECT_EQ(line->cursorPosition(), 3) << name;
    }
    EXPECT_FALSE(seen.join("").contains(QChar(0)));
    EXPECT_TRUE(seen.last().endsWith("xaby|xaby|xaby"));
    form->Free();
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('|').toStdString();
}
