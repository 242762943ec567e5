// The shared form and view plane of the situation pages.

#include "pages/mortgage/financing/common/SituatieFormulier.h"

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"
#include "ui/controls/VastePlaats.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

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
    plaatsDekkingNaastEigenGeld();
    // Why NHG is not possible appears under the fee while the adviser types
    // the amounts: its lines are there from the start, so the fields below
    // stay under her pointer.
    if (auto *nhg = qobject_cast<QLabel *>(fControls.find(QStringLiteral("lblNHGMelding"))))
        MaakMeldingRegel(*nhg, 6);
    // The help button beside "NHG:" shows with the reason; its room is kept
    // while hidden, or the row would grow under the adviser's pointer.
    if (QWidget *hulp = fControls.find(QStringLiteral("btnNHGhelp"))) {
        QSizePolicy beleid = hulp->sizePolicy();
        beleid.setRetainSizeWhenHidden(true);
        hulp->setSizePolicy(beleid);
    }
}

namespace {

// Moves every item of the grid from aVanafRij on one row down, with the
// rows' stretch, so a line can stand in row aVanafRij.
void schuifRijenOmlaag(QGridLayout &aGrid, int aVanafRij)
{
    struct PlekT
    {
        QLayoutItem *item;
        int rij, kolom, rijen, kolommen;
    };
    std::vector<PlekT> verplaatst;
    for (int i = aGrid.count() - 1; i >= 0; --i) {
        int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
        aGrid.getItemPosition(i, &rij, &kolom, &rijen, &kolommen);
        if (rij >= aVanafRij)
            verplaatst.push_back({aGrid.takeAt(i), rij, kolom, rijen, kolommen});
    }
    for (int rij = aGrid.rowCount() - 1; rij >= aVanafRij; --rij)
        aGrid.setRowStretch(rij + 1, aGrid.rowStretch(rij));
    aGrid.setRowStretch(aVanafRij, 0);
    for (const PlekT &plek : verplaatst)
        aGrid.addItem(plek.item, plek.rij + 1, plek.kolom, plek.rijen, plek.kolommen);
}

} // namespace

// The note stands in the group's free room right of the row, so a text that
// comes and goes moves none of the page's fields. The field is greyed on
// every page: the line below it says so on the page itself, where a tooltip
// is seen only by who points at the field.
void TfrmSituatie::plaatsDekkingNaastEigenGeld()
{
    QWidget *eigenGeld = fControls.find(QStringLiteral("edtEigenGeld"));
    if (!eigenGeld)
        eigenGeld = fControls.find(QStringLiteral("edtEigenvermogen"));
    auto *groep = eigenGeld ? qobject_cast<QGroupBox *>(eigenGeld->parentWidget()) : nullptr;
    auto *grid = groep ? qobject_cast<QGridLayout *>(groep->layout()) : nullptr;
    const int index = grid ? grid->indexOf(eigenGeld) : -1;
    if (index < 0)
        return;
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
    lblEigenGeldNietGedekt = new QLabel(groep);
    lblEigenGeldNietGedekt->setObjectName(QStringLiteral("lblEigenGeldNietGedekt"));
    lblEigenGeldNietGedekt->setStyleSheet(QStringLiteral("color: #a03000"));
    grid->addWidget(lblEigenGeldNietGedekt, rij, grid->columnCount() - 1, Qt::AlignLeft);

    eigenGeld->setToolTip(situatietekst::kEigenGeldUitleg);
    // The button beside the field shows only the information glyph: its
    // tooltip says what it opens.
    if (auto *specificatie = findChild<QPushButton *>(QStringLiteral("btnSpecEigenInbreng")))
        specificatie->setToolTip(situatietekst::kSpecEigenInbrengKnop);
    schuifRijenOmlaag(*grid, rij + rijen);
    lblEigenGeldUitleg = new QLabel(situatietekst::kEigenGeldUitleg, groep);
    lblEigenGeldUitleg->setObjectName(QStringLiteral("lblEigenGeldUitleg"));
    lblEigenGeldUitleg->setWordWrap(true);
    lblEigenGeldUitleg->setStyleSheet(QStringLiteral("color: #505050"));
    grid->addWidget(lblEigenGeldUitleg, rij + rijen, kolom, 1, grid->columnCount() - kolom);
}

