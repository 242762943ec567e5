#include "ui/controls/ModaalMelding.h"

#include <QApplication>
#include <QStatusBar>
#include <QWidget>

ModaalMeldingT::ModaalMeldingT(const QWidget *aModaal, const QString &aTekst) : fTekst(aTekst)
{
    for (QWidget *venster : QApplication::topLevelWidgets()) {
        if (venster == aModaal || !venster->isVisible())
            continue;
        if (auto *balk = venster->findChild<QStatusBar *>()) {
            balk->showMessage(fTekst);
            fBalken << balk;
        }
    }
}

ModaalMeldingT::~ModaalMeldingT()
{
    for (const QPointer<QStatusBar> &balk : fBalken)
        // Leaves a message the window showed since alone.
        if (balk && balk->currentMessage() == fTekst)
            balk->clearMessage();
}
