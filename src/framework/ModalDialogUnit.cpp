#include "ModalDialogUnit.h"

#include "FormsUnit.h"
#include "KVFunUnit.h"

bool ExecuteDialog(TForm* Form, const std::function<void()>& OnOk) {
    struct FreeAtEnd {
        TForm* form;
        ~FreeAtEnd() { form->Free(); }
    } guard{Form};
    ForceWindowFocus(Form);
    const bool ok = Form->ShowModal() == mrOk;
    if (ok && OnOk)
        OnOk();
    return ok;
}
