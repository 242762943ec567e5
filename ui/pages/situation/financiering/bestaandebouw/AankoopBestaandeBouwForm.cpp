// The form and view of page H.2.

#include "ui/pages/situation/financiering/bestaandebouw/AankoopBestaandeBouwPage.h"

#include "ui/framework/adapters/EnumerationControlDecorators.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

PageControlSpecT h2Bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    spec.currency = true;
    return spec;
}

PageRowSpecT h2Rij(const QString &aCaption, PageControlSpecT aControl, const QString &anInfo = {},
                   const QString &anEenheid = {})
{
    return {aCaption, std::move(aControl), {}, anEenheid, anInfo};
}

PageRowSpecT h2Vinkje(const QString &aNaam, const QString &aTekst, const QString &anInfo = {})
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return {QString(), spec, {}, {}, anInfo};
}

PageRowSpecT h2Uitkomst(const QString &aCaption, const QString &aNaam, const QString &anInfo = {})
{
    return {aCaption, {PageControlKindT::Value, aNaam, 140}, {}, {}, anInfo};
}

PageGroupSpecT h2Groep(const QString &aNaam, const QString &aCaption, QList<PageRowSpecT> aRijen)
{
    PageGroupSpecT g;
    g.name = aNaam;
    g.caption = aCaption;
    g.rows = std::move(aRijen);
    return g;
}

QPushButton *h2Knop(QGroupBox *aGroep, const QString &aNaam, const QString &aTekst, int aRij, int aKolom)
{
    auto *knop = new QPushButton(aTekst, aGroep);
    knop->setObjectName(aNaam);
    if (auto *grid = qobject_cast<QGridLayout *>(aGroep->layout()))
        grid->addWidget(knop, aRij, aKolom, Qt::AlignLeft);
    return knop;
}

} // namespace

