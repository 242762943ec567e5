#include "shell/dossier/DossierZoekResultaten.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int kBreedte = 760;
constexpr int kMaxKolomBreedte = 240;

const std::array<QString, 8> kKoppen = {
    QStringLiteral("DossierID"),         QStringLiteral("  Naam Cliënt  "),   QStringLiteral("  BSN Cliënt  "),
    QStringLiteral("  Naam Partner  "), QStringLiteral("  BSN Partner  "), QStringLiteral("  DossierNaam  "),
    QStringLiteral("  Datum geopend  "), QStringLiteral("  Aanmaakdatum  ")};

QString datumTekst(TDateTime aDatum)
{
    return FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), aDatum);
}

QLabel *waardeLabel(QWidget *aParent, const char *aName)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(QString::fromLatin1(aName));
    return label;
}

QPushButton *knop(QWidget *aParent, const char *aName, const QString &aText)
{
    auto *button = new QPushButton(aText, aParent);
    button->setObjectName(QString::fromLatin1(aName));
    return button;
}

} // namespace

TfrmDossierZoekResultaten::TfrmDossierZoekResultaten(VerwijderaarT aVerwijderaar, QWidget *aParent)
    : QDialog(aParent), fVerwijderaar(std::move(aVerwijderaar))
{
    setObjectName(QStringLiteral("frmDossierZoekResultaten"));
    setWindowTitle(QStringLiteral("Dossier openen"));
    grpbxZoekCriteria = new QGroupBox(QStringLiteral(" Zoekcriteria "), this);
    grpbxZoekCriteria->setObjectName(QStringLiteral("grpbxZoekCriteria"));
    auto *criteria = new QGridLayout(grpbxZoekCriteria);
    lblBSN = waardeLabel(grpbxZoekCriteria, "lblBSN");
    lblAchternaam = waardeLabel(grpbxZoekCriteria, "lblAchternaam");
    lblGeboorteDatum = waardeLabel(grpbxZoekCriteria, "lblGeboorteDatum");
    lblDossiernaam = waardeLabel(grpbxZoekCriteria, "lblDossiernaam");
    const std::pair<QString, QLabel *> rijen[] = {{QStringLiteral("Burgerservicenummer"), lblBSN},
                                                  {QStringLiteral("Achternaam"), lblAchternaam},
                                                  {QStringLiteral("Geboortedatum"), lblGeboorteDatum},
                                                  {QStringLiteral("Dossiernaam"), lblDossiernaam}};
    int rij = 0;
    for (const auto &[tekst, waarde] : rijen) {
        criteria->addWidget(new QLabel(tekst, grpbxZoekCriteria), rij, 0);
        criteria->addWidget(waarde, rij++, 1);
    }
    criteria->setColumnStretch(1, 1);

    Label5 = waardeLabel(this, "Label5");
    lblZoekResultaten = waardeLabel(this, "lblZoekResultaten");
    lblZoekResultaten->setText(QStringLiteral(
        "Dubbelklik op het gewenste dossier om deze te openen of selecteer het dossier en druk Open."));
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();

    btnOpen = knop(this, "btnOpen", QStringLiteral("Open dossier"));
    btnOpen->setDefault(true);
    btnCancel = knop(this, "btnCancel", QStringLiteral("Annuleren"));
    btnDelete = knop(this, "btnDelete", QStringLiteral("Verwijder Dossier"));
    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(btnDelete);
    knoppen->addStretch(1);
    knoppen->addWidget(btnOpen);
    knoppen->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxZoekCriteria);
    layout->addWidget(Label5);
    layout->addWidget(lblZoekResultaten);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(knoppen);
    resize(kBreedte, 420);

    connect(btnOpen, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmDossierZoekResultaten::btnDeleteClick);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] { selectieGewijzigd(); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int aRow) {
        if (aRow >= 1)
            accept();
    });
}

std::optional<DossierInfoT> TfrmDossierZoekResultaten::ShowResults(const QString &anAchternaam, const QString &aBSN,
                                                                    std::vector<DossierInfoT> aLijst,
                                                                    const QString &aDossierNaam,
                                                                    TDateTime aGeboortedatum)
{
    fLijst = std::move(aLijst);
    lblBSN->setText(aBSN);
    lblAchternaam->setText(anAchternaam);
    lblDossiernaam->setText(aDossierNaam);
    lblGeboorteDatum->setText(aGeboortedatum != 0 ? datumTekst(aGeboortedatum) : QString());
    const bool zonderCriteria = aBSN.isEmpty() && anAchternaam.isEmpty() && aDossierNaam.isEmpty() && aGeboortedatum == 0;
    grpbxZoekCriteria->setVisible(!zonderCriteria);
    Label5->setText(zonderCriteria ? DossierZoekTeksten::kMeerdere : DossierZoekTeksten::kCriteria);
    FillGrid();
    btnCancel->setEnabled(true);
    btnOpen->setEnabled(false);
    btnDelete->setEnabled(false);
    if (GetFormRunner().run(*this) != QDialog::Accepted)
        return std::nullopt;
    return Geselecteerd();
}

