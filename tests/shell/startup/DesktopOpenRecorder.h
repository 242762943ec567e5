#pragma once

// Catches what the program hands to the desktop to open (file addresses
// through QDesktopServices) for the lifetime of the recorder, instead of
// starting another program.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class DesktopOpenRecorderT : public QObject
{
    Q_OBJECT
public:
    DesktopOpenRecorderT() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~DesktopOpenRecorderT() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> geopend;

public slots:
    void openUrl(const QUrl &anUrl) { geopend << anUrl; }
};
