#include <QApplication>

#include "ExceptionTextsUnit.h"
#include "ProgramUnit.h"

namespace {
// Last net: no exception unwinds through Qt's event loop.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            HandleAppException(e);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    ProgramApplication app(argc, argv);
    return RunProgram();
}
