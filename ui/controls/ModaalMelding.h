#pragma once

// While a modal window is open the program's other windows take no input: a
// click on their menus does nothing. For as long as this guard lives, every
// other shown window says why in its status bar.

#include <QList>
#include <QPointer>
#include <QString>

class QStatusBar;
class QWidget;

class ModaalMeldingT
{
public:
    ModaalMeldingT(const QWidget *aModaal, const QString &aTekst);
    ~ModaalMeldingT();
    ModaalMeldingT(const ModaalMeldingT &) = delete;
    ModaalMeldingT &operator=(const ModaalMeldingT &) = delete;

private:
    QList<QPointer<QStatusBar>> fBalken;
    QString fTekst;
};
