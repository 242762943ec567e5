// The form and view of "BA.2".

#include "ui/pages/voorzieningen/BestaandeAOVPolisPage.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using KindT = PageControlKindT;

PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

PageControlSpecT vinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{KindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

const PageFormSpecT &formulier()
{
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
            {QStringLiteral("Looptijd in jaren"), {KindT::Number, QStringLiteral("edtLooptijd")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdMnd")}, {}, maanden},
            {QStringLiteral("Looptijd van de premie in jaren"),
             {KindT::Number, QStringLiteral("edtLooptijdPremie")}},
            {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdPremieMnd")}, {}, maanden},
            {QString(), vinkje(QStringLiteral("chkZelfstandige"),
                               QStringLiteral("AO verzekering voor zelfstandige?"))},
        };
        PageGroupSpecT dekking;
        dekking.name = QStringLiteral("grpRisicodekking");
        dekking.caption = QStringLiteral("Risicodekking");
        dekking.rows = {
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbDekking"), 300}},
            {QStringLiteral("Verzekerd maandbedrag AO"), bedrag(QStringLiteral("edtVerzekerdAO"))},
            {QStringLiteral("Uitkeringsduur bij AO"), {KindT::Number, QStringLiteral("edtUitkeringsduurAO")},
             {}, maanden},
            {QStringLiteral("Eigen risicotermijn bij AO"), {KindT::Number, QStringLiteral("edtEigenRisico")},
             {}, QStringLiteral("maand(en)")},
            {QStringLiteral("Premiebedrag voor AO"), bedrag(QStringLiteral("edtPremieAO"), 2)},
            {QString(), vinkje(QStringLiteral("chkAOAftrekken"),
                               QStringLiteral("AO is/wordt fiscaal afgetrokken ?"))},
            {QStringLiteral("Verzekerd maandbedrag WW"), bedrag(QStringLiteral("edtVerzekerdWW"))},
            {QStringLiteral("Uitkeringsduur bij WW"), {KindT::Number, QStringLiteral("edtUitkeringsduurWW")},
             {}, maanden},
            {QStringLiteral("Premiebedrag (WW + EA)"), bedrag(QStringLiteral("edtPremieWWEA"), 2)},
        };
        return PageFormSpecT{algemeen, dekking};
    }();
    return spec;
}

} // namespace

TfrmBestaandAOVPolis::TfrmBestaandAOVPolis(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
{
    setObjectName(QStringLiteral("frmBestaandAOVPolis"));
}

BestaandeAOVPolisViewPlaneT::BestaandeAOVPolisViewPlaneT()
    : ViewPlaneT(new TfrmBestaandAOVPolis, true, QStringLiteral("BA.2"))
{
    fForm = static_cast<TfrmBestaandAOVPolis *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto keuze = [this, &w, &l]<class A>(const char *aNaam) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return AddControl(std::move(adapter));
    };

    verzekerde = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerde");
    polisnummer = AddString(w("edtPolisnummer"), l("edtPolisnummer"));
    productnaam = AddString(w("edtProductnaam"), l("edtProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
    dekking = keuze.operator()<AOVVormControlAdapterT>("cmbDekking");
    premieWWEA = AddFloat(w("edtPremieWWEA"), l("edtPremieWWEA"));
    premieWWEA->SetShowDecimals(true);
    verzekerdAO = AddFloat(w("edtVerzekerdAO"), l("edtVerzekerdAO"));
    uitkeringsduurWW = AddInteger(w("edtUitkeringsduurWW"), l("edtUitkeringsduurWW"));
    uitkeringsduurAO = AddInteger(w("edtUitkeringsduurAO"), l("edtUitkeringsduurAO"));
    verzekerdWW = AddFloat(w("edtVerzekerdWW"), l("edtVerzekerdWW"));
    termijn = keuze.operator()<TermijnControlAdapterT>("cmbTermijn");
    ingangsdatum = AddDate(w("edtIngangsdatum"), l("edtIngangsdatum"));
    looptijd = AddInteger(w("edtLooptijd"), l("edtLooptijd"));
    looptijdPremie = AddInteger(w("edtLooptijdPremie"), l("edtLooptijdPremie"));
    looptijdMnd = AddInteger(w("edtLooptijdMnd"), l("edtLooptijdMnd"));
    looptijdPremieMnd = AddInteger(w("edtLooptijdPremieMnd"), l("edtLooptijdPremieMnd"));
    groep = AddContainer(c.group(QStringLiteral("grpRisicodekking")));
    aoAftrekken = AddBoolean(w("chkAOAftrekken"));
    eigenRisico = AddInteger(w("edtEigenRisico"), l("edtEigenRisico"));
    premieAO = AddFloat(w("edtPremieAO"), l("edtPremieAO"));
    premieAO->SetShowDecimals(true);
    zelfstandige = AddBoolean(w("chkZelfstandige"));
}
