// The form and view of "BBR.1".

#include "ui/pages/voorzieningen/BestaandeBeleggingsRekeningPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace {

using LayoutT = PageGroupSpecT::LayoutT;
using KindT = PageControlKindT;

PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

PageGroupSpecT ingFondsen(const QString &aNaam, const QString &aCaption, const QString &aLijst)
{
    PageGroupSpecT groep;
    groep.name = aNaam;
    groep.caption = aCaption;
    groep.rows = {{QStringLiteral("Fonds 1: Naam"), {KindT::List, aLijst, 300}, {}, QStringLiteral("100 %")}};
    return groep;
}

const PageFormSpecT &formulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT algemeen;
        algemeen.name = QStringLiteral("grpAlgemeen");
        algemeen.caption = QStringLiteral("Algemeen");
        PageControlSpecT jaaroverzicht{KindT::Check, QStringLiteral("chkJaaroverzicht")};
        jaaroverzicht.text = QStringLiteral("Ingevulde informatie is overgenomen van een jaaroverzicht van de "
                                            "beleggingsmaatschappij");
        algemeen.rows = {
            {QStringLiteral("Verzekerde(n)"), {KindT::List, QStringLiteral("cmbEigenaar"), 120}},
            {QStringLiteral("Beleggingsmaatschappij"),
             {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 300}},
            {QStringLiteral("Productnaam"), {KindT::List, QStringLiteral("cmbINGProduct"), 300}},
            {QStringLiteral("Rekeningnummer"), {KindT::Text, QStringLiteral("edtRekeningnummer")}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
            {QStringLiteral("Originele looptijd in jaren"), {KindT::Number, QStringLiteral("edtLooptijd")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdMnd")}, {}, QStringLiteral("maanden")},
            {QStringLiteral("Belasting regime"), {KindT::List, QStringLiteral("cmbFiscaal"), 160}},
            {QStringLiteral("Premiebedrag per termijn"), bedrag(QStringLiteral("edtPremie"), 2)},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Doelkapitaal volgens offerte"), bedrag(QStringLiteral("edtEinddoel"))},
            {QStringLiteral("Geschat doelkapitaal obv hist. rend."),
             bedrag(QStringLiteral("edtGeschatDoelkapitaal"))},
            {QStringLiteral("Huidige afkoopwaarde"), bedrag(QStringLiteral("edtAfkoopwaarde"))},
            {QStringLiteral("Laagste jaarpemie in enig jaar"), bedrag(QStringLiteral("edtLaagste"), 2)},
            {QStringLiteral("Hoogste jaarpemie in enig jaar"), bedrag(QStringLiteral("edtHoogste"), 2)},
            {QString(), jaaroverzicht},
            {QStringLiteral("Rendement volgens offerte")},
            {QStringLiteral("Bruto :"), {KindT::Percentage, QStringLiteral("edtBruto")}, {}, QStringLiteral("%")},
            {QStringLiteral("Netto:"), {KindT::Percentage, QStringLiteral("edtNetto")}, {}, QStringLiteral("%")},
            {QStringLiteral("Verpand aan leningdeel"), {KindT::List, QStringLiteral("cmbVerpand"), 300}},
        };

        PageGroupSpecT fondsen;
        fondsen.name = QStringLiteral("grpFondsen");
        fondsen.caption = QStringLiteral("Fondsen");
        fondsen.layout = LayoutT::Numbered;
        fondsen.count = 4;
        fondsen.columns = {
            {QStringLiteral("Fonds: Naam"), {KindT::Text, QStringLiteral("edtFondsNaam%1"), 240}},
            {QStringLiteral("%"), {KindT::Number, QStringLiteral("edtFondsPerc%1")}},
        };
        return PageFormSpecT{
            algemeen, fondsen,
            ingFondsen(QStringLiteral("grpINGBeleggers"), QStringLiteral("ING Beleggershypotheek Fondsen"),
                       QStringLiteral("cmbINGBeleggersFonds")),
            ingFondsen(QStringLiteral("grpINGFondsenmix"), QStringLiteral("ING Fondsenmix Fondsen"),
                       QStringLiteral("cmbINGFondsenmixFonds"))};
    }();
    return spec;
}

} // namespace

const QString TfrmBestaandeBeleggingsRekening::kGekoppeld = QStringLiteral(
    "Dit zijn de gegevens van de bestaande beleggingsrekening waarvan u heeft aangegeven dat deze aan "
    "dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar.");

