// The form and view of page H.5.

#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

namespace formulier = financieringsformulier;

// The no-NHG picture: the error sign of the program's sign list.
constexpr int kThTekenGeenNHG = 3;

const QString kThSNSLabel = QStringLiteral("Hoofdsom SNS Extra Inkomen");

// The grid row of a control in its group.
int thRijVan(QGroupBox *aGroep, QWidget *aControl)
{
    auto *grid = static_cast<QGridLayout *>(aGroep->layout());
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(grid->indexOf(aControl), &rij, &kolom, &rijen, &kolommen);
    return rij;
}

} // namespace

const PageFormSpecT &TfrmTweedeHypotheek::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT bestedingen = formulier::groep(
            QStringLiteral("grpbxBestedingen"), QStringLiteral(" Bestedingen "),
            {formulier::rij(QStringLiteral("Extra leenbedrag (box3)"),
                            formulier::bedrag(QStringLiteral("edtExtrabedragBox3"))),
             formulier::rij(QStringLiteral("Verbouwingskosten:"),
                            formulier::bedrag(QStringLiteral("edtVerbouwingsbedrag"))),
             formulier::rij(QStringLiteral("waarvan energiebesparende voorzieningen:"),
                            formulier::bedrag(QStringLiteral("edtEnergieBesparend"))),
             formulier::rij(QStringLiteral("Kosten inlossen verplichtingen:"),
                            formulier::bedrag(QStringLiteral("edtInlosBedragVerplichtingen"))),
             formulier::rij(QStringLiteral("Inlossen box 1 krediet"),
                            formulier::bedrag(QStringLiteral("edtInlosBox1KredietenClient"))),
             formulier::rij(QStringLiteral("Inlossen box 1 krediet partner"),
                            formulier::bedrag(QStringLiteral("edtInlosBox1KredietenPartner"))),
             formulier::vinkje(QStringLiteral("chkbxHeeftAfkoopExpartner"),
                               QStringLiteral("Relatiebeëindiging en/of erfopvolging?")),
             formulier::rij(QStringLiteral("Afkoopbedrag"),
                            formulier::bedrag(QStringLiteral("edtBedragAfkoopExPartner")),
                            QStringLiteral("btnAfkoopExPartner")),
             formulier::rij(QStringLiteral("Overdrachtsbelasting aangekocht deel"),
                            formulier::bedrag(QStringLiteral("edtOverdrachtsbelasting")),
                            QStringLiteral("btnInfoOverdrachtsbelasting")),
             formulier::rij(QStringLiteral("Afkoop erfpachtcanon:"),
                            formulier::bedrag(QStringLiteral("edtBedragAfkoopErfpacht"))),
             formulier::vinkje(QStringLiteral("chkbxEigendom"),
                               QStringLiteral("Verkrijgen van eigendom")),
             formulier::rij(QStringLiteral("Inbreng woningreserve cliënt"),
                            formulier::bedrag(QStringLiteral("edtWoningReserve"))),
             formulier::rij(QStringLiteral("Inbreng woningreserve partner"),
                            formulier::bedrag(QStringLiteral("edtWoningReservePartner"))),
             formulier::rij(QStringLiteral("Inbreng eigen vermogen"),
                            formulier::bedrag(QStringLiteral("edtEigenGeld")),
                            QStringLiteral("btnSpecEigenInbreng"))});
        PageGroupSpecT storting = formulier::stortingGroep();
        PageGroupSpecT financiering = formulier::kostenGroep(QStringLiteral("grpbxFinancieringskosten"), QStringLiteral(" Financieringskosten "),
            QList<PageRowSpecT>{
                formulier::rij(QStringLiteral("Notariskosten hypotheek:"),
                               formulier::bedrag(QStringLiteral("edtNotariskostenHypotheek")),
                               QStringLiteral("btnNotariskostenHypotheek")),
                // The box's own caption is the service's name, set on entry.
                formulier::rij(QStringLiteral("Notarisservice:"),
                               {PageControlKindT::Check, QStringLiteral("chckbxNiaNotarisService")},
                               QStringLiteral("btnNiaNotarisServiceHelp")),
                formulier::rij(
                    QStringLiteral("incl. % afsluitprovisie"),
                    {PageControlKindT::Percentage, QStringLiteral("edtAfsluitprovisie")}),
                formulier::rij(QStringLiteral("Adviesvergoeding"),
                               formulier::bedrag(QStringLiteral("edtAfsluitprovisieBedrag"), 2)),
                formulier::rij(QStringLiteral("Adviesvergoeding (box 3):"),
                               formulier::bedrag(QStringLiteral("edtAdviesvergoedingBox3"), 2))} +
                formulier::taxatieTotInschrijving() +
                QList<PageRowSpecT>{
                    formulier::rij(QStringLiteral("BereidstellingsProvisie"),
                                   formulier::bedrag(QStringLiteral("edtBereidstellingsProvisie"))),
                    formulier::rij(QStringLiteral("Kosten bouwdepot:"),
                                   formulier::bedrag(QStringLiteral("edtKostenBouwDepot")))});
        PageGroupSpecT totalen = formulier::groep(
            QStringLiteral("grpbxTotalen"), QStringLiteral(" Financieringsbehoefte "),
            {formulier::uitkomst(QStringLiteral("Basiskosten"), QStringLiteral("lblBasisBedrag")),
             formulier::uitkomst(QStringLiteral("Aankoopkosten"),
                                 QStringLiteral("lblAankoopBedrag")),
             formulier::uitkomst(QStringLiteral("Financieringskosten"),
                                 QStringLiteral("lblFinancieringsBedrag")),
             formulier::uitkomst(kThSNSLabel, QStringLiteral("lblbedragSNS_EIH")),
             formulier::uitkomst(QStringLiteral("Gefinancieerd via EDR works"),
                                 QStringLiteral("lblEDRbedrag")),
             formulier::uitkomst(QStringLiteral("Koopsom Schadeverzekeringen"),
                                 QStringLiteral("lblSchadeResult"), QStringLiteral("btnSchade")),
             formulier::uitkomst(QStringLiteral("Totale financieringsbehoefte"),
                                 QStringLiteral("lblTotaalBedrag")),
             formulier::uitkomst(QStringLiteral("Extra inbreng vanwege afronding"),
                                 QStringLiteral("lblInbrengivmAfronding")),
             formulier::rij(QStringLiteral("Gewenste financieringsbehoefte"),
                            formulier::bedrag(QStringLiteral("edtBehoefte")),
                            QStringLiteral("btnAfrondHelp"))});
        return PageFormSpecT{bestedingen, storting, financiering, totalen};
    }();
    return spec;
}

