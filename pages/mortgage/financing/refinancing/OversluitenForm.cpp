// The form and view of the refinancing family (H.6, and H.4 by its variant).

#include "core/catalogue/SavingsInvestmentEnums.h"
#include "pages/mortgage/financing/common/FinancieringsFormulier.h"
#include "pages/mortgage/financing/refinancing/OversluitenPage.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

namespace formulier = financieringsformulier;

QString ovfNaam(const char *aNaam)
{
    return QString::fromLatin1(aNaam);
}

} // namespace

// --- the variants ----------------------------------------------------------------------

QString OversluitenVariantT::opschrift(const QString &aControl, const QString &aStandaard) const
{
    const auto it = opschriften.find(aControl);
    return it == opschriften.end() ? aStandaard : it->second;
}

const OversluitenVariantT &OversluitenVariantT::Oversluiten()
{
    static const OversluitenVariantT v = [] {
        OversluitenVariantT o;
        o.paginaCode = QStringLiteral("H.6");
        o.formNaam = QStringLiteral("frmOversluiten");
        o.vensterTitel = QStringLiteral("H.6 Kosten oversluiten");
        o.titel = QStringLiteral("Kosten oversluiten");
        o.omschrijving = QStringLiteral("Hier kunt u de kosten voor het oversluiten invullen.");
        o.eigenGeld = QStringLiteral("edtEigenvermogen");
        o.extraLenen = QStringLiteral("Extra lenen om te beleggen");
        o.oudExtraBedrag = QStringLiteral("ExtraBedrag");
        return o;
    }();
    return v;
}

const OversluitenVariantT &OversluitenVariantT::Verhoging()
{
    static const OversluitenVariantT v = [] {
        OversluitenVariantT o;
        o.paginaCode = QStringLiteral("H.4");
        o.formNaam = QStringLiteral("frmVerhoging");
        o.vensterTitel = QStringLiteral("H.4 Kosten verhoging");
        o.titel = QStringLiteral("Kosten verhoging");
        o.omschrijving = QStringLiteral("Hier kunt u de kosten voor een verhoging invullen.");
        o.eigenGeld = QStringLiteral("edtEigenGeld");
        o.extraLenen = QStringLiteral("Extra lenen");
        o.oudExtraBedrag = QStringLiteral("Nettobedrag");
        o.schuldrest = false;
        o.boeterente = false;
        o.inschrijving = false;
        o.notarisService = false;
        o.beleggen = false;
        o.leveringsakte = true;
        o.nhgUitBijNonConforming = false;
        o.uitsluitenBijVerlaten = false;
        o.opschriften = {
            {QStringLiteral("edtExtrabedragBox3"), QStringLiteral("Extra leenbedrag (box3)")},
            {QStringLiteral("edtEigenGeld"), QStringLiteral("Inbreng eigen vermogen")},
            {QStringLiteral("edtWoningReserve"), QStringLiteral("Inbreng woningreserve cliënt/partner")},
            {QStringLiteral("edtOverdrachtsbelasting"), QStringLiteral("Overdrachtsbelasting aangekocht deel")},
            {QStringLiteral("edtBorgtochtprovisieNHG"), QStringLiteral("Borgtochtprovisie NHG:")},
            {QStringLiteral("edtAdviesvergoedingBox3"), QStringLiteral("Adviesvergoeding (box 3):")},
        };
        return o;
    }();
    return v;
}

// --- the form ---------------------------------------------------------------------------------

