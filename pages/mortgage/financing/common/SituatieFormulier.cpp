// The shared form and view plane of the situation pages.

#include "pages/mortgage/financing/common/SituatieFormulier.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

TfrmSituatie::TfrmSituatie(const PageFormSpecT &aSpec, const QString &aNaam, const QString &aTitel,
                           QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aSpec))
{
    setObjectName(aNaam);
    setWindowTitle(aTitel);
    QGroupBox *totalen = fControls.group(QStringLiteral("grpbxTotalen"));
    fAfrondRij = financieringsformulier::volgendeRij(totalen);
    btnRondAfUp = financieringsformulier::knop(totalen, QStringLiteral("btnRondAfUp"),
                                               QStringLiteral("▲"), fAfrondRij, 1);
    btnRondAfUp->setToolTip(QStringLiteral("Naar boven afronden"));
    btnRondAfDown = financieringsformulier::knop(totalen, QStringLiteral("btnRondAfDown"),
                                                 QStringLiteral("▼"), fAfrondRij, 2);
    btnRondAfDown->setToolTip(QStringLiteral("Naar beneden afronden"));
    btnClearSchade = financieringsformulier::knop(totalen, QStringLiteral("btnClearSchade"),
                                                  QStringLiteral("Verwijderen"), fAfrondRij + 1, 1);
}

SituatieViewPlaneT::SituatieViewPlaneT(TfrmSituatie *aForm, const QString &aCode)
    : ViewPlaneT(aForm, true, aCode), fSituatieForm(aForm)
{
}

FloatControlAdapterT *SituatieViewPlaneT::bedrag(const QString &aNaam)
{
    const PageFormControlsT &c = fSituatieForm->Controls();
    QWidget *w = c.find(aNaam);
    return w ? AddFloat(w, c.label(aNaam)) : nullptr;
}

CaptionControlAdapterT *SituatieViewPlaneT::uitkomst(const QString &aNaam)
{
    const PageFormControlsT &c = fSituatieForm->Controls();
    return AddCaption(c.find(aNaam), c.label(aNaam));
}

BooleanControlAdapterT *SituatieViewPlaneT::vink(const QString &aNaam)
{
    QWidget *w = fSituatieForm->Controls().find(aNaam);
    return w ? AddBoolean(w) : nullptr;
}

ActionControlAdapterT *SituatieViewPlaneT::knop(const QString &aNaam)
{
    QObject *w = fSituatieForm->Controls().find(aNaam);
    if (!w)
        w = fSituatieForm->findChild<QPushButton *>(aNaam);
    return w ? AddAction(w) : nullptr;
}
