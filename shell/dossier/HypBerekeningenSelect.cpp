#include "shell/dossier/HypBerekeningenSelect.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossierLijst.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kKolommen = 8; // the eighth holds the id and is never shown

QString momentTekst(TDateTime aMoment)
{
    return aMoment == 0 ? QString() : FormatDateTimeText(QStringLiteral("dd-mm-yyyy hh:nn:ss"), aMoment);
}

} // namespace

TfrmHypBerekeningenSelect::TfrmHypBerekeningenSelect(ZoekerT aZoeker, const QString &aCaption, QWidget *aParent)
    : QDialog(aParent), fZoeker(std::move(aZoeker))
{
    setObjectName(QStringLiteral("frmHypBerekeningenSelect"));
    setWindowTitle(aCaption);
    auto *layout = new QVBoxLayout(this);
    auto *uitleg1 = new QLabel(QStringLiteral("Met behulp van deze functie kunt u bestaande hypotheekberekeningen die "
                                              "gemaakt zijn binnen TARVO, koppelen aan het dossier."),
                               this);
    auto *uitleg2 = new QLabel(QStringLiteral("Aan de hand van de geboortedatum van de cliënt worden alle bestaande "
                                              "berekeningen in de tabel weergegeven. Selecteer de berekeningen die u "
                                              "aan het dossier wilt toevoegen en druk de knop \"Koppelen aan dossier\""),
                               this);
    for (QLabel *l : {uitleg1, uitleg2}) {
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    auto *zoeken = new QGridLayout;
    rbGeboortedatum = new QRadioButton(QStringLiteral("Zoek op geboortedatum van de cliënt"), this);
    rbGeboortedatum->setObjectName(QStringLiteral("rbGeboortedatum"));
    edtGeboortedatum = new TDateEdit(this);
    edtGeboortedatum->setObjectName(QStringLiteral("edtGeboortedatum"));
    rbNaam = new QRadioButton(QStringLiteral("Zoek op naam van de cliënt"), this);
    rbNaam->setObjectName(QStringLiteral("rbNaam"));
    edtNaamClient = new QLineEdit(this);
    edtNaamClient->setObjectName(QStringLiteral("edtNaamClient"));
    btnZoeken = new QPushButton(QStringLiteral("Zoeken..."), this);
    btnZoeken->setObjectName(QStringLiteral("btnZoeken"));
    zoeken->addWidget(rbGeboortedatum, 0, 0);
    zoeken->addWidget(edtGeboortedatum, 0, 1);
    zoeken->addWidget(rbNaam, 1, 0);
    zoeken->addWidget(edtNaamClient, 1, 1);
    zoeken->addWidget(btnZoeken, 0, 2, 2, 1);
    layout->addLayout(zoeken);

    StringGrid1 = new QTableWidget(1, kKolommen, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    const QString koppen[kKolommen] = {QStringLiteral(" "),           QStringLiteral("Naam cliënt"),
                                       QStringLiteral("Omschrijving"), QStringLiteral("Soort aanvraag"),
                                       QStringLiteral("Geldverstrekker"), QStringLiteral("Aanmaakdatum"),
                                       QStringLiteral("Laatste wijziging"), QStringLiteral("HypID")};
    for (int k = 0; k < kKolommen; ++k) {
        StringGrid1->setItem(0, k, new QTableWidgetItem(koppen[k]));
        StringGrid1->setColumnWidth(k, 0);
    }
    StringGrid1->setColumnHidden(kKolommen - 1, true);
    StringGrid1->setColumnWidth(0, 40);
    layout->addWidget(StringGrid1, 1);

    auto *knoppen = new QHBoxLayout;
    btnAlles = new QPushButton(QStringLiteral("Alles selecteren"), this);
    btnNiets = new QPushButton(QStringLiteral("Niets selecteren"), this);
    btnKoppelen = new QPushButton(QStringLiteral("Koppelen aan dossier"), this);
    btnKoppelen->setObjectName(QStringLiteral("btnKoppelen"));
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    for (QPushButton *k : {btnAlles, btnNiets, btnKoppelen, btnAnnuleren})
        knoppen->addWidget(k);
    layout->addLayout(knoppen);

    // Birth dates from a hundred years ago to 1 January of the year the
    // youngest client turns sixteen.
    const TDateTime vandaag = Today();
    edtGeboortedatum->setMinDatum(MakeDate(DayOfDate(vandaag), MonthOfDate(vandaag), YearOfDate(vandaag) - 100));
    edtGeboortedatum->setMaxDatum(MakeDate(1, 1, YearOfDate(vandaag) - 16));
    btnKoppelen->setEnabled(false);
    StringGrid1->setEnabled(false);
    rbGeboortedatum->setChecked(true);
    radioKlik();

    connect(rbGeboortedatum, &QRadioButton::clicked, this, [this] { radioKlik(); });
    connect(rbNaam, &QRadioButton::clicked, this, [this] { radioKlik(); });
    connect(btnZoeken, &QPushButton::clicked, this, [this] { btnZoekenClick(); });
    connect(btnAlles, &QPushButton::clicked, this, [this] { alles(true); });
    connect(btnNiets, &QPushButton::clicked, this, [this] { alles(false); });
    connect(btnKoppelen, &QPushButton::clicked, this, [this] { koppelen(); });
    connect(btnAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int aRij, int aKolom) {
        if (aKolom == 0)
            wisselKeuze(aRij);
    });
}

TfrmHypBerekeningenSelect::~TfrmHypBerekeningenSelect() = default;

void TfrmHypBerekeningenSelect::radioKlik()
{
    const bool opDatum = rbGeboortedatum->isChecked();
    edtGeboortedatum->setEnabled(opDatum);
    edtGeboortedatum->SetColor(opDatum ? AdapterColours::window() : AdapterColours::btnFace(),
                               AdapterColours::windowText());
    edtNaamClient->setEnabled(!opDatum);
    PaintControlBackground(edtNaamClient, opDatum ? AdapterColours::btnFace() : AdapterColours::window());
}

void TfrmHypBerekeningenSelect::btnZoekenClick()
{
    const bool opDatum = rbGeboortedatum->isChecked();
    const TDateTime datum = edtGeboortedatum->Datum();
    const QString naam = edtNaamClient->text();
    if ((opDatum && datum <= 0) || (!opDatum && naam.isEmpty())) {
        ShowMessageEx(HypSelectTeksten::kGeenZoekterm);
        return;
    }
    StringGrid1->setRowCount(1);
    fGekozen.clear();
    fGevonden = fZoeker ? fZoeker(naam, opDatum, datum) : decltype(fGevonden){};
    if (fGevonden.empty()) {
        StringGrid1->setRowCount(2);
        StringGrid1->setItem(1, 0, new QTableWidgetItem(QStringLiteral("0")));
        StringGrid1->setItem(1, 1, new QTableWidgetItem(HypSelectTeksten::kGeenBerekeningen));
        StringGrid1->setEnabled(false);
        btnKoppelen->setEnabled(false);
        return;
    }
    StringGrid1->setRowCount(int(fGevonden.size()) + 1);
    int rij = 1;
    for (const auto &record : fGevonden) {
        const QString cellen[kKolommen] = {QStringLiteral("0"),
                                           record->AchternaamClient.getValue(),
                                           record->Omschrijving.getValue(),
                                           record->SoortAanvraag.getDisplayName(),
                                           record->Maatschappij.getValue(),
                                           momentTekst(record->AanmaakDatum.getValue()),
                                           momentTekst(record->WijzigingsDatum.getValue()),
                                           record->HypotheekId.getValue()};
        for (int k = 0; k < kKolommen; ++k)
            StringGrid1->setItem(rij, k, new QTableWidgetItem(cellen[k]));
        ++rij;
    }
    const QFontMetrics maat(StringGrid1->font());
    for (int k = 1; k < kKolommen - 1; ++k) {
        int breedte = 0;
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            breedte = std::max(breedte, maat.horizontalAdvance(StringGrid1->item(r, k)->text()));
        StringGrid1->setColumnWidth(k, breedte + 20);
    }
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->setEnabled(true);
    btnKoppelen->setEnabled(true);
}

void TfrmHypBerekeningenSelect::wisselKeuze(int aRij)
{
    if (aRij < 1 || aRij > int(fGevonden.size()))
        return;
    QTableWidgetItem *cel = StringGrid1->item(aRij, 0);
    cel->setText(cel->text() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void TfrmHypBerekeningenSelect::alles(bool aGekozen)
{
    for (int r = 1; r <= int(fGevonden.size()); ++r)
        StringGrid1->item(r, 0)->setText(aGekozen ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfrmHypBerekeningenSelect::koppelen()
{
    fGekozen.clear();
    for (int r = 1; r <= int(fGevonden.size()); ++r) {
        if (StringGrid1->item(r, 0)->text() != QLatin1String("1"))
            continue;
        const QString id = StringGrid1->item(r, kKolommen - 1)->text();
        for (const auto &record : fGevonden)
            if (record->HypotheekId.getValue() == id) {
                fGekozen.push_back(record.get());
                break;
            }
    }
    accept();
}
