// The form and view of "BLV.1".

#include "pages/provisions/BestaandeLijfrentePage.h"

#include "pages/provisions/BestaandePolisForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace polis_form;

const PageFormSpecT &lijfrenteFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT opbouw;
        opbouw.name = QStringLiteral("grpOpbouw");
        opbouw.caption = QStringLiteral("Lijfrente opbouw");
        opbouw.rows = {
            {QStringLiteral("Product"), {KindT::List, QStringLiteral("cmbProduct"), 200}},
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 300}},
            {QStringLiteral("Maatschappij"), {KindT::EditableList, QStringLiteral("cmbMaatschappij"), 300}},
            {QStringLiteral("Polisnummer"), {KindT::Text, QStringLiteral("edtPolisnummer")}},
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbVerzekerden"), 120}},
            {QStringLiteral("Herkomst koopsom"), {KindT::List, QStringLiteral("cmbHerkomst"), 220}},
            {QStringLiteral("Ingangsdatum"), {KindT::Date, QStringLiteral("edtIngangsdatum")}},
            {QStringLiteral("Einddatum"), {KindT::Date, QStringLiteral("edtEinddatum")}},
            {QStringLiteral("Koopsom"), BedragVeld(QStringLiteral("edtKoopsom"))},
            {QStringLiteral("Premie"), BedragVeld(QStringLiteral("edtPremie"), 2)},
            {QStringLiteral("per"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Box 3"), {KindT::Check, QStringLiteral("chkBox3")}},
            {QStringLiteral("Rendement tot einddatum"), {KindT::Percentage, QStringLiteral("edtRendement")},
             {}, QStringLiteral("%")},
            {QStringLiteral("Eindkapitaal"), BedragVeld(QStringLiteral("edtEindkapitaal"), 2)},
            {QStringLiteral("Dekking bij overlijden"), {KindT::List, QStringLiteral("cmbDekking"), 300}},
            {QStringLiteral("Kapitaal bij overlijden"), BedragVeld(QStringLiteral("edtKapitaalOverlijden"))},
            {QStringLiteral("Percentage"), {KindT::Percentage, QStringLiteral("edtPercentageOverlijden")}, {},
             QStringLiteral("%")},
        };
        return PageFormSpecT{opbouw};
    }();
    return spec;
}

// Places a widget in the grid of the control's group, on the control's row.
void naast(const PageFormControlsT &aControls, const QString &aNaam, QWidget *aWidget, int aKolom)
{
    QGroupBox *groep = aControls.group(QStringLiteral("grpOpbouw"));
    auto *grid = static_cast<QGridLayout *>(groep->layout());
    aWidget->setParent(groep);
    grid->addWidget(aWidget, CelVan(*grid, aControls.find(aNaam)).rij, aKolom);
    // The room to the right stays beyond the added column.
    grid->setColumnStretch(aKolom, 0);
    grid->setColumnStretch(std::max(aKolom + 1, grid->columnCount()), 1);
}

// The unit beside a control ("%"), which comes and goes with it.
QWidget *eenheidNaast(const PageFormControlsT &aControls, const QString &aNaam)
{
    auto *grid = static_cast<QGridLayout *>(aControls.group(QStringLiteral("grpOpbouw"))->layout());
    QLayoutItem *item = grid->itemAtPosition(CelVan(*grid, aControls.find(aNaam)).rij, 2);
    return item ? item->widget() : nullptr;
}

} // namespace

const QString TfrmBestaandeLijfrente::kIndicatieHint =
    QStringLiteral("Geef een indicatie voor het te verwachten eindkapitaal");

TfrmBestaandeLijfrente::TfrmBestaandeLijfrente(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, lijfrenteFormulier()))
{
    setObjectName(QStringLiteral("frmBestaandeLijfrente"));

    lblLeeftijd = new QLabel(QStringLiteral("<leeftijd>"));
    lblLeeftijd->setObjectName(QStringLiteral("lblLeeftijd"));
    lblLeeftijd->setTextFormat(Qt::PlainText);
    naast(fControls, QStringLiteral("edtEinddatum"), lblLeeftijd, 2);

    btnIndicatie = new QPushButton(QStringLiteral("Indicatie"));
    btnIndicatie->setObjectName(QStringLiteral("btnIndicatie"));
    btnIndicatie->setToolTip(kIndicatieHint);
    btnIndicatie->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    naast(fControls, QStringLiteral("edtRendement"), btnIndicatie, 3);
}

BestaandeLijfrenteverzekeringenViewPlaneT::BestaandeLijfrenteverzekeringenViewPlaneT()
    : ViewPlaneT(new TfrmBestaandeLijfrente, true, QStringLiteral("BLV.1"))
{
    fForm = static_cast<TfrmBestaandeLijfrente *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const VeldenT v(*this, c);
    verzekerden = v.Keuze<EigenaarControlAdapterT>("cmbVerzekerden");
    ingangsdatum = v.Date("edtIngangsdatum");
    premie = v.Centen("edtPremie");
    koopsom = v.Float("edtKoopsom");
    einddatum = v.Date("edtEinddatum");
    // The indication is kept as computed, in cents.
    eindkapitaal = v.Centen("edtEindkapitaal");
    herkomst = v.Keuze<HerkomstKoopsomControlAdapterT>("cmbHerkomst");
    dekking = v.Keuze<LijfrenteOverlijdenDekkingControlAdapterT>("cmbDekking");
    kapitaalBijOverlijden = v.Float("edtKapitaalOverlijden");
    percentageBijOverlijden = AddFloat(v.Widget("edtPercentageOverlijden"), v.Label("edtPercentageOverlijden"),
                                       eenheidNaast(c, QStringLiteral("edtPercentageOverlijden")));
    termijn = v.Keuze<OpbouwTermijnControlAdapterT>("cmbTermijn");
    box3 = AddBoolean(v.Widget("chkBox3"), v.Label("chkBox3"));
    rendement = v.Float("edtRendement");
    indicatie = AddAction(fForm->btnIndicatie);
    leeftijd = AddCaption(fForm->lblLeeftijd);
    product = v.String("cmbProduct");
    polisnummer = v.String("edtPolisnummer");
    productnaam = v.String("edtProductnaam");
    maatschappij = v.String("cmbMaatschappij");
}
