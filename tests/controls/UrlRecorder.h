#pragma once
// Receives the addresses the desktop is asked to open for one URL scheme.
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(const QString& scheme) : FScheme(scheme) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(FScheme); }
    QList<QUrl> Opened;
public slots:
    void open(const QUrl& url) { Opened << url; }

private:
    QString FScheme;
};