const PageFormSpecT &TfrmAankoopBestaandeBouw::Spec()
{
    static const PageFormSpecT spec = [] {
        const QString eigenwoningreserve = QStringLiteral("Eigenwoningreserve client");
        PageGroupSpecT aankoop = h2Groep(
            QStringLiteral("grpbxAankoop"), QStringLiteral(" Aankoop "),
            {h2Rij(QStringLiteral("Koopvoorwaarde:"), {PageControlKindT::List, QStringLiteral("rdgrpKoopvoorwaarde"), 90}),
             h2Rij(QStringLiteral("Koopsom:"), h2Bedrag(QStringLiteral("edtKoopsom"))),
             h2Rij(QStringLiteral("waarvan roerend:"), h2Bedrag(QStringLiteral("edtKoopsomRoerend"))),
             h2Rij(QStringLiteral("Extra leenbedrag (box 3)"), h2Bedrag(QStringLiteral("edtExtraBedrag"))),
             h2Rij(QStringLiteral("Inbreng eigen vermogen"), h2Bedrag(QStringLiteral("edtEigenGeld")),
                   QStringLiteral("btnSpecEigenInbreng")),
             h2Rij(QStringLiteral("Kosten inlossen verplichtingen"),
                   h2Bedrag(QStringLiteral("edtInlosBedragVerplichtingen"))),
             h2Rij(eigenwoningreserve, h2Bedrag(QStringLiteral("edtWoningReserve"))),
             h2Rij(QStringLiteral("Eigenwoningreserve partner"), h2Bedrag(QStringLiteral("edtWoningReservePartner"))),
             h2Rij(QStringLiteral("Afkoop erfpachtcanon:"), h2Bedrag(QStringLiteral("edtBedragAfkoopErfpacht"))),
             h2Vinkje(QStringLiteral("chkbxEigendom"), QStringLiteral("Verkrijgen eigendom")),
             h2Rij(QStringLiteral("Verbouwingskosten:"), h2Bedrag(QStringLiteral("edtVerbouwingskosten"))),
             h2Rij(QStringLiteral("waarvan energiebesparende voorzieningen:"),
                   h2Bedrag(QStringLiteral("edtEnergieBesparend"))),
             h2Rij(QStringLiteral("Box3-deel huidige hypotheek"), h2Bedrag(QStringLiteral("edtBox3HuidigeHypotheek"))),
             h2Rij(QStringLiteral("Inlossen box 1 krediet"), h2Bedrag(QStringLiteral("edtInlosBox1KredietenClient"))),
             h2Rij(QStringLiteral("Inlossen box 1 krediet partner"),
                   h2Bedrag(QStringLiteral("edtInlosBox1KredietenPartner"))),
             h2Rij(QStringLiteral("Restschuld"), h2Bedrag(QStringLiteral("edtRestschuld")))});
        PageGroupSpecT kosten = h2Groep(
            QStringLiteral("grpbxAankoopkosten"), QStringLiteral(" Aankoopkosten "),
            {h2Rij(QStringLiteral("Makelaarscourtage:"), h2Bedrag(QStringLiteral("edtMakelaarscourtage")),
                   QStringLiteral("btnMakelaarscourtage")),
             h2Rij(QStringLiteral("Overdrachtsbelasting:"), h2Bedrag(QStringLiteral("edtOverdrachtsbelasting"))),
             h2Rij(QStringLiteral("Notariskosten levering:"), h2Bedrag(QStringLiteral("edtNotariskostenLevering")),
                   QStringLiteral("btnNotariskostenLevering")),
             h2Rij(QStringLiteral("Overige aankoopkosten:"), h2Bedrag(QStringLiteral("edtOverigeAankoopkosten"))),
             h2Vinkje(QStringLiteral("chckbxGedeeldPerceel"), QStringLiteral("Gedeeld perceel"))});
        PageGroupSpecT financiering = h2Groep(
            QStringLiteral("grpbxFinancieringskosten"), QStringLiteral(" Financieringskosten "),
            {h2Rij(QStringLiteral("Notariskosten hypotheek:"), h2Bedrag(QStringLiteral("edtNotariskostenHypotheek")),
                   QStringLiteral("btnNotariskostenHypotheek")),
             h2Rij(QStringLiteral("% afsluitprovisie"), {PageControlKindT::Percentage, QStringLiteral("edtAfsluitprovisie")}),
             h2Rij(QStringLiteral("Adviesvergoeding"), h2Bedrag(QStringLiteral("edtAfsluitprovisieBedrag"), 2)),
             h2Rij(QStringLiteral("Adviesvergoeding (box 3)"), h2Bedrag(QStringLiteral("edtAdviesvergoedingBox3"), 2)),
             h2Rij(QStringLiteral("Taxatiekosten:"), h2Bedrag(QStringLiteral("edtTaxatiekosten")),
                   QStringLiteral("btnTaxatiekosten")),
             h2Vinkje(QStringLiteral("chckbxNHG"), QStringLiteral("NHG:"), QStringLiteral("btnNHGhelp")),
             h2Rij(QStringLiteral("Borgtochtprovisie NHG:"), h2Bedrag(QStringLiteral("edtBorgtochtprovisieNHG"), 2)),
             h2Rij(QStringLiteral("Overige financieringskosten:"),
                   h2Bedrag(QStringLiteral("edtOverigeFinancieringskosten"))),
             h2Rij(QStringLiteral("Koopsom woon AOV:"), h2Bedrag(QStringLiteral("edtKoopsomWoonAOV"))),
             h2Rij(QStringLiteral("Hypothecaire inschrijving:"), h2Bedrag(QStringLiteral("edtHypothecaireinschrijving"))),
             h2Rij(QStringLiteral("Bereidstellingsprovisie"), h2Bedrag(QStringLiteral("edtBereidstellingsProvisie"))),
             h2Rij(QStringLiteral("Kosten bouwdepot:"), h2Bedrag(QStringLiteral("edtKostenBouwDepot"))),
             h2Rij(QStringLiteral("Boeterente vanwege verkoop"), h2Bedrag(QStringLiteral("edtBoeteVerkoop"))),
             h2Vinkje(QStringLiteral("chckbxAktesOpEenDag"), QStringLiteral("Aktes op een dag:")),
             h2Vinkje(QStringLiteral("chckbxNiaNotarisService"), QStringLiteral("Notarisservice:"),
                      QStringLiteral("btnNiaNotarisServiceHelp"))});
        PageGroupSpecT storting = h2Groep(
            QStringLiteral("grpbxNHGEenmaligePremieStorting"),
            QStringLiteral(" Eenmalige (premie)storting levensverzekering / beleggingsrekening "),
            {h2Rij(QStringLiteral("Meegefinancieerde storting"), h2Bedrag(QStringLiteral("edtNHGStortingMeeFin"))),
             h2Rij(QStringLiteral("Storting uit eigen geld"), h2Bedrag(QStringLiteral("edtNHGStortingEigenGeld")))});
        PageGroupSpecT subsidie = h2Groep(
            QStringLiteral("grpKoopsubsidie"), QStringLiteral(" Koopsubsidie "),
            {h2Vinkje(QStringLiteral("ChkbxKoopsubsidie"), QStringLiteral("Koopsubsidie in advies gebruiken"),
                      QStringLiteral("btnKoopsubsidieInfo")),
             {QString(), {PageControlKindT::Value, QStringLiteral("lblGeenKoopsubsidie"), 420}, {}, {}, {}}});
        PageGroupSpecT vph2 = h2Groep(
            QStringLiteral("grpbxVPH2"), QStringLiteral(" ING VPH 2 "),
            {h2Rij(QStringLiteral("Gewenst aflossingsvrij deel"), h2Bedrag(QStringLiteral("edtINGVPH2aflossingsvrij")),
                   QStringLiteral("btnVPH2_maxEW")),
             h2Rij(QStringLiteral("Gewenst nettorendement"), {PageControlKindT::Percentage, QStringLiteral("edtRendement")},
                   {}, QStringLiteral("% ")),
             h2Rij(QStringLiteral("Beleggingspakket:"), {PageControlKindT::List, QStringLiteral("cmbFondsen"), 200}),
             h2Rij(QStringLiteral("Looptijd Hypotheek"), {PageControlKindT::Number, QStringLiteral("edtING_VPH2_Looptijd")},
                   {}, QStringLiteral("jaar")),
             h2Rij(QStringLiteral("Uitkomst beleggingprofiel:"),
                   {PageControlKindT::Text, QStringLiteral("edtUitkomstBeleggingsProfiel"), 200})});
        PageGroupSpecT totalen = h2Groep(
            QStringLiteral("grpbxTotalen"), QStringLiteral(" Financieringsbehoefte "),
            {h2Uitkomst(QStringLiteral("Basiskosten"), QStringLiteral("lblBasisBedrag")),
             h2Uitkomst(QStringLiteral("Aankoopkosten"), QStringLiteral("lblAankoopBedrag")),
             h2Uitkomst(QStringLiteral("Financieringskosten"), QStringLiteral("lblFinancieringsBedrag")),
             h2Uitkomst(QStringLiteral("Kosten bankgarantie"), QStringLiteral("lblBankgarantieBedrag")),
             h2Uitkomst(QStringLiteral("Extra lenen om te beleggen"), QStringLiteral("lblING_VPH2bedrag")),
             h2Uitkomst(QStringLiteral("Meeverhuisde hypotheek (-/-)"), QStringLiteral("lblMeeverhuisdbedrag")),
             h2Uitkomst(QStringLiteral("Gefinancieerd via EDR works"), QStringLiteral("lblEDRbedrag")),
             h2Uitkomst(QStringLiteral("Starterslening (minus kosten) (-/-)"), QStringLiteral("lblStartersleningbedrag")),
             h2Uitkomst(QStringLiteral("Koopsom Schadeverzekeringen"), QStringLiteral("lblSchadeResult"),
                        QStringLiteral("btnSchade")),
             h2Uitkomst(QStringLiteral("Koopsom Uitvaartverzekeringen"), QStringLiteral("lblUitvaartResult")),
             h2Uitkomst(QStringLiteral("Totale financieringsbehoefte"), QStringLiteral("lblTotaalBedrag")),
             h2Uitkomst(QStringLiteral("Extra inbreng vanwege afronding"), QStringLiteral("lblAfronding")),
             h2Rij(QStringLiteral("Gewenste financieringsbehoefte"), h2Bedrag(QStringLiteral("edtBehoefte")),
                   QStringLiteral("btnAfrondHelp"))});
        return PageFormSpecT{aankoop, kosten, financiering, storting, subsidie, vph2, totalen};
    }();
    return spec;
}

