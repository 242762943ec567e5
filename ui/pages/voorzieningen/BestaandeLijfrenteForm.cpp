// The form and view of "BLV.1".

#include "ui/pages/voorzieningen/BestaandeLijfrentePage.h"

#include <QGridLayout>

#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using KindT = PageControlKindT;

PageControlSpecT bedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

const PageFormSpecT &formulier()
{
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
            {QStringLiteral("Koopsom"), bedrag(QStringLiteral("edtKoopsom"))},
            {QStringLiteral("Premie"), bedrag(QStringLiteral("edtPremie"), 2)},
            {QStringLiteral("per"), {KindT::List, QStringLiteral("cmbTermijn"), 110}},
            {QStringLiteral("Box 3"), {KindT::Check, QStringLiteral("chkBox3")}},
            {QStringLiteral("Rendement tot einddatum"), {KindT::Percentage, QStringLiteral("edtRendement")},
             {}, QStringLiteral("%")},
            {QStringLiteral("Eindkapitaal"), bedrag(QStringLiteral("edtEindkapitaal"), 2)},
            {QStringLiteral("Dekking bij overlijden"), {KindT::List, QStringLiteral("cmbDekking"), 300}},
            {QStringLiteral("Kapitaal bij overlijden"), bedrag(QStringLiteral("edtKapitaalOverlijden"))},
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
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(grid->indexOf(aControls.find(aNaam)), &rij, &kolom, &rijen, &kolommen);
    aWidget->setParent(groep);
    grid->addWidget(aWidget, rij, aKolom);
    // The room to the right stays beyond the added column.
    grid->setColumnStretch(aKolom, 0);
    grid->setColumnStretch(std::max(aKolom + 1, grid->columnCount()), 1);
}

// The unit beside a control ("%"), which comes and goes with it.
QWidget *eenheid(const PageFormControlsT &aControls, const QString &aNaam)
{
    auto *grid = static_cast<QGridLayout *>(aControls.group(QStringLiteral("grpOpbouw"))->layout());
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(grid->indexOf(aControls.find(aNaam)), &rij, &kolom, &rijen, &kolommen);
    QLayoutItem *item = grid->itemAtPosition(rij, 2);
    return item ? item->widget() : nullptr;
}

} // namespace

const QString TfrmBestaandeLijfrente::kIndicatieHint =
    QStringLiteral("Geef een indicatie voor het te verwachten eindkapitaal");

TfrmBestaandeLijfrente::TfrmBestaandeLijfrente(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, formulier()))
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
    auto w = [&c](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto keuze = [this, &w, &l]<class A>(const char *aNaam) {
        auto adapter = EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam), nullptr);
        adapter->Name = QString::fromLatin1(aNaam);
        return AddControl(std::move(adapter));
    };

    verzekerden = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerden");
    ingangsdatum = AddDate(w("edtIngangsdatum"), l("edtIngangsdatum"));
    premie = AddFloat(w("edtPremie"), l("edtPremie"));
    premie->SetShowDecimals(true);
    koopsom = AddFloat(w("edtKoopsom"), l("edtKoopsom"));
    einddatum = AddDate(w("edtEinddatum"), l("edtEinddatum"));
    eindkapitaal = AddFloat(w("edtEindkapitaal"), l("edtEindkapitaal"));
    // The indication is kept as computed, in cents.
    eindkapitaal->SetShowDecimals(true);
    herkomst = keuze.operator()<HerkomstKoopsomControlAdapterT>("cmbHerkomst");
    dekking = keuze.operator()<LijfrenteOverlijdenDekkingControlAdapterT>("cmbDekking");
    kapitaalBijOverlijden = AddFloat(w("edtKapitaalOverlijden"), l("edtKapitaalOverlijden"));
    percentageBijOverlijden = AddFloat(w("edtPercentageOverlijden"), l("edtPercentageOverlijden"),
                                       eenheid(c, QStringLiteral("edtPercentageOverlijden")));
    termijn = keuze.operator()<OpbouwTermijnControlAdapterT>("cmbTermijn");
    box3 = AddBoolean(w("chkBox3"), l("chkBox3"));
    rendement = AddFloat(w("edtRendement"), l("edtRendement"));
    indicatie = AddAction(fForm->btnIndicatie);
    leeftijd = AddCaption(fForm->lblLeeftijd);
    product = AddString(w("cmbProduct"), l("cmbProduct"));
    polisnummer = AddString(w("edtPolisnummer"), l("edtPolisnummer"));
    productnaam = AddString(w("edtProductnaam"), l("edtProductnaam"));
    maatschappij = AddString(w("cmbMaatschappij"), l("cmbMaatschappij"));
}
