// The form and view of "BULU.1".

#include "ui/pages/voorzieningen/BestaandeLijfrenteUitkeringPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

using KindT = PageControlKindT;

PageRowSpecT percentage(const QString &aCaption, const QString &aNaam)
{
    return {aCaption, {KindT::Percentage, aNaam}, {}, QStringLiteral("%")};
}

const PageFormSpecT &formulier()
{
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
            percentage(QStringLiteral("Overgang op leven Client"), QStringLiteral("edtOvergangClient")),
            percentage(QStringLiteral("Overgang op leven Partner"), QStringLiteral("edtOvergangPartner")),
        };
        return PageFormSpecT{uitkering};
    }();
    return spec;
}

} // namespace

TfrmBestaandeLijfrenteuitkering::TfrmBestaandeLijfrenteuitkering(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
{
    setObjectName(QStringLiteral("frmBestaandeLijfrenteuitkering"));
    // The age of the insured at the payout start, beside that date.
    QGroupBox *groep = fControls.group(QStringLiteral("grpUitkering"));
    auto *grid = static_cast<QGridLayout *>(groep->layout());
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(grid->indexOf(fControls.find(QStringLiteral("edtIngangUitkering"))), &rij,
                          &kolom, &rijen, &kolommen);
    lblLeeftijd = new QLabel(QStringLiteral("<leeftijd>"), groep);
    lblLeeftijd->setObjectName(QStringLiteral("lblLeeftijd"));
    lblLeeftijd->setTextFormat(Qt::PlainText);
    grid->addWidget(lblLeeftijd, rij, 2);
}

BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT::BestaandeUitgesteldeLijfrenteuitkeringViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeLijfrenteuitkering, true, QStringLiteral("BULU.1"))
{
    fForm = static_cast<TfrmBestaandeLijfrenteuitkering *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto keuze = [this, &w, &l]<class A>(const char *aNaam) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return AddControl(std::move(adapter));
    };

    ingangVerzekering = AddDate(w("edtIngangVerzekering"), l("edtIngangVerzekering"));
    ingangUitkering = AddDate(w("edtIngangUitkering"), l("edtIngangUitkering"));
    eindeUitkering = AddDate(w("edtEindeUitkering"), l("edtEindeUitkering"));
    stijging = AddFloat(w("edtStijging"), l("edtStijging"));
    bedrag = AddFloat(w("edtUitkeringsbedrag"), l("edtUitkeringsbedrag"));
    overgangClient = AddFloat(w("edtOvergangClient"), l("edtOvergangClient"));
    overgangPartner = AddFloat(w("edtOvergangPartner"), l("edtOvergangPartner"));
    verzekerden = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerden");
    koopsom = AddFloat(w("edtKoopsom"), l("edtKoopsom"));
    herkomst = keuze.operator()<HerkomstKoopsomControlAdapterT>("cmbHerkomst");
    soort = keuze.operator()<SoortLijfrenteControlAdapterT>("cmbSoortLijfrente");
    leeftijd = AddCaption(fForm->lblLeeftijd);
    product = AddString(w("cmbProduct"), l("cmbProduct"));
    polisnummer = AddString(w("edtPolisnummer"), l("edtPolisnummer"));
    productnaam = AddString(w("edtProductnaam"), l("edtProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
    infoSoort = AddAction(w("btnInfoSoort"));
}
