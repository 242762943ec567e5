// The form and view of page H.5.

#include "ui/pages/situation/financiering/tweedehypotheek/TweedeHypotheekPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

PageControlSpecT thBedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    spec.currency = true;
    return spec;
}

PageRowSpecT thRij(const QString &aCaption, PageControlSpecT aControl, const QString &anInfo = {})
{
    return {aCaption, std::move(aControl), {}, {}, anInfo};
}

PageRowSpecT thVinkje(const QString &aNaam, const QString &aTekst, const QString &anInfo = {})
{
    PageControlSpecT spec{PageControlKindT::Check, aNaam};
    spec.text = aTekst;
    return {QString(), spec, {}, {}, anInfo};
}

PageRowSpecT thUitkomst(const QString &aCaption, const QString &aNaam, const QString &anInfo = {})
{
    return {aCaption, {PageControlKindT::Value, aNaam, 140}, {}, {}, anInfo};
}

PageGroupSpecT thGroep(const QString &aNaam, const QString &aCaption, QList<PageRowSpecT> aRijen)
{
    PageGroupSpecT g;
    g.name = aNaam;
    g.caption = aCaption;
    g.rows = std::move(aRijen);
    return g;
}

QPushButton *thKnop(QGroupBox *aGroep, const QString &aNaam, const QString &aTekst, int aRij, int aKolom)
{
    auto *knop = new QPushButton(aTekst, aGroep);
    knop->setObjectName(aNaam);
    if (auto *grid = qobject_cast<QGridLayout *>(aGroep->layout()))
        grid->addWidget(knop, aRij, aKolom, Qt::AlignLeft);
    return knop;
}

const QString kThSNSLabel = QStringLiteral("Hoofdsom SNS Extra Inkomen");

} // namespace

const PageFormSpecT &TfrmTweedeHypotheek::Spec()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT bestedingen = thGroep(
            QStringLiteral("grpbxBestedingen"), QStringLiteral(" Bestedingen "),
            {thRij(QStringLiteral("Extra leenbedrag (box3)"), thBedrag(QStringLiteral("edtExtrabedragBox3"))),
             thRij(QStringLiteral("Verbouwingskosten:"), thBedrag(QStringLiteral("edtVerbouwingsbedrag"))),
             thRij(QStringLiteral("waarvan energiebesparende voorzieningen:"),
                   thBedrag(QStringLiteral("edtEnergieBesparend"))),
             thRij(QStringLiteral("Kosten inlossen verplichtingen:"),
                   thBedrag(QStringLiteral("edtInlosBedragVerplichtingen"))),
             thRij(QStringLiteral("Inlossen box 1 krediet"), thBedrag(QStringLiteral("edtInlosBox1KredietenClient"))),
             thRij(QStringLiteral("/"), thBedrag(QStringLiteral("edtInlosBox1KredietenPartner"))),
             thVinkje(QStringLiteral("chkbxHeeftAfkoopExpartner"), QStringLiteral("Relatiebeëindiging en/of erfopvolging?")),
             thRij(QStringLiteral("Afkoopbedrag"), thBedrag(QStringLiteral("edtBedragAfkoopExPartner")),
                   QStringLiteral("btnAfkoopExPartner")),
             thRij(QStringLiteral("Overdrachtsbelasting aangekocht deel"), thBedrag(QStringLiteral("edtOverdrachtsbelasting")),
                   QStringLiteral("btnInfoOverdrachtsbelasting")),
             thRij(QStringLiteral("Afkoop erfpachtcanon:"), thBedrag(QStringLiteral("edtBedragAfkoopErfpacht"))),
             thVinkje(QStringLiteral("chkbxEigendom"), QStringLiteral("Verkrijgen van eigendom")),
             thRij(QStringLiteral("Inbreng woningreserve client"), thBedrag(QStringLiteral("edtWoningReserve"))),
             thRij(QStringLiteral("/"), thBedrag(QStringLiteral("edtWoningReservePartner"))),
             thRij(QStringLiteral("Inbreng eigen vermogen"), thBedrag(QStringLiteral("edtEigenGeld")),
                   QStringLiteral("btnSpecEigenInbreng"))});
        PageGroupSpecT storting = thGroep(
            QStringLiteral("grpbxNHGEenmaligePremieStorting"),
            QStringLiteral(" Eenmalige (premie)storting levensverzekering / beleggingsrekening "),
            {thRij(QStringLiteral("Meegefinancieerde storting"), thBedrag(QStringLiteral("edtNHGStortingMeeFin"))),
             thRij(QStringLiteral("Storting uit eigen geld"), thBedrag(QStringLiteral("edtNHGStortingEigenGeld")))});
        PageGroupSpecT financiering = thGroep(
            QStringLiteral("grpbxFinancieringskosten"), QStringLiteral(" Financieringskosten "),
            {thRij(QStringLiteral("Notariskosten hypotheek:"), thBedrag(QStringLiteral("edtNotariskostenHypotheek")),
                   QStringLiteral("btnNotariskostenHypotheek")),
             thVinkje(QStringLiteral("chckbxNiaNotarisService"), QStringLiteral("Notarisservice:"),
                      QStringLiteral("btnNiaNotarisServiceHelp")),
             thRij(QStringLiteral("incl. % afsluitprovisie"), {PageControlKindT::Percentage, QStringLiteral("edtAfsluitprovisie")}),
             thRij(QStringLiteral("Adviesvergoeding"), thBedrag(QStringLiteral("edtAfsluitprovisieBedrag"), 2)),
             thRij(QStringLiteral("Adviesvergoeding (box 3):"), thBedrag(QStringLiteral("edtAdviesvergoedingBox3"), 2)),
             thRij(QStringLiteral("Taxatiekosten:"), thBedrag(QStringLiteral("edtTaxatiekosten")),
                   QStringLiteral("btnTaxatiekosten")),
             thVinkje(QStringLiteral("chckbxNHG"), QStringLiteral("NHG:"), QStringLiteral("btnNHGhelp")),
             thRij(QStringLiteral("Borgtochtprovisie NHG:"), thBedrag(QStringLiteral("edtBorgtochtprovisieNHG"), 2)),
             thRij(QStringLiteral("Overige financieringskosten:"), thBedrag(QStringLiteral("edtOverigeFinancieringskosten"))),
             thRij(QStringLiteral("Koopsom woon AOV:"), thBedrag(QStringLiteral("edtKoopsomWoonAOV"))),
             thRij(QStringLiteral("Hypothecaire inschrijving:"), thBedrag(QStringLiteral("edtHypothecaireinschrijving"))),
             thRij(QStringLiteral("BereidstellingsProvisie"), thBedrag(QStringLiteral("edtBereidstellingsProvisie"))),
             thRij(QStringLiteral("Kosten bouwdepot:"), thBedrag(QStringLiteral("edtKostenBouwDepot")))});
        PageGroupSpecT totalen = thGroep(
            QStringLiteral("grpbxTotalen"), QStringLiteral(" Financieringsbehoefte "),
            {thUitkomst(QStringLiteral("Basiskosten"), QStringLiteral("lblBasisBedrag")),
             thUitkomst(QStringLiteral("Aankoopkosten"), QStringLiteral("lblAankoopBedrag")),
             thUitkomst(QStringLiteral("Financieringskosten"), QStringLiteral("lblFinancieringsBedrag")),
             thUitkomst(kThSNSLabel, QStringLiteral("lblbedragSNS_EIH")),
             thUitkomst(QStringLiteral("Gefinancieerd via EDR works"), QStringLiteral("lblEDRbedrag")),
             thUitkomst(QStringLiteral("Koopsom Schadeverzekeringen"), QStringLiteral("lblSchadeResult"),
                        QStringLiteral("btnSchade")),
             thUitkomst(QStringLiteral("Totale financieringsbehoefte"), QStringLiteral("lblTotaalBedrag")),
             thUitkomst(QStringLiteral("Extra inbreng vanwege afronding"), QStringLiteral("lblInbrengivmAfronding")),
             thRij(QStringLiteral("Gewenste financieringsbehoefte"), thBedrag(QStringLiteral("edtBehoefte")),
                   QStringLiteral("btnAfrondHelp"))});
        return PageFormSpecT{bestedingen, storting, financiering, totalen};
    }();
    return spec;
}

