#pragma once

// Catches the web pages the program hands to the desktop's browser (http
// and https addresses through QDesktopServices) for the lifetime of the
// recorder, instead of starting a browser.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class WebOpenRecorderT : public QObject
{
    Q_OBJECT
public:
    WebOpenRecorderT()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }
    ~WebOpenRecorderT() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> geopend;

public slots:
    void openUrl(const QUrl &anUrl) { geopend << anUrl; }
};
