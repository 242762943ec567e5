#include "modules/funeral/UitvaartVerzendenViews.h"

#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace UitvaartVerzendenTeksten;

namespace {

constexpr int kGroepBreedte = 487;
constexpr int kGroepHoogte = 122;
// The send button's picture among the program's button icons.
constexpr int kVerstuurIcoon = 28;

} // namespace

QString UitvaartVerzendenTeksten::VerstuurdTekst(const QString &aVerzekeraar)
{
    return QStringLiteral("U heeft deze aanvraag al verzonden naar %1. U kunt deze aanvraag geen tweede keer "
                          "versturen. Om een gewijzigde aanvraag te versturen, moet u een kopie maken van deze "
                          "aanvraag en de kopie versturen.")
        .arg(aVerzekeraar);
}

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaartVerzenden::TfrmUitvaartVerzenden(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartVerzenden"));
    setWindowTitle(QStringLiteral("Aanvraag verzenden"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());

    // The groups keep their places by hand: a shown group moves to the top.
    auto *vlak = new QWidget(referentiePanel());
    vlak->setObjectName(QStringLiteral("pnlGroepen"));
    vlak->setMinimumSize(kGroepBreedte + 16, 2 * kGroepHoogte + 24);
    NorthWest = maakGroep(vlak, QStringLiteral("NW"), QStringLiteral("NorthWest"), kBoven);
    Caelesta = maakGroep(vlak, QStringLiteral("Caelesta"), QStringLiteral("Caelesta"), kBoven + kGroepHoogte + 8);
    stapel->addWidget(vlak);
    stapel->addStretch(1);

    auto *onder = new QWidget(referentiePanel());
    onder->setObjectName(QStringLiteral("pnlOnder"));
    auto *rij = new QHBoxLayout(onder);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->addStretch(1);
    chkbxDoorgaan = new QCheckBox(kDoorgaan, onder);
    chkbxDoorgaan->setObjectName(QStringLiteral("chkbxDoorgaan"));
    rij->addWidget(chkbxDoorgaan);
    stapel->addWidget(onder);

    const QIcon icoon = dmGlyphsEnIconen().GetButtonIcons().icon(kVerstuurIcoon);
    for (QPushButton *knop : {NorthWest.btnVerstuur, Caelesta.btnVerstuur})
        knop->setIcon(icoon);
}

TfrmUitvaartVerzenden::GroepT TfrmUitvaartVerzenden::maakGroep(QWidget *aOuder, const QString &aNaam,
                                                              const QString &aVerzekeraar, int aTop)
{
    GroepT g;
    g.pnl = new QGroupBox(kGroep + aVerzekeraar, aOuder);
    g.pnl->setObjectName(QStringLiteral("pnlVerzenden") + aNaam);
    g.pnl->setGeometry(8, aTop, kGroepBreedte, kGroepHoogte);

    g.lblVerstuurd = new QLabel(VerstuurdTekst(aVerzekeraar), g.pnl);
    g.lblVerstuurd->setObjectName(QStringLiteral("lblVerstuurd") + aNaam);
    g.lblVersturenOnmogelijk = new QLabel(kOnmogelijk, g.pnl);
    g.lblVersturenOnmogelijk->setObjectName(QStringLiteral("lblVersturen") + aNaam + QStringLiteral("Onmogelijk"));
    // Both status texts lie at the same place, left of the insurer's mark
    // and down to the group's edge: the page shows one at most, in place of
    // the send button and its internet note, and the longer one takes five
    // lines there.
    for (QLabel *tekst : {g.lblVerstuurd, g.lblVersturenOnmogelijk}) {
        tekst->setGeometry(10, 20, kGroepBreedte - 190, kGroepHoogte - 26);
        tekst->setWordWrap(true);
        tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    g.btnVerstuur = new QPushButton(kVerstuur, g.pnl);
    g.btnVerstuur->setObjectName(QStringLiteral("btnVerstuur") + aNaam);
    g.btnVerstuur->setGeometry(10, 24, 85, 45);
    g.btnVerstuur->setDefault(true);

    // The insurer's mark: its name, drawn as a label of our own.
    g.imgLogo = new QLabel(aVerzekeraar, g.pnl);
    g.imgLogo->setObjectName(QStringLiteral("img") + aNaam);
    g.imgLogo->setGeometry(kGroepBreedte - 170, 20, 160, 50);
    g.imgLogo->setAlignment(Qt::AlignCenter);
    g.imgLogo->setFrameShape(QFrame::Box);
    g.imgLogo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; color: #1f4e79;"));

    g.lblInternet = new QLabel(kInternet, g.pnl);
    g.lblInternet->setObjectName(QStringLiteral("lblInternet") + aNaam);
    g.lblInternet->setGeometry(kGroepBreedte - 330, 86, 320, 20);
    g.lblInternet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g.lblInternet->setStyleSheet(QStringLiteral("color: red;"));
    return g;
}

// ---- view ------------------------------------------------------------------------------------

UitvaartVerzendenViewPlaneT::UitvaartVerzendenViewPlaneT()
    : ViewPlaneT(new TfrmUitvaartVerzenden, true, QStringLiteral("UVZ.1"))
{
    fForm = static_cast<TfrmUitvaartVerzenden *>(ViewPlaneT::Form());
    chkbxDoorgaan = AddBoolean(fForm->chkbxDoorgaan);
    chkbxDoorgaan->SetValue(false);
    pnlVerzendenCaelesta = AddContainer(fForm->Caelesta.pnl);
    btnVerstuurCaelesta = AddAction(fForm->Caelesta.btnVerstuur);
    lblVerstuurdCaelesta = AddCaption(fForm->Caelesta.lblVerstuurd);
    lblVersturenCaelestaOnmogelijk = AddCaption(fForm->Caelesta.lblVersturenOnmogelijk);
    pnlVerzendenNW = AddContainer(fForm->NorthWest.pnl);
    btnVerstuurNW = AddAction(fForm->NorthWest.btnVerstuur);
    lblVerstuurdNW = AddCaption(fForm->NorthWest.lblVerstuurd);
    lblVersturenNWOnmogelijk = AddCaption(fForm->NorthWest.lblVersturenOnmogelijk);
    lblInternetNW = AddCaption(fForm->NorthWest.lblInternet);
}

void UitvaartVerzendenViewPlaneT::toon(ContainerControlAdapterT &aGroep, QWidget &aPaneel, bool aVisible)
{
    aGroep.SetVisible(aVisible);
    aPaneel.move(aPaneel.x(), TfrmUitvaartVerzenden::kBoven);
}

void UitvaartVerzendenViewPlaneT::setNorthWestVisible(bool aVisible)
{
    toon(*pnlVerzendenNW, *fForm->NorthWest.pnl, aVisible);
}

void UitvaartVerzendenViewPlaneT::setCaelestaVisible(bool aVisible)
{
    toon(*pnlVerzendenCaelesta, *fForm->Caelesta.pnl, aVisible);
}