PageFormSpecT TfrmOversluiten::Spec(const OversluitenVariantT &v)
{
    auto rij = [&v](const char *aCaption, const char *aNaam, const char *anInfo = "", int aDecimalen = 0) {
        const QString naam = ovfNaam(aNaam);
        return formulier::rij(v.opschrift(naam, QString::fromUtf8(aCaption)), formulier::bedrag(naam, aDecimalen),
                              ovfNaam(anInfo));
    };

    QList<PageRowSpecT> bestedingen;
    if (v.schuldrest) {
        bestedingen << rij("Schuldrest oude hypotheek         box1:", "edtSchuldrestBox1")
                    << rij("box3", "edtSchuldrestBox3");
    }
    bestedingen << rij("Kosten inlossen verplichtingen:", "edtInlosBedragVerplichtingen")
                << rij("Inlossen box 1 krediet", "edtInlosBox1KredietenClient")
                << rij("Inlossen box 1 krediet partner", "edtInlosBox1KredietenPartner") << rij("Extra leenbedrag (box 3):", "edtExtrabedragBox3")
                << rij("Verbouwingskosten:", "edtVerbouwingsbedrag")
                << rij("waarvan energiebesparende voorzieningen:", "edtEnergieBesparend")
                << formulier::vinkje(QStringLiteral("chkbxHeeftAfkoopExpartner"),
                                     QStringLiteral("Relatiebeëindiging en/of erfopvolging?"))
                << rij("Afkoopbedrag ", "edtBedragAfkoopExPartner", "btnAfkoopExPartner")
                << rij("Overdrachtsbelasting aangekocht deel:", "edtOverdrachtsbelasting", "btnInfoOverdrachtsbelasting")
                << rij("Afkoop erfpachtcanon:", "edtBedragAfkoopErfpacht")
                << formulier::vinkje(QStringLiteral("chkbxEigendom"), QStringLiteral("Verkrijgen van eigendom"))
                << formulier::rij(v.opschrift(v.eigenGeld, QStringLiteral("Inbreng eigen vermogen:")),
                                  formulier::bedrag(v.eigenGeld), QStringLiteral("btnSpecEigenInbreng"))
                << rij("Inbreng woningreserve cliënt/partner:", "edtWoningReserve")
                << rij("Inbreng woningreserve partner", "edtWoningReservePartner");

    QList<PageRowSpecT> kosten;
    if (v.boeterente)
        kosten << rij("Boeterente:", "edtBoeterente", "btnBoeterente");
    kosten << rij("Notariskosten hypotheek:", "edtNotariskostenHypotheek", "btnNotariskostenHypotheek");
    if (v.leveringsakte)
        kosten << rij("Notariskosten levering:", "edtNotariskostenLevering");
    if (v.notarisService)
        kosten << formulier::vinkje(QStringLiteral("chckbxNiaNotarisService"), QStringLiteral("N.I.A. Notarisservice:"),
                                    QStringLiteral("btnNiaNotarisServiceHelp"));
    kosten << rij("Taxatiekosten:", "edtTaxatiekosten", "btnTaxatiekosten")
           << rij("Overige financieringskosten:", "edtOverigeFinancieringskosten")
           << formulier::rij(QStringLiteral("incl. % afsluitprovisie"),
                             {PageControlKindT::Percentage, QStringLiteral("edtAfsluitprovisie")})
           << rij("Adviesvergoeding", "edtAfsluitprovisieBedrag", "", 2)
           << rij("Adviesvergoeding (box 3)", "edtAdviesvergoedingBox3", "", 2)
           << rij("Koopsom woon AOV:", "edtKoopsomWoonAOV")
           << formulier::vinkje(QStringLiteral("chckbxNHG"), QStringLiteral("NHG:"), QStringLiteral("btnNHGhelp"))
           << rij("Borgtochtprovisie:", "edtBorgtochtprovisieNHG", "", 2) << formulier::nhgMelding();
    if (v.inschrijving)
        kosten << rij("Hypothecaire inschrijving:", "edtHypothecaireinschrijving");
    kosten << rij("BereidstellingsProvisie", "edtBereidstellingsProvisie") << rij("Kosten bouwdepot:", "edtKostenBouwDepot");

    PageFormSpecT spec{
        formulier::groep(QStringLiteral("grpbxBestedingen"), QStringLiteral(" Bestedingen "), bestedingen),
        formulier::kostenGroep(QStringLiteral("grpbxFinancieringskosten"), QStringLiteral(" Financieringskosten "), kosten),
        formulier::groep(QStringLiteral("grpbxNHGEenmaligePremieStorting"),
                         QStringLiteral(" Eenmalige (premie)storting levensverzekering / beleggingsrekening "),
                         {rij("Meegefinancieerde storting", "edtNHGStortingMeeFin"),
                          rij("Storting uit eigen geld", "edtNHGStortingEigenGeld")})};
    if (v.beleggen)
        spec << formulier::groep(
            QStringLiteral("grpbxVPH2"), QStringLiteral(" ING VPH 2 "),
            {rij("Gewenst aflossingsvrij deel", "edtINGVPH2aflossingsvrij"),
             formulier::rij(QStringLiteral("Gewenst rekenrendement"),
                            {PageControlKindT::Percentage, QStringLiteral("edtRendement")}, {},
                            QStringLiteral("% (Netto)")),
             formulier::rij(QStringLiteral("Beleggingspakket:"), {PageControlKindT::List, QStringLiteral("cmbFondsen"), 200}),
             formulier::rij(QStringLiteral("Looptijd Hypotheek"),
                            {PageControlKindT::Number, QStringLiteral("edtING_VPH2_Looptijd")}, {}, QStringLiteral("jaar")),
             formulier::rij(QStringLiteral("Uitkomst beleggingprofiel:"),
                            {PageControlKindT::Text, QStringLiteral("edtUitkomstBeleggingsProfiel"), 200})});
    spec << formulier::groep(
        QStringLiteral("grpbxTotalen"), QStringLiteral(" Financieringsbehoefte "),
        {formulier::uitkomst(QStringLiteral("Basiskosten"), QStringLiteral("lblBasisBedrag")),
         formulier::uitkomst(QStringLiteral("Aankoopkosten"), QStringLiteral("lblAankoopBedrag")),
         formulier::uitkomst(QStringLiteral("Financieringskosten"), QStringLiteral("lblFinancieringsBedrag")),
         formulier::uitkomst(v.extraLenen, QStringLiteral("lblING_VPH2bedrag")),
         formulier::uitkomst(QStringLiteral("Gefinancieerd via EDR works"), QStringLiteral("lblEDRbedrag")),
         formulier::uitkomst(QStringLiteral("Koopsom Schadeverzekeringen"), QStringLiteral("lblSchadeResult"),
                             QStringLiteral("btnSchade")),
         formulier::uitkomst(QStringLiteral("Koopsom Uitvaartverzekeringen"), QStringLiteral("lblUitvaartResult")),
         formulier::uitkomst(QStringLiteral("Totale financieringsbehoefte"), QStringLiteral("lblTotaalBedrag")),
         formulier::uitkomst(QStringLiteral("Extra inbreng vanwege afronding"), QStringLiteral("lblInbrengivmAfronding")),
         rij("Gewenste financieringsbehoefte", "edtBehoefte", "btnAfrondHelp")});
    return spec;
}

