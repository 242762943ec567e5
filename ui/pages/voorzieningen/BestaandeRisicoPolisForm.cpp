// The form and view of "BL.2".

#include "ui/pages/voorzieningen/BestaandeRisicoPolisPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using KindT = PageControlKindT;

PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

PageGroupSpecT dekking(const QString &aPersoon)
{
    PageGroupSpecT groep;
    groep.name = QStringLiteral("grpDekking") + aPersoon;
    groep.caption = QStringLiteral("Risicodekking ") + aPersoon;
    PageControlSpecT premievrij{KindT::Check, QStringLiteral("chkVrijAO") + aPersoon};
    premievrij.text = QStringLiteral("Premievrij bij arbeidsongeschiktheid");
    groep.rows = {
        {QStringLiteral("Risicodekking"), {KindT::List, QStringLiteral("cmbDekking") + aPersoon, 240}},
        {QStringLiteral("Kapitaal bij overlijden"), bedrag(QStringLiteral("edtBedrag") + aPersoon)},
        {QStringLiteral("Percentage van annuitaire daling"),
         bedrag(QStringLiteral("edtPercentage") + aPersoon),
         {},
         QStringLiteral("%")},
        {QStringLiteral("Kapitaal daalt naar"), bedrag(QStringLiteral("edtDaaltNaar") + aPersoon)},
        {QString(), premievrij},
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
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 300}},
            {QStringLiteral("Verzekeringsmaatschappij"),
             {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Polisnummer"), {KindT::Text, QStringLiteral("edtPolisnummer")}},
            {QStringLiteral("Premiebedrag per termijn"), bedrag(QStringLiteral("edtPremie"), 2)},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
            {QStringLiteral("Originele looptijd in jaren"), {KindT::Number, QStringLiteral("edtLooptijd")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdMnd")}, {}, QStringLiteral("maanden")},
            {QStringLiteral("Originele looptijd premie in jaren"),
             {KindT::Number, QStringLiteral("edtLooptijdPremie")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdPremieMnd")}, {},
             QStringLiteral("maanden")},
            {QStringLiteral("Verpand aan leningdeel"), {KindT::List, QStringLiteral("cmbVerpand"), 300}},
        };
        return PageFormSpecT{algemeen, dekking(QStringLiteral("Client")), dekking(QStringLiteral("Partner"))};
    }();
    return spec;
}

} // namespace

const QString TfrmBestaandeRisicoPolis::kGekoppeld = QStringLiteral(
    "Dit zijn de gegevens van de bestaande overlijdensrisicoverzekering waarvan u heeft aangegeven dat "
    "deze aan dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar.");

TfrmBestaandeRisicoPolis::TfrmBestaandeRisicoPolis(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
{
    setObjectName(QStringLiteral("frmBestaandeRisicoPolis"));
    auto *stapel = static_cast<QVBoxLayout *>(referentiePanel()->layout());
    lblGekoppeld = new QLabel(kGekoppeld, referentiePanel());
    lblGekoppeld->setObjectName(QStringLiteral("lblGekoppeld"));
    lblGekoppeld->setWordWrap(true);
    lblGekoppeld->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    stapel->insertWidget(stapel->count() - 1, lblGekoppeld);
}

BestaandeRisicoPolisViewPlaneT::BestaandeRisicoPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeRisicoPolis, true, QStringLiteral("BL.2"))
{
    fForm = static_cast<TfrmBestaandeRisicoPolis *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };

    {
        auto adapter = EnumerationControlAdapterDecoratorT::make<EigenaarControlAdapterT>(
            w("cmbVerzekerden"), l("cmbVerzekerden"), nullptr);
        adapter->Name = QStringLiteral("cmbVerzekerden");
        verzekerden = AddControl(std::move(adapter));
    }
    polisnummer = AddString(w("edtPolisnummer"), l("edtPolisnummer"));
    productnaam = AddString(w("edtProductnaam"), l("edtProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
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
            w("cmbTermijn"), l("cmbTermijn"), nullptr);
        adapter->Name = QStringLiteral("cmbTermijn");
        termijn = AddControl(std::move(adapter));
    }
    ingangsdatum = AddDate(w("edtIngangsdatum"), l("edtIngangsdatum"));
    looptijd = AddInteger(w("edtLooptijd"), l("edtLooptijd"));
    looptijdPremie = AddInteger(w("edtLooptijdPremie"), l("edtLooptijdPremie"));
    looptijdMnd = AddInteger(w("edtLooptijdMnd"), l("edtLooptijdMnd"));
    looptijdPremieMnd = AddInteger(w("edtLooptijdPremieMnd"), l("edtLooptijdPremieMnd"));
    vrijAOClient = AddBoolean(w("chkVrijAOClient"));
    vrijAOPartner = AddBoolean(w("chkVrijAOPartner"));
    groepClient = AddContainer(c.group(QStringLiteral("grpDekkingClient")));
    groepPartner = AddContainer(c.group(QStringLiteral("grpDekkingPartner")));
    product = AddString(w("cmbProduct"), l("cmbProduct"));
    gekoppeldCaption = AddCaption(fForm->lblGekoppeld);
    verpand = AddString(w("cmbVerpand"), l("cmbVerpand"));
    ShowLinkedFooter(false);
}

void BestaandeRisicoPolisViewPlaneT::ShowLinkedFooter(bool anOn)
{
    gekoppeldCaption->SetVisible(anOn);
}

void BestaandeRisicoPolisViewPlaneT::SetReadOnly()
{
    for (int i = 0; i < getControlCount(); ++i)
        if (auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(getControls(i)))
            veld->SetReadOnly(true);
    vrijAOClient->SetEnabled(false);
    vrijAOPartner->SetEnabled(false);
    product->SetVisible(false);
    ShowLinkedFooter(true);
}