TfrmTweedeHypotheek::TfrmTweedeHypotheek(QWidget *aParent)
    : TfrmSituatie(Spec(), QStringLiteral("frmTweedeHypotheek"), QStringLiteral("H.5 Kosten tweede hypotheek"), aParent)
{
    // Beside the advice fee the (hidden) box-3 fee button, beside the NHG box
    // the no-NHG picture; both in the column the amounts leave free.
    QGroupBox *financiering = groep(QStringLiteral("grpbxFinancieringskosten"));
    auto *grid = static_cast<QGridLayout *>(financiering->layout());
    btnSNSprovisie = formulier::knop(
        financiering, QStringLiteral("btnSNSprovisie"), QStringLiteral("..."),
        thRijVan(financiering, Controls().find(QStringLiteral("edtAfsluitprovisieBedrag"))), 2);
    btnSNSprovisie->setToolTip(
        QStringLiteral("Met deze knop berekent u de afsluitprovisie over het Box3-deel van de lening"));
    btnSNSprovisie->hide();
    ImageNHGNee = new QLabel(financiering);
    ImageNHGNee->setObjectName(QStringLiteral("ImageNHGNee"));
    const TImageListT &tekens = dmGlyphsEnIconen().GetSignImages();
    ImageNHGNee->setPixmap(tekens.pixmap(kThTekenGeenNHG));
    ImageNHGNee->hide();
    grid->addWidget(ImageNHGNee, thRijVan(financiering, Controls().find(QStringLiteral("chckbxNHG"))), 2,
                    Qt::AlignLeft);
}