TfrmOversluiten::TfrmOversluiten(const OversluitenVariantT &aVariant, QWidget *aParent)
    : TfrmSituatie(Spec(aVariant), aVariant.formNaam, aVariant.vensterTitel, aParent)
{
    QGroupBox *totalen = groep(QStringLiteral("grpbxTotalen"));
    btnClearUitvaart =
        formulier::knop(totalen, QStringLiteral("btnClearUitvaart"), QStringLiteral("Verwijderen"), afrondRij() + 1, 2);
    QGroupBox *kosten = groep(QStringLiteral("grpbxFinancieringskosten"));
    const int kostenRij = static_cast<QGridLayout *>(kosten->layout())->rowCount();
    btnSNSprovisie = formulier::knop(kosten, QStringLiteral("btnSNSprovisie"), QStringLiteral("..."), kostenRij, 1);
    btnSNSprovisie->hide();
    ImageNHGNee = new QLabel(QStringLiteral("Geen NHG"), kosten);
    ImageNHGNee->setObjectName(QStringLiteral("ImageNHGNee"));
    static_cast<QGridLayout *>(kosten->layout())->addWidget(ImageNHGNee, kostenRij, 2, Qt::AlignLeft);
    ImageNHGNee->hide();
    if (QGroupBox *vph2 = groep(QStringLiteral("grpbxVPH2")))
        formulier::knop(vph2, QStringLiteral("btnVPH2_MaxEW"), QStringLiteral("Maximaal"), 0, 2);
}

// --- the view -----------------------------------------------------------------------------------

