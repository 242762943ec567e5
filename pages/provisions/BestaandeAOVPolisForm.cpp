// The form and view of "BA.2".

#include "pages/provisions/BestaandeAOVPolisPage.h"

#include "pages/provisions/BestaandePolisForm.h"

namespace {

using namespace polis_form;

const PageFormSpecT &aovPolisFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        const QString maanden = QStringLiteral("maanden");
        PageGroupSpecT algemeen;
        algemeen.name = QStringLiteral("grpAlgemeen");
        algemeen.caption = QStringLiteral("Algemeen");
        algemeen.rows = {
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbVerzekerde"), 120}},
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 300}},
            {QStringLiteral("Verzekeringsmaatschappij"),
             {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Polisnummer"), {KindT::Text, QStringLiteral("edtPolisnummer")}},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
        };
        algemeen.rows += LooptijdRijen(QStringLiteral("Looptijd in jaren"),
                                       QStringLiteral("Looptijd van de premie in jaren"));
        algemeen.rows.append({QString(), Vinkje(QStringLiteral("chkZelfstandige"),
                                                QStringLiteral("AO verzekering voor zelfstandige?"))});
        PageGroupSpecT dekking;
        dekking.name = QStringLiteral("grpRisicodekking");
        dekking.caption = QStringLiteral("Risicodekking");
        dekking.rows = {
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbDekking"), 300}},
            {QStringLiteral("Verzekerd maandbedrag AO"), BedragVeld(QStringLiteral("edtVerzekerdAO"))},
            {QStringLiteral("Uitkeringsduur bij AO"), {KindT::Number, QStringLiteral("edtUitkeringsduurAO")},
             {}, maanden},
            {QStringLiteral("Eigen risicotermijn bij AO"), {KindT::Number, QStringLiteral("edtEigenRisico")},
             {}, QStringLiteral("maand(en)")},
            {QStringLiteral("Premiebedrag voor AO"), BedragVeld(QStringLiteral("edtPremieAO"), 2)},
            {QString(), Vinkje(QStringLiteral("chkAOAftrekken"),
                               QStringLiteral("AO is/wordt fiscaal afgetrokken?"))},
            {QStringLiteral("Verzekerd maandbedrag WW"), BedragVeld(QStringLiteral("edtVerzekerdWW"))},
            {QStringLiteral("Uitkeringsduur bij WW"), {KindT::Number, QStringLiteral("edtUitkeringsduurWW")},
             {}, maanden},
            {QStringLiteral("Premiebedrag (WW + EA)"), BedragVeld(QStringLiteral("edtPremieWWEA"), 2)},
        };
        return PageFormSpecT{algemeen, dekking};
    }();
    return spec;
}

} // namespace

TfrmBestaandAOVPolis::TfrmBestaandAOVPolis(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovPolisFormulier()))
{
    setObjectName(QStringLiteral("frmBestaandAOVPolis"));
}

BestaandeAOVPolisViewPlaneT::BestaandeAOVPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandAOVPolis, true, QStringLiteral("BA.2"))
{
    fForm = static_cast<TfrmBestaandAOVPolis *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    verzekerde = v.Keuze<EigenaarControlAdapterT>("cmbVerzekerde");
    polisnummer = v.String("edtPolisnummer");
    productnaam = v.String("edtProductnaam");
    maatschappij = v.String("cmbMaatschappij");
    dekking = v.Keuze<AOVVormControlAdapterT>("cmbDekking");
    premieWWEA = v.Centen("edtPremieWWEA");
    verzekerdAO = v.Float("edtVerzekerdAO");
    uitkeringsduurWW = v.Integer("edtUitkeringsduurWW");
    uitkeringsduurAO = v.Integer("edtUitkeringsduurAO");
    verzekerdWW = v.Float("edtVerzekerdWW");
    termijn = v.Keuze<TermijnControlAdapterT>("cmbTermijn");
    ingangsdatum = v.Date("edtIngangsdatum");
    v.Looptijden(looptijd, looptijdPremie, looptijdMnd, looptijdPremieMnd);
    groep = v.Groep("grpRisicodekking");
    aoAftrekken = v.Vinkje("chkAOAftrekken");
    eigenRisico = v.Integer("edtEigenRisico");
    premieAO = v.Centen("edtPremieAO");
    zelfstandige = v.Vinkje("chkZelfstandige");
}