void TfrmDossierZoekResultaten::FillGrid()
{
    StringGrid1->clear();
    StringGrid1->setColumnCount(int(kKoppen.size()));
    StringGrid1->setRowCount(int(fLijst.size()) + 1);
    const auto zet = [this](int aRow, int aColumn, const QString &aText) {
        auto *item = new QTableWidgetItem(aText);
        if (aRow == 0)
            item->setFlags(Qt::ItemIsEnabled);
        StringGrid1->setItem(aRow, aColumn, item);
    };
    for (int k = 0; k < int(kKoppen.size()); ++k)
        zet(0, k, kKoppen[size_t(k)]);
    for (int r = 0; r < int(fLijst.size()); ++r) {
        const DossierInfoT &info = fLijst[size_t(r)];
        const QString waarden[] = {info.DossierID,   info.clientNaam,  info.BSN1,
                                   info.partnerNaam, info.BSN2,        info.DossierNaam,
                                   datumTekst(info.LaatstGeopendDatum), datumTekst(info.Aanmaakdatum)};
        for (int k = 0; k < int(std::size(waarden)); ++k)
            zet(r + 1, k, waarden[k]);
    }
    // Each column as wide as its longest text, up to a limit: a long name
    // is cut and shown whole in its tooltip, so that the list needs no
    // sideways scrolling on a laptop screen.
    const QFontMetrics maat(StringGrid1->font());
    int totaal = 0;
    for (int k = 1; k < StringGrid1->columnCount(); ++k) {
        int breedte = 0;
        for (int r = 0; r < StringGrid1->rowCount(); ++r) {
            QTableWidgetItem *item = StringGrid1->item(r, k);
            breedte = std::max(breedte, maat.horizontalAdvance(item->text()));
            item->setToolTip(item->text());
        }
        const int kolom = std::min(breedte + 20, kMaxKolomBreedte);
        StringGrid1->setColumnWidth(k, kolom);
        totaal += kolom;
    }
    // The id stays in the grid, unseen.
    StringGrid1->setColumnWidth(0, 0);
    StringGrid1->setColumnHidden(0, true);
    // The window grows to show every column, as far as the screen allows.
    const QMargins rand = layout() ? layout()->contentsMargins() : QMargins();
    const int nodig = totaal + 2 * StringGrid1->frameWidth() + StringGrid1->verticalScrollBar()->sizeHint().width() +
                      rand.left() + rand.right();
    const int scherm = screen() ? screen()->availableGeometry().width() - 40 : nodig;
    resize(std::clamp(nodig, kBreedte, std::max(kBreedte, scherm)), height());
    StringGrid1->setCurrentCell(-1, -1);
    selectieGewijzigd();
}

std::optional<DossierInfoT> TfrmDossierZoekResultaten::Geselecteerd() const
{
    const int rij = StringGrid1->currentRow();
    if (rij < 1 || rij > int(fLijst.size()))
        return std::nullopt;
    return fLijst[size_t(rij - 1)];
}

void TfrmDossierZoekResultaten::selectieGewijzigd()
{
    const bool opRij = Geselecteerd().has_value();
    btnOpen->setEnabled(opRij);
    btnDelete->setEnabled(opRij);
}

void TfrmDossierZoekResultaten::btnDeleteClick()
{
    const std::optional<DossierInfoT> gekozen = Geselecteerd();
    if (!gekozen)
        return;
    lower();
    if (MessageDlgEx(DossierZoekTeksten::kVerwijderVraag, TMsgDlgType::mtConfirmation,
                     TMsgDlgButtons(TMsgDlgBtn::mbYes) | TMsgDlgBtn::mbNo) != IDYES)
        return;
    try {
        HourglassGuardT busy;
        QCoreApplication::processEvents();
        if (fVerwijderaar)
            fVerwijderaar(*gekozen);
        const auto weg = std::find_if(fLijst.begin(), fLijst.end(),
                                      [&](const DossierInfoT &anInfo) { return anInfo.DossierID == gekozen->DossierID; });
        if (weg != fLijst.end())
            fLijst.erase(weg);
        FillGrid();
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("TfrmDossierZoekResultaten.btnDeleteClick"));
        MessageBoxEx(QStringLiteral("Het dossier kon niet worden verwijderd: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
    }
}