TfrmAankoopBestaandeBouw::TfrmAankoopBestaandeBouw(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmAankoopBestaandeBouw"));
    setWindowTitle(QStringLiteral("H.2 Kosten aankoop bestaande bouw"));
    QGroupBox *totalen = fControls.group(QStringLiteral("grpbxTotalen"));
    const int rij = totalen->layout() ? static_cast<QGridLayout *>(totalen->layout())->rowCount() : 0;
    btnRondAfUp = h2Knop(totalen, QStringLiteral("btnRondAfUp"), QStringLiteral("▲"), rij, 1);
    btnRondAfUp->setToolTip(QStringLiteral("Naar boven afronden"));
    btnRondAfDown = h2Knop(totalen, QStringLiteral("btnRondAfDown"), QStringLiteral("▼"), rij, 2);
    btnRondAfDown->setToolTip(QStringLiteral("Naar beneden afronden"));
    btnClearSchade = h2Knop(totalen, QStringLiteral("btnClearSchade"), QStringLiteral("Verwijderen"), rij + 1, 1);
    QGroupBox *financiering = fControls.group(QStringLiteral("grpbxFinancieringskosten"));
    btnSNSprovisie = h2Knop(financiering, QStringLiteral("btnSNSprovisie"), QStringLiteral("..."),
                            static_cast<QGridLayout *>(financiering->layout())->rowCount(), 1);
    btnSNSprovisie->hide();
    fControls.get<QLabel>(QStringLiteral("lblGeenKoopsubsidie"))->setWordWrap(true);
}