TweedeHypotheekViewPlaneT::TweedeHypotheekViewPlaneT()
    : SituatieViewPlaneT(new TfrmTweedeHypotheek, QStringLiteral("H.5"))
{
    fForm = static_cast<TfrmTweedeHypotheek *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    edtExtrabedragBox3 = bedrag("edtExtrabedragBox3");
    edtVerbouwingsbedrag = bedrag("edtVerbouwingsbedrag");
    edtEnergieBesparend = bedrag("edtEnergieBesparend");
    edtInlosBedragVerplichtingen = bedrag("edtInlosBedragVerplichtingen");
    edtInlosBox1KredietenClient = bedrag("edtInlosBox1KredietenClient");
    edtInlosBox1KredietenPartner = bedrag("edtInlosBox1KredietenPartner");
    chkbxHeeftAfkoopExpartner = AddBoolean(veld("chkbxHeeftAfkoopExpartner"));
    edtBedragAfkoopExPartner = bedrag("edtBedragAfkoopExPartner");
    btnAfkoopExPartner = knop("btnAfkoopExPartner");
    edtOverdrachtsbelasting = bedrag("edtOverdrachtsbelasting");
    btnInfoOverdrachtsbelasting = knop("btnInfoOverdrachtsbelasting");
    edtBedragAfkoopErfpacht = bedrag("edtBedragAfkoopErfpacht");
    chkbxEigendom = AddBoolean(veld("chkbxEigendom"));
    edtWoningReserve = bedrag("edtWoningReserve");
    edtWoningReservePartner = bedrag("edtWoningReservePartner");
    edtEigenGeld = bedrag("edtEigenGeld");
    btnSpecEigenInbreng = knop("btnSpecEigenInbreng");
    grpbxNHGEenmaligePremieStorting = AddContainer(c.group(QStringLiteral("grpbxNHGEenmaligePremieStorting")));
    edtNHGStortingMeeFin = bedrag("edtNHGStortingMeeFin");
    edtNHGStortingEigenGeld = bedrag("edtNHGStortingEigenGeld");
    edtNotariskostenHypotheek = bedrag("edtNotariskostenHypotheek");
    btnNotariskostenHypotheek = knop("btnNotariskostenHypotheek");
    chckbxNiaNotarisService = AddBoolean(veld("chckbxNiaNotarisService"));
    btnNiaNotarisServiceHelp = knop("btnNiaNotarisServiceHelp");
    maakAdviesvergoeding();
    edtTaxatiekosten = bedrag("edtTaxatiekosten");
    btnTaxatiekosten = knop("btnTaxatiekosten");
    maakNHG();
    edtOverigeFinancieringskosten = bedrag("edtOverigeFinancieringskosten");
    edtKoopsomWoonAOV = bedrag("edtKoopsomWoonAOV");
    edtHypothecaireinschrijving = bedrag("edtHypothecaireinschrijving");
    edtBereidstellingsProvisie = bedrag("edtBereidstellingsProvisie");
    edtKostenBouwDepot = bedrag("edtKostenBouwDepot");
    maakTotaalRegels();
    lblInbrengivmAfronding = uitkomst("lblInbrengivmAfronding");
    maakAfronding();
    maakSchade();
    btnSNSprovisie = AddAction(fForm->btnSNSprovisie);
    lblbedragSNS_EIH = uitkomst("lblbedragSNS_EIH");
    lblEDRbedrag = uitkomst("lblEDRbedrag");
}

void TweedeHypotheekViewPlaneT::ZetSNSLabel(const QString &aTekst)
{
    if (QLabel *label = fForm->Controls().label(QStringLiteral("lblbedragSNS_EIH")))
        label->setText(aTekst.isEmpty() ? kThSNSLabel : aTekst);
}

void TweedeHypotheekViewPlaneT::ToonSNSRegel(bool aZichtbaar)
{
    lblbedragSNS_EIH->SetVisible(aZichtbaar);
}

void TweedeHypotheekViewPlaneT::ToonNHGOnderdelen(bool aAan)
{
    grpbxNHGEenmaligePremieStorting->SetVisible(aAan);
    edtNHGStortingMeeFin->SetVisible(aAan);
    edtNHGStortingEigenGeld->SetVisible(aAan);
    edtEnergieBesparend->SetVisible(aAan);
}

void TweedeHypotheekViewPlaneT::NHGicoon(bool aZichtbaar)
{
    fNHGicoon = aZichtbaar;
    fForm->ImageNHGNee->setVisible(aZichtbaar);
    btnNHGhelp->SetVisible(aZichtbaar);
    const QColor kleur = aZichtbaar ? QColor(Qt::red) : QColor(Qt::black);
    chckbxNHG->SetColor(kleur);
    edtBorgtochtprovisieNHG->SetColor(kleur);
}

void TweedeHypotheekViewPlaneT::ZetWoningReserveLabel(const QString &aTekst)
{
    if (QLabel *label = fForm->Controls().label(QStringLiteral("edtWoningReserve")))
        label->setText(aTekst);
}
