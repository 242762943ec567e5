// The form and view of "BL.2".

#include "pages/provisions/BestaandeRisicoPolisPage.h"

#include "pages/provisions/BestaandePolisForm.h"

#include <QLabel>

namespace {

using namespace polis_form;

PageGroupSpecT risicoDekking(const QString &aPersoon)
{
    return RisicoDekking(aPersoon, BedragVeld(QStringLiteral("edtPercentage") + aPersoon),
                         QStringLiteral("chkVrijAO"));
}

const PageFormSpecT &risicoPolisFormulier()
{
    using KindT = PageControlKindT;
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
            {QStringLiteral("Premiebedrag per termijn"), BedragVeld(QStringLiteral("edtPremie"), 2)},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
        };
        algemeen.rows += LooptijdRijen(QStringLiteral("Originele looptijd in jaren"),
                                       QStringLiteral("Originele looptijd premie in jaren"));
        algemeen.rows.append(
            {QStringLiteral("Verpand aan leningdeel"), {KindT::List, QStringLiteral("cmbVerpand"), 300}});
        return PageFormSpecT{algemeen, risicoDekking(QStringLiteral("Client")), risicoDekking(QStringLiteral("Partner"))};
    }();
    return spec;
}

} // namespace

const QString TfrmBestaandeRisicoPolis::kGekoppeld = QStringLiteral(
    "Dit zijn de gegevens van de bestaande overlijdensrisicoverzekering waarvan u heeft aangegeven dat "
    "deze aan dit leningdeel moeten worden gekoppeld. Deze gegevens zijn niet wijzigbaar.");

TfrmBestaandeRisicoPolis::TfrmBestaandeRisicoPolis(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, risicoPolisFormulier()))
{
    setObjectName(QStringLiteral("frmBestaandeRisicoPolis"));
    lblGekoppeld = VoegGekoppeldToe(*this, kGekoppeld);
}

BestaandeRisicoPolisViewPlaneT::BestaandeRisicoPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeRisicoPolis, true, QStringLiteral("BL.2"))
{
    fForm = static_cast<TfrmBestaandeRisicoPolis *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    verzekerden = v.Keuze<EigenaarControlAdapterT>("cmbVerzekerden");
    polisnummer = v.String("edtPolisnummer");
    productnaam = v.String("edtProductnaam");
    maatschappij = v.String("cmbMaatschappij");
    dekkingClient = v.String("cmbDekkingClient");
    dekkingPartner = v.String("cmbDekkingPartner");
    premie = v.Centen("edtPremie");
    bedragClient = v.Float("edtBedragClient");
    percentageClient = v.Float("edtPercentageClient");
    daaltNaarClient = v.Float("edtDaaltNaarClient");
    bedragPartner = v.Float("edtBedragPartner");
    daaltNaarPartner = v.Float("edtDaaltNaarPartner");
    percentagePartner = v.Float("edtPercentagePartner");
    termijn = v.Keuze<TermijnControlAdapterT>("cmbTermijn");
    ingangsdatum = v.Date("edtIngangsdatum");
    v.Looptijden(looptijd, looptijdPremie, looptijdMnd, looptijdPremieMnd);
    vrijAOClient = v.Vinkje("chkVrijAOClient");
    vrijAOPartner = v.Vinkje("chkVrijAOPartner");
    groepClient = v.Groep("grpDekkingClient");
    groepPartner = v.Groep("grpDekkingPartner");
    product = v.String("cmbProduct");
    gekoppeldCaption = AddCaption(fForm->lblGekoppeld);
    verpand = v.String("cmbVerpand");
    ShowLinkedFooter(false);
}

void BestaandeRisicoPolisViewPlaneT::ShowLinkedFooter(bool anOn)
{
    gekoppeldCaption->SetVisible(anOn);
}

void BestaandeRisicoPolisViewPlaneT::SetReadOnly()
{
    polis_form::AllesAlleenLezen(*this);
    vrijAOClient->SetEnabled(false);
    vrijAOPartner->SetEnabled(false);
    product->SetVisible(false);
    ShowLinkedFooter(true);
}