AankoopBestaandeBouwViewPlaneT::AankoopBestaandeBouwViewPlaneT()
    : ViewPlaneT(new TfrmAankoopBestaandeBouw, true, QStringLiteral("H.2"))
{
    fForm = static_cast<TfrmAankoopBestaandeBouw *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    auto uitkomst = [&](const char *aNaam) { return AddCaption(veld(aNaam), label(aNaam)); };
    auto knop = [&](const char *aNaam) { return AddAction(veld(aNaam)); };
    rdgrpKoopvoorwaarde = AddControl(EnumerationControlAdapterDecoratorT::make<KoopvoorwaardeControlAdapterT>(
        veld("rdgrpKoopvoorwaarde"), label("rdgrpKoopvoorwaarde"), nullptr));
    edtKoopsom = bedrag("edtKoopsom");
    edtKoopsomRoerend = bedrag("edtKoopsomRoerend");
    edtExtraBedrag = bedrag("edtExtraBedrag");
    edtEigenGeld = bedrag("edtEigenGeld");
    btnSpecEigenInbreng = knop("btnSpecEigenInbreng");
    edtInlosBedragVerplichtingen = bedrag("edtInlosBedragVerplichtingen");
    edtWoningReserve = bedrag("edtWoningReserve");
    edtWoningReservePartner = bedrag("edtWoningReservePartner");
    edtBedragAfkoopErfpacht = bedrag("edtBedragAfkoopErfpacht");
    chkbxEigendom = AddBoolean(veld("chkbxEigendom"));
    edtVerbouwingskosten = bedrag("edtVerbouwingskosten");
    edtEnergieBesparend = bedrag("edtEnergieBesparend");
    edtBox3HuidigeHypotheek = bedrag("edtBox3HuidigeHypotheek");
    edtInlosBox1KredietenClient = bedrag("edtInlosBox1KredietenClient");
    edtInlosBox1KredietenPartner = bedrag("edtInlosBox1KredietenPartner");
    edtRestschuld = bedrag("edtRestschuld");
    edtMakelaarscourtage = bedrag("edtMakelaarscourtage");
    btnMakelaarscourtage = knop("btnMakelaarscourtage");
    edtOverdrachtsbelasting = bedrag("edtOverdrachtsbelasting");
    edtNotariskostenLevering = bedrag("edtNotariskostenLevering");
    btnNotariskostenLevering = knop("btnNotariskostenLevering");
    edtOverigeAankoopkosten = bedrag("edtOverigeAankoopkosten");
    chckbxGedeeldPerceel = AddBoolean(veld("chckbxGedeeldPerceel"));
    edtNotariskostenHypotheek = bedrag("edtNotariskostenHypotheek");
    btnNotariskostenHypotheek = knop("btnNotariskostenHypotheek");
    edtAfsluitprovisie = bedrag("edtAfsluitprovisie");
    edtAfsluitprovisieBedrag = bedrag("edtAfsluitprovisieBedrag");
    edtAdviesvergoedingBox3 = bedrag("edtAdviesvergoedingBox3");
    btnSNSprovisie = AddAction(fForm->btnSNSprovisie);
    edtTaxatiekosten = bedrag("edtTaxatiekosten");
    btnTaxatiekosten = knop("btnTaxatiekosten");
    chckbxNHG = AddBoolean(veld("chckbxNHG"));
    btnNHGhelp = knop("btnNHGhelp");
    edtBorgtochtprovisieNHG = bedrag("edtBorgtochtprovisieNHG");
    edtOverigeFinancieringskosten = bedrag("edtOverigeFinancieringskosten");
    edtKoopsomWoonAOV = bedrag("edtKoopsomWoonAOV");
    edtHypothecaireinschrijving = bedrag("edtHypothecaireinschrijving");
    edtBereidstellingsProvisie = bedrag("edtBereidstellingsProvisie");
    edtKostenBouwDepot = bedrag("edtKostenBouwDepot");
    edtBoeteVerkoop = bedrag("edtBoeteVerkoop");
    chckbxAktesOpEenDag = AddBoolean(veld("chckbxAktesOpEenDag"));
    chckbxNiaNotarisService = AddBoolean(veld("chckbxNiaNotarisService"));
    btnNiaNotarisServiceHelp = knop("btnNiaNotarisServiceHelp");
    grpbxNHGEenmaligePremieStorting = AddContainer(c.group(QStringLiteral("grpbxNHGEenmaligePremieStorting")));
    edtNHGStortingMeeFin = bedrag("edtNHGStortingMeeFin");
    edtNHGStortingEigenGeld = bedrag("edtNHGStortingEigenGeld");
    grpKoopsubsidie = AddContainer(c.group(QStringLiteral("grpKoopsubsidie")));
    ChkbxKoopsubsidie = AddBoolean(veld("ChkbxKoopsubsidie"));
    btnKoopsubsidieInfo = knop("btnKoopsubsidieInfo");
    lblGeenKoopsubsidie = AddCaption(veld("lblGeenKoopsubsidie"));
    grpbxVPH2 = AddContainer(c.group(QStringLiteral("grpbxVPH2")));
    edtINGVPH2aflossingsvrij = bedrag("edtINGVPH2aflossingsvrij");
    edtRendement = bedrag("edtRendement");
    cmbFondsen = AddControl(
        EnumerationControlAdapterDecoratorT::make<EnumerationControlAdapterOfT<ING_VPHfondsenEnumerationT>>(
            veld("cmbFondsen"), label("cmbFondsen"), nullptr));
    edtING_VPH2_Looptijd = AddInteger(veld("edtING_VPH2_Looptijd"), label("edtING_VPH2_Looptijd"));
    edtUitkomstBeleggingsProfiel = AddString(veld("edtUitkomstBeleggingsProfiel"), label("edtUitkomstBeleggingsProfiel"));
    btnVPH2_maxEW = knop("btnVPH2_maxEW");
    edtBehoefte = bedrag("edtBehoefte");
    btnRondAfUp = AddAction(fForm->btnRondAfUp);
    btnRondAfDown = AddAction(fForm->btnRondAfDown);
    btnAfrondHelp = knop("btnAfrondHelp");
    lblBasisBedrag = uitkomst("lblBasisBedrag");
    lblAankoopBedrag = uitkomst("lblAankoopBedrag");
    lblFinancieringsBedrag = uitkomst("lblFinancieringsBedrag");
    lblTotaalBedrag = uitkomst("lblTotaalBedrag");
    lblAfronding = uitkomst("lblAfronding");
    lblSchadeResult = uitkomst("lblSchadeResult");
    btnSchade = knop("btnSchade");
    btnClearSchade = AddAction(fForm->btnClearSchade);
    lblUitvaartResult = uitkomst("lblUitvaartResult");
    lblBankgarantieBedrag = uitkomst("lblBankgarantieBedrag");
    lblING_VPH2bedrag = uitkomst("lblING_VPH2bedrag");
    lblMeeverhuisdbedrag = uitkomst("lblMeeverhuisdbedrag");
    lblEDRbedrag = uitkomst("lblEDRbedrag");
    lblStartersleningbedrag = uitkomst("lblStartersleningbedrag");
}

