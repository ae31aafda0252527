/*
 * Funnels exceptions into one reporting path, keeps those thrown during event dispatch out of Qt's
 * loop, and sets up the Chinese locale, translations and font. An exception goes from
 * HandleException to Report, which picks OnException or the message box. Application points to a
 * static object separate from the QApplication, which must exist before message boxes, events or
 * fonts are used.
 */
#include "ApplicationUnit.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

namespace {
TApplication TheApplication;
}  // namespace

TApplication* Application = &TheApplication;

void TApplication::HandleException(TObject* Sender) noexcept {
    HandleException(Sender, std::current_exception());
}

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) noexcept {
    // Outside a catch block std::current_exception() gives null, so the call ends here.
    if (!error)
        return;
    try {
        // Rethrowing recovers the type. EAbort stays first with an empty body, or a broader clause
        // would report it.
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
    // "Disk full" becomes "Disk full."; an empty message stays empty.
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
        // A receiver that is not a TComponent gives a null Sender, which OnException handlers must
        // accept.
        Application->HandleException(dynamic_cast<TComponent*>(receiver));
        return false;
    }
}

namespace {
// The installed family for Chinese text: WenQuanYi Micro Hei where it is there, else any family that
// writes simplified Chinese.
QString ChineseFamily() {
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString& preferred : {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")})
        if (families.contains(preferred))
            return preferred;
    // An empty list yields an empty string here, and the caller then leaves the font alone.
    return families.value(0);
}
}  // namespace

QString InstallChineseInterface() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // Repeated calls install one translator at most; a failed load is not tried again.
    static bool translated = false;
    if (!translated) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                             QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        translated = true;
    }
    const QString family = ChineseFamily();
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
    return family;
}
