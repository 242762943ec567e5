// The form and view of "BULU.1".

#include "pages/provisions/BestaandeLijfrenteUitkeringPage.h"

#include "pages/provisions/BestaandePolisForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

PageRowSpecT percentage(const QString &aCaption, const QString &aNaam)
{
    using KindT = PageControlKindT;
    return {aCaption, {KindT::Percentage, aNaam}, {}, QStringLiteral("%")};
}

const PageFormSpecT &lijfrenteUitkeringFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT uitkering;
        uitkering.name = QStringLiteral("grpUitkering");
        uitkering.caption = QStringLiteral("Lijfrente uitkering");
        uitkering.rows = {
            {QStringLiteral("Product"), {KindT::List, QStringLiteral("cmbProduct"), 200}},
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 300}},
            {QStringLiteral("Maatschappij"), {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Polisnummer"), {KindT::Text, QStringLiteral("edtPolisnummer")}},
            {QStringLiteral("Verzekerde(n)"), {KindT::List, QStringLiteral("cmbVerzekerden"), 120}},
            {QStringLiteral("Soort lijfrente"), {KindT::List, QStringLiteral("cmbSoortLijfrente"), 160}, {}, {},
             QStringLiteral("btnInfoSoort")},
            {QStringLiteral("Herkomst koopsom"), {KindT::List, QStringLiteral("cmbHerkomst"), 220}},
            {QStringLiteral("Koopsom"), {KindT::Amount, QStringLiteral("edtKoopsom")}},
            {QStringLiteral("Ingangsdatum verzekering"), {KindT::Date, QStringLiteral("edtIngangVerzekering")}},
            {QStringLiteral("Ingangsdatum uitkering"), {KindT::Date, QStringLiteral("edtIngangUitkering")}},
            {QStringLiteral("Einddatum uitkering"), {KindT::Date, QStringLiteral("edtEindeUitkering")}},
            {QStringLiteral("Uitkeringsbedrag (jaar)"), {KindT::Amount, QStringLiteral("edtUitkeringsbedrag")}},
            percentage(QStringLiteral("Stijging uitkering"), QStringLiteral("edtStijging")),
            percentage(QStringLiteral("Overgang op leven Cliënt"), QStringLiteral("edtOvergangClient")),
            percentage(QStringLiteral("Overgang op leven Partner"), QStringLiteral("edtOvergangPartner")),
        };
        return PageFormSpecT{uitkering};
    }();
    return spec;
}

} // namespace

TfrmBestaandeLijfrenteuitkering::TfrmBestaandeLijfrenteuitkering(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, lijfrenteUitkeringFormulier()))
{
    setObjectName(QStringLiteral("frmBestaandeLijfrenteuitkering"));
    // The age of the insured at the payout start, beside that date.
    QGroupBox *groep = fControls.group(QStringLiteral("grpUitkering"));
    auto *grid = static_cast<QGridLayout *>(groep->layout());
    lblLeeftijd = new QLabel(QStringLiteral("<leeftijd>"), groep);
    lblLeeftijd->setObjectName(QStringLiteral("lblLeeftijd"));
    lblLeeftijd->setTextFormat(Qt::PlainText);
    grid->addWidget(lblLeeftijd, polis_form::CelVan(*grid, fControls.find(QStringLiteral("edtIngangUitkering"))).rij,
                    2);
}

BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT::BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeLijfrenteuitkering, true, QStringLiteral("BULU.1"))
{
    fForm = static_cast<TfrmBestaandeLijfrenteuitkering *>(ViewPlaneT::Form());
    const polis_form::VeldenT v(*this, fForm->Controls());
    ingangVerzekering = v.Date("edtIngangVerzekering");
    ingangUitkering = v.Date("edtIngangUitkering");
    eindeUitkering = v.Date("edtEindeUitkering");
    stijging = v.Float("edtStijging");
    bedrag = v.Float("edtUitkeringsbedrag");
    overgangClient = v.Float("edtOvergangClient");
    overgangPartner = v.Float("edtOvergangPartner");
    verzekerden = v.Keuze<EigenaarControlAdapterT>("cmbVerzekerden");
    koopsom = v.Float("edtKoopsom");
    herkomst = v.Keuze<HerkomstKoopsomControlAdapterT>("cmbHerkomst");
    soort = v.Keuze<SoortLijfrenteControlAdapterT>("cmbSoortLijfrente");
    leeftijd = AddCaption(fForm->lblLeeftijd);
    product = v.String("cmbProduct");
    polisnummer = v.String("edtPolisnummer");
    productnaam = v.String("edtProductnaam");
    maatschappij = v.String("cmbMaatschappij");
    infoSoort = AddAction(v.Widget("btnInfoSoort"));
}
