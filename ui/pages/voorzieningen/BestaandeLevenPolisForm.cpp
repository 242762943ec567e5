// The form and view of "BR.2".

#include "ui/pages/voorzieningen/BestaandeLevenPolisPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using LayoutT = PageGroupSpecT::LayoutT;
using KindT = PageControlKindT;

PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

PageControlSpecT vinkje(const QString &aNaam, const QString &aTekst = QString())
{
    PageControlSpecT spec{KindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

PageGroupSpecT dekking(const QString &aPersoon)
{
    PageGroupSpecT groep;
    groep.name = QStringLiteral("grpDekking") + aPersoon;
    groep.caption = QStringLiteral("Risicodekking ") + aPersoon;
    groep.rows = {
        {QStringLiteral("Risicodekking"), {KindT::List, QStringLiteral("cmbDekking") + aPersoon, 240}},
        {QStringLiteral("Kapitaal bij overlijden"), bedrag(QStringLiteral("edtBedrag") + aPersoon)},
        {QStringLiteral("Percentage van annuitaire daling"),
         {KindT::Percentage, QStringLiteral("edtPercentage") + aPersoon},
         {},
         QStringLiteral("%")},
        {QStringLiteral("Kapitaal daalt naar"), bedrag(QStringLiteral("edtDaaltNaar") + aPersoon)},
        {QString(), vinkje(QStringLiteral("chkPremievrij") + aPersoon,
                           QStringLiteral("Premievrij bij arbeidsongeschiktheid"))},
    };
    return groep;
}

const PageFormSpecT &formulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT algemeen;
        algemeen.name = QStringLiteral("grpAlgemeen");
        algemeen.caption = QStringLiteral("Algemeen");
        algemeen.rows = {
            {QStringLiteral("Verzekerde(n)"), {KindT::List, QStringLiteral("cmbVerzekerden"), 120}},
            {QStringLiteral("Product"), {KindT::List, QStringLiteral("cmbProduct"), 300}},
            {QStringLiteral("Vrije productnaam"), {KindT::Text, QStringLiteral("edtVrijeProductnaam"), 300}},
            {QStringLiteral("Verzekeringsmaatschappij"),
             {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Polisnummer"), {KindT::Text, QStringLiteral("edtPolisnummer")}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
            {QStringLiteral("Originele looptijd in jaren"), {KindT::Number, QStringLiteral("edtLooptijd")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdMnd")}, {}, QStringLiteral("maanden")},
            {QStringLiteral("Originele looptijd premie [jr]"),
             {KindT::Number, QStringLiteral("edtLooptijdPremie")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdPremieMnd")}, {},
             QStringLiteral("maanden")},
            {QStringLiteral("Belasting regime"), {KindT::List, QStringLiteral("cmbFiscaal"), 160}},
            {QStringLiteral("Premiebedrag per termijn"), bedrag(QStringLiteral("edtPremie"), 2)},
            {QString(), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Gewenst doelkapitaal (of obv hist. rendement)"),
             bedrag(QStringLiteral("edtDoelkapitaal"))},
            {QStringLiteral("Doelkapitaal obv 4% rendement"), bedrag(QStringLiteral("edtGeschatDoelvermogen"))},
            {QStringLiteral("Huidige afkoopwaarde"), bedrag(QStringLiteral("edtAfkoopwaarde"))},
            {QStringLiteral("waarvan gegarandeerd"), bedrag(QStringLiteral("edtGarantie")), {},
             QStringLiteral("(op einddatum)")},
            {QStringLiteral("Waarvan premie voor risico"), bedrag(QStringLiteral("edtRisicoDeel"), 2)},
            {QStringLiteral("Verpand aan leningdeel"), {KindT::List, QStringLiteral("cmbVerpand"), 300}},
            {QStringLiteral("Cumulatieve premie tot nu toe"), bedrag(QStringLiteral("edtCumulatievePremie"), 2),
             {}, {}, QStringLiteral("btnInfoCumulatief")},
            {QStringLiteral("Cumulatieve premie lopende jaar"),
             bedrag(QStringLiteral("edtCumulatieveJaarPremie"), 2), {}, {},
             QStringLiteral("btnInfoJaarPremie")},
        };

        PageGroupSpecT jaarpremie;
        jaarpremie.name = QStringLiteral("grpJaarpremie");
        jaarpremie.caption = QStringLiteral("Jaarpremie in enig jaar");
        jaarpremie.rows = {
            {QStringLiteral("Laagste :"), bedrag(QStringLiteral("edtLaagste"), 2)},
            {QStringLiteral("Hoogste:"), bedrag(QStringLiteral("edtHoogste"), 2)},
            {QString(), vinkje(QStringLiteral("chkJaaroverzicht"),
                               QStringLiteral("Ingevulde informatie is overgenomen van officieel jaaroverzicht"))},
        };

        PageGroupSpecT rendement;
        rendement.name = QStringLiteral("grpRendement");
        rendement.rows = {
            {QStringLiteral("Rendement vlgs offerte")},
            {QStringLiteral("bruto :"), {KindT::Percentage, QStringLiteral("edtBruto")}, {}, QStringLiteral("%")},
            {QStringLiteral("netto:"), {KindT::Percentage, QStringLiteral("edtNetto")}, {}, QStringLiteral("%")},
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
        return PageFormSpecT{algemeen, jaarpremie, rendement, dekking(QStringLiteral("Client")),
                             dekking(QStringLiteral("Partner")), fondsen};
    }();
    return spec;
}

} // namespace

const QString TfrmBestaandeLevenPolis::kIntro = QStringLiteral(
    "In dit scherm kunt u uitsluitend bestaande voorzieningen inventariseren. Verderop, bij het "
    "samenstellen van het advies, kunt u aangeven hoe u deze bestaande voorzieningen wilt toepassen in "
    "het nieuwe advies.");
const QString TfrmBestaandeLevenPolis::kGekoppeld = QStringLiteral(
    "Dit zijn de gegevens van de bestaande kapitaalverzekering waarvan u heeft aangegeven dat deze aan "
    "dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar.");

TfrmBestaandeLevenPolis::TfrmBestaandeLevenPolis(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
{
    setObjectName(QStringLiteral("frmBestaandeLevenPolis"));
    auto *stapel = static_cast<QVBoxLayout *>(referentiePanel()->layout());

    lblIntro = new QLabel(kIntro, referentiePanel());
    lblIntro->setObjectName(QStringLiteral("lblIntro"));
    lblIntro->setWordWrap(true);
    stapel->insertWidget(0, lblIntro);

    // The bank-savings box stands where the estimated target capital stands
    // on the capital page; the pages show one of the two.
    QWidget *geschat = fControls.find(QStringLiteral("edtGeschatDoelvermogen"));
    auto *grid = static_cast<QGridLayout *>(fControls.group(QStringLiteral("grpAlgemeen"))->layout());
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(grid->indexOf(geschat), &rij, &kolom, &rijen, &kolommen);
    auto *bankspaar = new QCheckBox(fControls.group(QStringLiteral("grpAlgemeen")));
    bankspaar->setObjectName(QStringLiteral("chkBankspaar"));
    grid->addWidget(bankspaar, rij, kolom);

    lblRendement = fControls.group(QStringLiteral("grpRendement"))->findChild<QLabel *>(QStringLiteral("lbl"));

    btnHerstelAdvies = new QPushButton(QStringLiteral("Herstel advies"), referentiePanel());
    btnHerstelAdvies->setObjectName(QStringLiteral("btnHerstelAdvies"));
    stapel->insertWidget(stapel->count() - 1, btnHerstelAdvies, 0, Qt::AlignLeft);

    lblGekoppeld = new QLabel(kGekoppeld, referentiePanel());
    lblGekoppeld->setObjectName(QStringLiteral("lblGekoppeld"));
    lblGekoppeld->setWordWrap(true);
    lblGekoppeld->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    stapel->insertWidget(stapel->count() - 1, lblGekoppeld);
}

BestaandeLevenPolisViewPlaneT::BestaandeLevenPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeLevenPolis, true, QStringLiteral("BR.2"))
{
    fForm = static_cast<TfrmBestaandeLevenPolis *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto keuze = [this, &w, &l]<class A>(const char *aNaam) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return AddControl(std::move(adapter));
    };

    verzekerden = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerden");
    doelkapitaal = AddFloat(w("edtDoelkapitaal"), l("edtDoelkapitaal"));
    polisnummer = AddString(w("edtPolisnummer"), l("edtPolisnummer"));
    productnaam = AddString(w("edtVrijeProductnaam"), l("edtVrijeProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
    afkoopwaarde = AddFloat(w("edtAfkoopwaarde"), l("edtAfkoopwaarde"));
    fiscaal = keuze.operator()<FiscaleBehandelingKVControlAdapterT>("cmbFiscaal");
    dekkingClient = AddString(w("cmbDekkingClient"), l("cmbDekkingClient"));
    dekkingPartner = AddString(w("cmbDekkingPartner"), l("cmbDekkingPartner"));
    premie = AddFloat(w("edtPremie"), l("edtPremie"));
    premie->SetShowDecimals(true);
    bedragClient = AddFloat(w("edtBedragClient"), l("edtBedragClient"));
    percentageClient = AddFloat(w("edtPercentageClient"), l("edtPercentageClient"));
    daaltNaarClient = AddFloat(w("edtDaaltNaarClient"), l("edtDaaltNaarClient"));
    bedragPartner = AddFloat(w("edtBedragPartner"), l("edtBedragPartner"));
    daaltNaarPartner = AddFloat(w("edtDaaltNaarPartner"), l("edtDaaltNaarPartner"));
    percentagePartner = AddFloat(w("edtPercentagePartner"), l("edtPercentagePartner"));
    {
        auto adapter = EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(
            w("cmbTermijn"), nullptr, nullptr);
        adapter->Name = QStringLiteral("cmbTermijn");
        termijn = AddControl(std::move(adapter));
    }
    ingangsdatum = AddDate(w("edtIngangsdatum"), l("edtIngangsdatum"));
    geschatDoelvermogen = AddFloat(w("edtGeschatDoelvermogen"));
    looptijd = AddInteger(w("edtLooptijd"), l("edtLooptijd"));
    looptijdPremie = AddInteger(w("edtLooptijdPremie"), l("edtLooptijdPremie"));
    looptijdMnd = AddInteger(w("edtLooptijdMnd"), l("edtLooptijdMnd"));
    looptijdPremieMnd = AddInteger(w("edtLooptijdPremieMnd"), l("edtLooptijdPremieMnd"));
    premievrijClient = AddBoolean(w("chkPremievrijClient"));
    premievrijPartner = AddBoolean(w("chkPremievrijPartner"));
    groepClient = AddContainer(c.group(QStringLiteral("grpDekkingClient")));
    groepPartner = AddContainer(c.group(QStringLiteral("grpDekkingPartner")));
    laagste = AddFloat(w("edtLaagste"), l("edtLaagste"));
    hoogste = AddFloat(w("edtHoogste"), l("edtHoogste"));
    jaaroverzicht = AddBoolean(w("chkJaaroverzicht"));
    for (int k = 0; k < 4; ++k)
        fondsNaam[size_t(k)] = AddString(c.find(QStringLiteral("edtFondsNaam%1"), k + 1));
    for (int k = 0; k < 4; ++k)
        fondsPerc[size_t(k)] = AddInteger(c.find(QStringLiteral("edtFondsPerc%1"), k + 1));
    fondsen = AddContainer(c.group(QStringLiteral("grpFondsen")));
    bankspaar = AddBoolean(fForm->findChild<QCheckBox *>(QStringLiteral("chkBankspaar")));
    product = AddString(w("cmbProduct"), l("cmbProduct"));
    bruto = AddFloat(w("edtBruto"), l("edtBruto"));
    netto = AddFloat(w("edtNetto"), l("edtNetto"));
    garantie = AddFloat(w("edtGarantie"), l("edtGarantie"));
    risicoDeel = AddFloat(w("edtRisicoDeel"), l("edtRisicoDeel"));
    verpand = AddString(w("cmbVerpand"), l("cmbVerpand"));
    cumulatievePremie = AddFloat(w("edtCumulatievePremie"), l("edtCumulatievePremie"));
    cumulatieveJaarPremie = AddFloat(w("edtCumulatieveJaarPremie"), l("edtCumulatieveJaarPremie"));
    infoJaarPremie = AddAction(w("btnInfoJaarPremie"));
    infoCumulatief = AddAction(w("btnInfoCumulatief"));
    herstelAdvies = AddAction(fForm->btnHerstelAdvies);

    rendementCaption = AddCaption(fForm->lblRendement);
    naastVeldCaption = AddCaption(l("edtGeschatDoelvermogen"));
    introCaption = AddCaption(fForm->lblIntro);
    gekoppeldCaption = AddCaption(fForm->lblGekoppeld);
    ShowLinkedFooter(false);
}

void BestaandeLevenPolisViewPlaneT::ShowClientCover(bool anOn)
{
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             dekkingClient, bedragClient, daaltNaarClient, percentageClient, premievrijClient,
             groepClient})
        adapter->SetVisible(anOn);
}

void BestaandeLevenPolisViewPlaneT::ShowPartnerCover(bool anOn)
{
    for (ControlAdapterT *adapter : std::initializer_list<ControlAdapterT *>{
             dekkingPartner, bedragPartner, daaltNaarPartner, percentagePartner, premievrijPartner,
             groepPartner})
        adapter->SetVisible(anOn);
}

void BestaandeLevenPolisViewPlaneT::ShowIntroText(bool anOn)
{
    introCaption->SetVisible(anOn);
}

void BestaandeLevenPolisViewPlaneT::ShowLinkedFooter(bool anOn)
{
    gekoppeldCaption->SetVisible(anOn);
}

void BestaandeLevenPolisViewPlaneT::SetReadOnly()
{
    for (int i = 0; i < getControlCount(); ++i)
        if (auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(getControls(i)))
            veld->SetReadOnly(true);
    for (ControlAdapterT *vinkje : std::initializer_list<ControlAdapterT *>{
             premievrijClient, premievrijPartner, jaaroverzicht, bankspaar})
        vinkje->SetEnabled(false);
    product->SetVisible(false);
}