SituatieViewPlaneT::SituatieViewPlaneT(TfrmSituatie *aForm, const QString &aCode)
    : ViewPlaneT(aForm, true, aCode), fSituatieForm(aForm)
{
    if (aForm->lblEigenGeldNietGedekt)
        lblEigenGeldNietGedekt = AddCaption(aForm->lblEigenGeldNietGedekt);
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

void SituatieViewPlaneT::maakAfronding()
{
    edtBehoefte = bedrag(QStringLiteral("edtBehoefte"));
    btnRondAfUp = AddAction(fSituatieForm->btnRondAfUp);
    btnRondAfDown = AddAction(fSituatieForm->btnRondAfDown);
    btnAfrondHelp = knop(QStringLiteral("btnAfrondHelp"));
}

void SituatieViewPlaneT::maakNHG()
{
    chckbxNHG = vink(QStringLiteral("chckbxNHG"));
    btnNHGhelp = knop(QStringLiteral("btnNHGhelp"));
    edtBorgtochtprovisieNHG = bedrag(QStringLiteral("edtBorgtochtprovisieNHG"));
    if (fSituatieForm->Controls().find(QStringLiteral("lblNHGMelding")))
    {
        lblNHGMelding = uitkomst(QStringLiteral("lblNHGMelding"));
        NHGMeldingRegel = fSituatieForm->Controls().get<QLabel>(QStringLiteral("lblNHGMelding"));
    }
}

void SituatieViewPlaneT::maakAdviesvergoeding()
{
    edtAfsluitprovisie = bedrag(QStringLiteral("edtAfsluitprovisie"));
    edtAfsluitprovisieBedrag = bedrag(QStringLiteral("edtAfsluitprovisieBedrag"));
    edtAdviesvergoedingBox3 = bedrag(QStringLiteral("edtAdviesvergoedingBox3"));
}

void SituatieViewPlaneT::maakTotaalRegels()
{
    lblBasisBedrag = uitkomst(QStringLiteral("lblBasisBedrag"));
    lblAankoopBedrag = uitkomst(QStringLiteral("lblAankoopBedrag"));
    lblFinancieringsBedrag = uitkomst(QStringLiteral("lblFinancieringsBedrag"));
    lblTotaalBedrag = uitkomst(QStringLiteral("lblTotaalBedrag"));
}

void SituatieViewPlaneT::maakSchade()
{
    lblSchadeResult = uitkomst(QStringLiteral("lblSchadeResult"));
    btnSchade = knop(QStringLiteral("btnSchade"));
    btnClearSchade = AddAction(fSituatieForm->btnClearSchade);
}

const std::vector<BladVeldKoppelT<SituatieViewPlaneT>> &SituatieBladKoppels()
{
    using P = SituatieViewPlaneT;
    namespace v = situatieveld;
    static const std::vector<BladVeldKoppelT<P>> koppels = {
        {v::kInlosBedragVerplichtingen, &P::edtInlosBedragVerplichtingen},
        {v::kInlosBox1Client, &P::edtInlosBox1KredietenClient},
        {v::kInlosBox1Partner, &P::edtInlosBox1KredietenPartner},
        {v::kEnergieBesparend, &P::edtEnergieBesparend},
        {v::kBedragAfkoopErfpacht, &P::edtBedragAfkoopErfpacht},
        {v::kEigenWoningReserve, &P::edtWoningReserve},
        {v::kEigenWoningReservePartner, &P::edtWoningReservePartner},
        {v::kNHGStortingMeeFin, &P::edtNHGStortingMeeFin},
        {v::kNHGStortingEigenGeld, &P::edtNHGStortingEigenGeld},
        {v::kNotariskostenHypotheek, &P::edtNotariskostenHypotheek},
        {v::kAfsluitprovisie, &P::edtAfsluitprovisie},
        {v::kAfsluitprovisieBedrag, &P::edtAfsluitprovisieBedrag},
        {v::kAdviesvergoedingBox3, &P::edtAdviesvergoedingBox3},
        {v::kBorgtochtprovisieNHG, &P::edtBorgtochtprovisieNHG},
        {v::kOverigeFinancieringskosten, &P::edtOverigeFinancieringskosten},
        {v::kWoonAOVKoopsom, &P::edtKoopsomWoonAOV},
        {v::kBereidstellingsProvisie, &P::edtBereidstellingsProvisie},
        {v::kKostenBouwDepot, &P::edtKostenBouwDepot},
        {blad::kBehoefte, &P::edtBehoefte},
    };
    return koppels;
}
