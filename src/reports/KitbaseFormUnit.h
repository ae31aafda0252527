#pragma once
// TKitbaseForm: the base of the page set-up dialogs. Its plain construction (Create) is refused
// with "不允许调用该方法"; descendants are made only through CreateDialog, after which the creator
// hands them the objects they work on.

#include "FormsUnit.h"

ZZ_EXCEPTION_CLASS(EKitbaseCreate, Exception)

class TKitbaseForm : public TForm {
public:
    // The plain constructor of the class library: always refused.
    [[noreturn]] static TKitbaseForm* Create(TComponent* AOwner);
    // The ordinary form construction of a descendant T.
    template <class T>
    static T* CreateDialog(TComponent* AOwner) {
        return CreateForm<T>(TDialogConstruction{}, AOwner);
    }

protected:
    struct TDialogConstruction {};
    TKitbaseForm(TDialogConstruction, TComponent* AOwner) : TForm(AOwner) {}
};
