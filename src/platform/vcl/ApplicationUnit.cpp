#include "ApplicationUnit.h"

#include <QMessageBox>
#include <QWidget>

namespace {
TApplication TheApplication;
}  // namespace

TApplication* Application = &TheApplication;

void TApplication::HandleException(TObject* Sender) noexcept {
    HandleException(Sender, std::current_exception());
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) noexcept {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        Report(Sender, e);
    } catch (const std::exception& e) {
        Report(Sender, Exception(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Report(Sender, Exception(QStringLiteral("Unknown exception")));
    }
}

void TApplication::Report(TObject* Sender, const Exception& E) noexcept {
    try {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    } catch (...) {
        // An exception raised while reporting one is dropped: there is no one left to tell.
    }
}

void TApplication::ShowException(const Exception& E) {
    QString text = E.Message();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox::critical(ActiveWindow(), FTitle, text);
}

QWidget* TApplication::ActiveWindow() const {
    return QApplication::activeWindow();
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::Terminate() {
    QApplication::quit();
}

bool TVclApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Application->HandleException(dynamic_cast<TComponent*>(receiver));
        return false;
    }
}