OversluitenViewPlaneT::OversluitenViewPlaneT(const OversluitenVariantT &aVariant)
    : SituatieViewPlaneT(new TfrmOversluiten(aVariant), aVariant.paginaCode), fVariant(aVariant)
{
    fForm = static_cast<TfrmOversluiten *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const QString &aNaam) { return c.find(aNaam); };
    auto bedrag = [&](const char *aNaam) -> FloatControlAdapterT * {
        QWidget *w = veld(ovfNaam(aNaam));
        return w ? AddFloat(w, c.label(ovfNaam(aNaam))) : nullptr;
    };
    auto uitkomst = [&](const char *aNaam) { return AddCaption(veld(ovfNaam(aNaam)), c.label(ovfNaam(aNaam))); };
    auto knop = [&](const char *aNaam) -> ActionControlAdapterT * {
        QObject *w = c.find(ovfNaam(aNaam));
        if (!w)
            w = fForm->findChild<QPushButton *>(ovfNaam(aNaam));
        return w ? AddAction(w) : nullptr;
    };
    auto vinkje = [&](const char *aNaam) -> BooleanControlAdapterT * {
        QWidget *w = veld(ovfNaam(aNaam));
        return w ? AddBoolean(w) : nullptr;
    };

    edtSchuldrestBox1 = bedrag("edtSchuldrestBox1");
    edtSchuldrestBox3 = bedrag("edtSchuldrestBox3");
    edtInlosBedragVerplichtingen = bedrag("edtInlosBedragVerplichtingen");
    edtInlosBox1KredietenClient = bedrag("edtInlosBox1KredietenClient");
    edtInlosBox1KredietenPartner = bedrag("edtInlosBox1KredietenPartner");
    lblInlosBox1Kredieten = AddCaption(c.label(QStringLiteral("edtInlosBox1KredietenClient")));
    edtExtrabedragBox3 = bedrag("edtExtrabedragBox3");
    edtVerbouwingsbedrag = bedrag("edtVerbouwingsbedrag");
    edtEnergieBesparend = bedrag("edtEnergieBesparend");
    chkbxHeeftAfkoopExpartner = vinkje("chkbxHeeftAfkoopExpartner");
    edtBedragAfkoopExPartner = bedrag("edtBedragAfkoopExPartner");
    btnAfkoopExPartner = knop("btnAfkoopExPartner");
    edtOverdrachtsbelasting = bedrag("edtOverdrachtsbelasting");
    btnInfoOverdrachtsbelasting = knop("btnInfoOverdrachtsbelasting");
    edtBedragAfkoopErfpacht = bedrag("edtBedragAfkoopErfpacht");
    chkbxEigendom = vinkje("chkbxEigendom");
    edtEigenvermogen = AddFloat(veld(aVariant.eigenGeld), c.label(aVariant.eigenGeld));
    btnSpecEigenInbreng = knop("btnSpecEigenInbreng");
    edtWoningReserve = bedrag("edtWoningReserve");
    edtWoningReservePartner = bedrag("edtWoningReservePartner");
    edtBoeterente = bedrag("edtBoeterente");
    btnBoeterente = knop("btnBoeterente");
    edtNotariskostenHypotheek = bedrag("edtNotariskostenHypotheek");
    btnNotariskostenHypotheek = knop("btnNotariskostenHypotheek");
    edtNotariskostenLevering = bedrag("edtNotariskostenLevering");
    chckbxNiaNotarisService = vinkje("chckbxNiaNotarisService");
    btnNiaNotarisServiceHelp = knop("btnNiaNotarisServiceHelp");
    edtTaxatiekosten = bedrag("edtTaxatiekosten");
    btnTaxatiekosten = knop("btnTaxatiekosten");
    edtOverigeFinancieringskosten = bedrag("edtOverigeFinancieringskosten");
    maakAdviesvergoeding();
    btnSNSprovisie = AddAction(fForm->btnSNSprovisie);
    edtKoopsomWoonAOV = bedrag("edtKoopsomWoonAOV");
    maakNHG();
    edtHypothecaireinschrijving = bedrag("edtHypothecaireinschrijving");
    edtBereidstellingsProvisie = bedrag("edtBereidstellingsProvisie");
    edtKostenBouwDepot = bedrag("edtKostenBouwDepot");
    grpbxNHGEenmaligePremieStorting = AddContainer(c.group(QStringLiteral("grpbxNHGEenmaligePremieStorting")));
    edtNHGStortingMeeFin = bedrag("edtNHGStortingMeeFin");
    edtNHGStortingEigenGeld = bedrag("edtNHGStortingEigenGeld");
    if (QGroupBox *vph2 = c.group(QStringLiteral("grpbxVPH2"))) {
        grpbxVPH2 = AddContainer(vph2);
        edtINGVPH2aflossingsvrij = bedrag("edtINGVPH2aflossingsvrij");
        edtRendement = bedrag("edtRendement");
        cmbFondsen = AddControl(
            EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<ING_VPHfondsenEnumerationT>>(
                veld(QStringLiteral("cmbFondsen")), c.label(QStringLiteral("cmbFondsen")), nullptr));
        edtING_VPH2_Looptijd =
            AddInteger(veld(QStringLiteral("edtING_VPH2_Looptijd")), c.label(QStringLiteral("edtING_VPH2_Looptijd")));
        edtUitkomstBeleggingsProfiel = AddString(veld(QStringLiteral("edtUitkomstBeleggingsProfiel")),
                                                 c.label(QStringLiteral("edtUitkomstBeleggingsProfiel")));
        btnVPH2_MaxEW = AddAction(vph2->findChild<QPushButton *>(QStringLiteral("btnVPH2_MaxEW")));
    }
    lblBasisBedrag = uitkomst("lblBasisBedrag");
    lblAankoopBedrag = uitkomst("lblAankoopBedrag");
    lblFinancieringsBedrag = uitkomst("lblFinancieringsBedrag");
    lblING_VPH2bedrag = uitkomst("lblING_VPH2bedrag");
    lblEDRbedrag = uitkomst("lblEDRbedrag");
    maakSchade();
    lblUitvaartResult = uitkomst("lblUitvaartResult");
    btnClearUitvaart = AddAction(fForm->btnClearUitvaart);
    lblTotaalBedrag = uitkomst("lblTotaalBedrag");
    lblInbrengivmAfronding = uitkomst("lblInbrengivmAfronding");
    maakAfronding();
}