void AankoopBestaandeBouwViewPlaneT::NHGicoon(bool aZichtbaar)
{
    fNHGicoon = aZichtbaar;
    btnNHGhelp->SetVisible(aZichtbaar);
    const QColor kleur = aZichtbaar ? QColor(Qt::red) : QColor(Qt::black);
    chckbxNHG->SetColor(kleur);
    edtBorgtochtprovisieNHG->SetColor(kleur);
}

void AankoopBestaandeBouwViewPlaneT::ToonVPH2(bool aZichtbaar)
{
    grpbxVPH2->SetVisible(aZichtbaar);
    lblING_VPH2bedrag->SetVisible(aZichtbaar);
}

void AankoopBestaandeBouwViewPlaneT::ZetVPH2Caption(const QString &aTekst)
{
    if (QLabel *label = fForm->Controls().label(QStringLiteral("lblING_VPH2bedrag")))
        label->setText(aTekst.isEmpty() ? QStringLiteral("Extra lenen om te beleggen") : aTekst);
}

void AankoopBestaandeBouwViewPlaneT::ToonNHGOnderdelen(bool aAan)
{
    grpbxNHGEenmaligePremieStorting->SetVisible(aAan);
    edtNHGStortingMeeFin->SetVisible(aAan);
    edtNHGStortingEigenGeld->SetVisible(aAan);
    ChkbxKoopsubsidie->SetEnabled(aAan);
}

void AankoopBestaandeBouwViewPlaneT::ToonNotarisService(bool aAan)
{
    chckbxNiaNotarisService->SetVisible(aAan);
    btnNiaNotarisServiceHelp->SetVisible(aAan);
}

void AankoopBestaandeBouwViewPlaneT::ToonBankgarantie(bool aAan)
{
    lblBankgarantieBedrag->SetVisible(aAan);
}

void AankoopBestaandeBouwViewPlaneT::ToonKoopsubsidieIcoon(bool aAan)
{
    fKoopsubsidieIcoon = aAan;
}