TfrmTweedeHypotheek::TfrmTweedeHypotheek(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmTweedeHypotheek"));
    setWindowTitle(QStringLiteral("H.5 Kosten tweede hypotheek"));
    QGroupBox *totalen = fControls.group(QStringLiteral("grpbxTotalen"));
    const int rij = totalen->layout() ? static_cast<QGridLayout *>(totalen->layout())->rowCount() : 0;
    btnRondAfUp = thKnop(totalen, QStringLiteral("btnRondAfUp"), QStringLiteral("▲"), rij, 1);
    btnRondAfUp->setToolTip(QStringLiteral("Naar boven afronden"));
    btnRondAfDown = thKnop(totalen, QStringLiteral("btnRondAfDown"), QStringLiteral("▼"), rij, 2);
    btnRondAfDown->setToolTip(QStringLiteral("Naar beneden afronden"));
    btnClearSchade = thKnop(totalen, QStringLiteral("btnClearSchade"), QStringLiteral("Verwijderen"), rij + 1, 1);
}

TweedeHypotheekViewPlaneT::TweedeHypotheekViewPlaneT()
    : ViewPlaneT(new TfrmTweedeHypotheek, true, QStringLiteral("H.5"))
{
    fForm = static_cast<TfrmTweedeHypotheek *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    auto uitkomst = [&](const char *aNaam) { return AddCaption(veld(aNaam), label(aNaam)); };
    auto knop = [&](const char *aNaam) { return AddAction(veld(aNaam)); };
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
    edtAfsluitprovisie = bedrag("edtAfsluitprovisie");
    edtAfsluitprovisieBedrag = bedrag("edtAfsluitprovisieBedrag");
    edtAdviesvergoedingBox3 = bedrag("edtAdviesvergoedingBox3");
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
    lblBasisBedrag = uitkomst("lblBasisBedrag");
    lblAankoopBedrag = uitkomst("lblAankoopBedrag");
    lblFinancieringsBedrag = uitkomst("lblFinancieringsBedrag");
    lblTotaalBedrag = uitkomst("lblTotaalBedrag");
    lblInbrengivmAfronding = uitkomst("lblInbrengivmAfronding");
    edtBehoefte = bedrag("edtBehoefte");
    btnRondAfUp = AddAction(fForm->btnRondAfUp);
    btnRondAfDown = AddAction(fForm->btnRondAfDown);
    btnAfrondHelp = knop("btnAfrondHelp");
    lblSchadeResult = uitkomst("lblSchadeResult");
    btnSchade = knop("btnSchade");
    btnClearSchade = AddAction(fForm->btnClearSchade);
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