void OversluitenViewPlaneT::NHGicoon(bool aZichtbaar)
{
    fNHGicoon = aZichtbaar;
    fForm->ImageNHGNee->setVisible(aZichtbaar);
    btnNHGhelp->SetVisible(aZichtbaar);
    const QColor kleur = aZichtbaar ? QColor(Qt::red) : QColor(Qt::black);
    chckbxNHG->SetColor(kleur);
    edtBorgtochtprovisieNHG->SetColor(kleur);
}

void OversluitenViewPlaneT::ToonVPH2(bool aZichtbaar)
{
    if (grpbxVPH2)
        grpbxVPH2->SetVisible(aZichtbaar);
    lblING_VPH2bedrag->SetVisible(aZichtbaar);
}

void OversluitenViewPlaneT::ToonNHGStorting(bool aZichtbaar)
{
    grpbxNHGEenmaligePremieStorting->SetVisible(aZichtbaar);
    edtNHGStortingMeeFin->SetVisible(aZichtbaar);
    edtNHGStortingEigenGeld->SetVisible(aZichtbaar);
}

void OversluitenViewPlaneT::ZetExtraLenenTitel(const QString &aTekst)
{
    if (QLabel *label = fForm->Controls().label(QStringLiteral("lblING_VPH2bedrag")))
        label->setText(aTekst.isEmpty() ? fVariant.extraLenen : aTekst);
}

void OversluitenViewPlaneT::ZetWoningReserveLabel(const QString &aTekst)
{
    if (QLabel *label = fForm->Controls().label(QStringLiteral("edtWoningReserve")))
        label->setText(aTekst);
}

void OversluitenViewPlaneT::VerbergUitvaart()
{
    lblUitvaartResult->SetVisible(false);
    btnClearUitvaart->SetVisible(false);
}