TfrmBestaandeBeleggingsRekening::TfrmBestaandeBeleggingsRekening(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
{
    setObjectName(QStringLiteral("frmBestaandeBeleggingsRekening"));
    auto *stapel = static_cast<QVBoxLayout *>(referentiePanel()->layout());

    // The free funds and the two ING fund groups share one frame without a
    // caption; the page shows one of the three.
    auto *keuze = new QGroupBox(referentiePanel());
    keuze->setObjectName(QStringLiteral("grpFondsKeuze"));
    auto *binnen = new QVBoxLayout(keuze);
    const int plaats = stapel->indexOf(fControls.group(QStringLiteral("grpFondsen")));
    for (const char *naam : {"grpFondsen", "grpINGBeleggers", "grpINGFondsenmix"}) {
        QGroupBox *groep = fControls.group(QString::fromLatin1(naam));
        stapel->removeWidget(groep);
        binnen->addWidget(groep);
    }
    stapel->insertWidget(plaats, keuze);

    lblGekoppeld = new QLabel(kGekoppeld, referentiePanel());
    lblGekoppeld->setObjectName(QStringLiteral("lblGekoppeld"));
    lblGekoppeld->setWordWrap(true);
    lblGekoppeld->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    stapel->insertWidget(stapel->count() - 1, lblGekoppeld);
}

BestaandeBeleggingsRekeningViewPlaneT::BestaandeBeleggingsRekeningViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeBeleggingsRekening, true, QStringLiteral("BBR.1"))
{
    fForm = static_cast<TfrmBestaandeBeleggingsRekening *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto keuze = [this, &w, &l]<class A>(const char *aNaam) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return AddControl(std::move(adapter));
    };

    eigenaar = keuze.operator()<EigenaarControlAdapterT>("cmbEigenaar");
    einddoel = AddFloat(w("edtEinddoel"), l("edtEinddoel"));
    rekeningnummer = AddString(w("edtRekeningnummer"), l("edtRekeningnummer"));
    productnaam = AddString(w("edtProductnaam"), l("edtProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
    afkoopwaarde = AddFloat(w("edtAfkoopwaarde"), l("edtAfkoopwaarde"));
    fiscaal = keuze.operator()<FiscaleBehandelingKVControlAdapterT>("cmbFiscaal");
    premie = AddFloat(w("edtPremie"), l("edtPremie"));
    premie->SetShowDecimals(true);
    termijn = keuze.operator()<TermijnControlAdapterT>("cmbTermijn");
    ingangsdatum = AddDate(w("edtIngangsdatum"), l("edtIngangsdatum"));
    geschatDoelkapitaal = AddFloat(w("edtGeschatDoelkapitaal"), l("edtGeschatDoelkapitaal"));
    looptijd = AddInteger(w("edtLooptijd"), l("edtLooptijd"));
    looptijdMnd = AddInteger(w("edtLooptijdMnd"), l("edtLooptijdMnd"));
    laagste = AddFloat(w("edtLaagste"), l("edtLaagste"));
    hoogste = AddFloat(w("edtHoogste"), l("edtHoogste"));
    jaaroverzicht = AddBoolean(w("chkJaaroverzicht"));
    for (int k = 0; k < 4; ++k)
        fondsNaam[size_t(k)] = AddString(c.find(QStringLiteral("edtFondsNaam%1"), k + 1));
    for (int k = 0; k < 4; ++k)
        fondsPerc[size_t(k)] = AddInteger(c.find(QStringLiteral("edtFondsPerc%1"), k + 1));
    fondsen = AddContainer(c.group(QStringLiteral("grpFondsen")));
    bruto = AddFloat(w("edtBruto"), l("edtBruto"));
    netto = AddFloat(w("edtNetto"), l("edtNetto"));
    gekoppeldCaption = AddCaption(fForm->lblGekoppeld);
    verpand = AddString(w("cmbVerpand"), l("cmbVerpand"));
    ingProduct = AddString(w("cmbINGProduct"), l("cmbINGProduct"));
    ingBeleggersGroep = AddContainer(c.group(QStringLiteral("grpINGBeleggers")));
    ingFondsenmixGroep = AddContainer(c.group(QStringLiteral("grpINGFondsenmix")));
    ingBeleggersFonds = AddString(w("cmbINGBeleggersFonds"), l("cmbINGBeleggersFonds"));
    ingFondsenmixFonds = AddString(w("cmbINGFondsenmixFonds"), l("cmbINGFondsenmixFonds"));
    fondsKeuze = AddContainer(fForm->findChild<QGroupBox *>(QStringLiteral("grpFondsKeuze")));
    ShowLinkedFooter(false);
}

void BestaandeBeleggingsRekeningViewPlaneT::ShowLinkedFooter(bool anOn)
{
    gekoppeldCaption->SetVisible(anOn);
}

void BestaandeBeleggingsRekeningViewPlaneT::SetReadOnly()
{
    std::vector<SimpleDataControlAdapterT *> velden{
        eigenaar, einddoel, rekeningnummer, productnaam, maatschappij, afkoopwaarde, fiscaal,
        premie, termijn, ingangsdatum, geschatDoelkapitaal, looptijd, looptijdMnd, laagste,
        hoogste, jaaroverzicht, bruto, netto, verpand};
    velden.insert(velden.end(), fondsNaam.begin(), fondsNaam.end());
    velden.insert(velden.end(), fondsPerc.begin(), fondsPerc.end());
    for (SimpleDataControlAdapterT *veld : velden)
        veld->SetReadOnly(true);
    jaaroverzicht->SetEnabled(false);
    ShowLinkedFooter(true);
}
