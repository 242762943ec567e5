#include "pages/mortgage/advicefee/EDRUploadForm.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "exchange/creditcheck/EDRServiceTypes.h"
#include "exchange/creditcheck/EDRWerk.h"
#include "model/databases/HypotheekDatabase.h"
#include "pages/mortgage/advicefee/EDRWerkHandler.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The document buttons: kind, caption, the file dialog's title and the
// check mark shown after a successful upload.
struct UploadKnopT
{
    int soort;
    const char *tekst;
    const char *titel;
    const char *vinkje;
};

const std::array<UploadKnopT, 5> kUploadKnoppen = {{
    {2, "Uploaden bewijs bron van inkomsten", "Selecteer de kopie van het bewijs van inkomen.", "imgInk"},
    {1, "Uploaden kopie legitimatie", "Selecteer de kopie van het legitimatie.", "imgLegi"},
    {3, "Uploaden Opdracht dienstverlening", "Selecteer de kopie van de getekende Opdracht Dienstverlening.",
     "imgodv"},
    {4, "Uploaden risicoprofiel", "Selecteer de kopie van de risicoprofiel.", "imgRis"},
    {5, "Uploaden algemene voorwaarden", "Selecteer de kopie van de getekende algemene voorwaarden.", "imgAV"},
}};

const std::array<const char *, 7> kKoppen = {"Achternaam",    "Adres",     "Omschrijving", "Termijnbedrag",
                                             "Termijnen",     "Factuurbedrag", "Geboortedatum"};

enum KopT { kAchternaam, kAdres, kOmschrijving, kTermijnbedrag, kTermijnen, kFactuurbedrag, kGeboortedatum };

const QString kMaxDigits = QStringLiteral("\\d{0,34}");

QString uploadFoutTekst(const std::exception &anError)
{
    if (const auto *fout = dynamic_cast<const ETarvoError *>(&anError))
        return fout->message();
    return QString::fromUtf8(anError.what());
}

} // namespace

// ---- window-free ------------------------------------------------------------------------------

namespace edr_upload {

double Factuurbedrag(const QString &aCreditcheckData)
{
    static const QString kSleutel = QStringLiteral("advies=");
    const qsizetype begin = aCreditcheckData.indexOf(kSleutel);
    if (begin < 0)
        return 0.0;
    // Up to the ";" that ends the value, however long the amount: an advice
    // of 100,000 or more has more than six characters.
    QString getal = aCreditcheckData.mid(begin + kSleutel.size()).section(QLatin1Char(';'), 0, 0).trimmed();
    getal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double bedrag = getal.toDouble(&ok);
    return ok ? bedrag : 0.0;
}

QString AdresTekst(const EDRAanvraagGegevensT &aGegevens)
{
    return aGegevens.straat + QLatin1Char(' ') + aGegevens.huisnummer + aGegevens.toevoeging + QStringLiteral(", ")
         + aGegevens.postcode.toUpper() + QStringLiteral("  ") + aGegevens.plaats.toUpper();
}

QString GeboortedatumTekst(TDateTime aDatum)
{
    return aDatum > 1 ? FormatDateTimeText(QStringLiteral("dd mmm yyyy"), aDatum) : QStringLiteral("<onbekend>");
}

} // namespace edr_upload

// ---- search results ---------------------------------------------------------------------------

TfrmEDRzoekresultaat::TfrmEDRzoekresultaat(const std::vector<EDRAanvraagRijT> &aRijen, QWidget *aParent)
    : QDialog(aParent), fGrid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("frmEDRzoekresultaat"));
    setWindowTitle(QStringLiteral("Zoekresultaten"));
    resize(560, 320);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(
        QStringLiteral("Dit zijn de gevonden aanvragen.  Selecteer de gewenste aanvraag en druk \"Selecteer\" "), this));
    fGrid->setObjectName(QStringLiteral("grdResultaat"));
    fGrid->setColumnCount(3);
    fGrid->setHorizontalHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Omschrijving"),
                                      QStringLiteral("Referentienummer")});
    fGrid->verticalHeader()->hide();
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setRowCount(static_cast<int>(aRijen.size()));
    for (int r = 0; r < static_cast<int>(aRijen.size()); ++r) {
        const EDRAanvraagRijT &rij = aRijen[static_cast<size_t>(r)];
        fGrid->setItem(r, 0, new QTableWidgetItem(rij.naam));
        fGrid->setItem(r, 1, new QTableWidgetItem(rij.omschrijving));
        fGrid->setItem(r, 2, new QTableWidgetItem(rij.referentie > 0 ? QString::number(rij.referentie) : QString()));
    }
    const int breedte = 520;
    fGrid->setColumnWidth(0, (breedte - 100) / 2);
    fGrid->setColumnWidth(1, (breedte - 100) / 2);
    fGrid->setColumnWidth(2, 100);
    if (fGrid->rowCount() > 0)
        fGrid->selectRow(0);
    l->addWidget(fGrid);
    auto *knoppen = new QDialogButtonBox(this);
    QPushButton *selecteren = knoppen->addButton(QStringLiteral("Selecteren"), QDialogButtonBox::AcceptRole);
    selecteren->setObjectName(QStringLiteral("btnSelecteren"));
    selecteren->setDefault(true);
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnAnnuleren"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fGrid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    l->addWidget(knoppen);
}

int TfrmEDRzoekresultaat::referentie() const
{
    const QList<QTableWidgetItem *> gekozen = fGrid->selectedItems();
    if (gekozen.isEmpty())
        return 0;
    const QTableWidgetItem *item = fGrid->item(gekozen.first()->row(), 2);
    return item ? item->text().toInt() : 0;
}

// ---- the form ---------------------------------------------------------------------------------

TfrmEDRUploaden::TfrmEDRUploaden(EDRUploadDienstenT aDiensten, QWidget *aParent)
    : QDialog(aParent), fDiensten(std::move(aDiensten))
{
    setObjectName(QStringLiteral("frmEDRUploaden"));
    setWindowTitle(QStringLiteral("Uploaden van gescande documenten naar EDR Works"));
    if (!fDiensten.kiesBestand)
        fDiensten.kiesBestand = [this](const QString &aTitel) {
            return GetFormRunner().openFileName({this, aTitel, QString(),
                                                 QStringLiteral("Documenten (pdf, doc, docx) (*.pdf *.docx *.doc);;"
                                                                "Afbeeldingen (jpg, bmp) (*.bmp *.jpg)")});
        };
    if (!fDiensten.melding)
        fDiensten.melding = [](const QString &aTekst) { ShowMessageEx(aTekst); };
    toonZoekresultaat = [](TfrmEDRzoekresultaat &aDialoog) {
        return GetFormRunner().run(aDialoog) == QDialog::Accepted ? aDialoog.referentie() : 0;
    };
    auto *l = new QVBoxLayout(this);

    auto *zoeken = new QGroupBox(QStringLiteral(" Dossier opzoeken op (deel)naam of referentienummer "), this);
    auto *z = new QGridLayout(zoeken);
    z->addWidget(new QLabel(QStringLiteral("Zoek op naam of deel van"), zoeken), 0, 0);
    fKlantnaam = new QLineEdit(zoeken);
    fKlantnaam->setObjectName(QStringLiteral("edtklantnaam"));
    fKlantnaam->setMaxLength(34);
    z->addWidget(fKlantnaam, 0, 1);
    fZoek = new QPushButton(QStringLiteral("Zoek"), zoeken);
    fZoek->setObjectName(QStringLiteral("btnZoek"));
    z->addWidget(fZoek, 0, 2);
    z->addWidget(new QLabel(QStringLiteral("Referentienummer van EDR Works: "), zoeken), 1, 0);
    fReferentie = new QLineEdit(zoeken);
    fReferentie->setObjectName(QStringLiteral("edtReferentienummer"));
    fReferentie->setMaxLength(34);
    fReferentie->setValidator(new QRegularExpressionValidator(QRegularExpression(kMaxDigits), fReferentie));
    z->addWidget(fReferentie, 1, 1);
    fHaalOp = new QPushButton(QStringLiteral("Haal op"), zoeken);
    fHaalOp->setObjectName(QStringLiteral("btnHaalOp"));
    z->addWidget(fHaalOp, 1, 2);
    z->addWidget(new QLabel(QStringLiteral("(zie aanvraag kredietovereenkomst)"), zoeken), 2, 1);
    l->addWidget(zoeken);

    fGegevens = new QGroupBox(QStringLiteral(" Gevonden gegevens "), this);
    fGegevens->setObjectName(QStringLiteral("grpbxGegevens"));
    auto *g = new QGridLayout(fGegevens);
    int rij = 0;
    for (const char *kop : kKoppen) {
        g->addWidget(new QLabel(QString::fromUtf8(kop), fGegevens), rij, 0);
        auto *waarde = new QLabel(fGegevens);
        waarde->setObjectName(QStringLiteral("lbl") + QString::fromUtf8(kop));
        waarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(waarde, rij++, 1, 1, 2);
        fWaarden.push_back(waarde);
    }
    for (int i = 0; i < static_cast<int>(kUploadKnoppen.size()); ++i) {
        const UploadKnopT &k = kUploadKnoppen[static_cast<size_t>(i)];
        auto *knop = new QPushButton(QString::fromUtf8(k.tekst), fGegevens);
        knop->setObjectName(QStringLiteral("btnUpload%1").arg(k.soort));
        connect(knop, &QPushButton::clicked, this, [this, i] { upload(i); });
        g->addWidget(knop, rij, 1);
        auto *vinkje = new QLabel(QStringLiteral("✓"), fGegevens);
        vinkje->setObjectName(QString::fromLatin1(k.vinkje));
        vinkje->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
        vinkje->hide();
        g->addWidget(vinkje, rij++, 2);
        fVinkjes.push_back(vinkje);
    }
    fGegevens->hide();
    l->addWidget(fGegevens);

    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("btnSluiten"));
    sluiten->setAutoDefault(false);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(sluiten);
    l->addLayout(onder);

    connect(fZoek, &QPushButton::clicked, this, &TfrmEDRUploaden::Zoek);
    connect(fHaalOp, &QPushButton::clicked, this, &TfrmEDRUploaden::HaalOp);
}

void TfrmEDRUploaden::zetReferentie(int aReferentie)
{
    const bool vast = aReferentie > 0;
    if (vast)
        fReferentie->setText(QString::number(aReferentie));
    for (QWidget *w : std::initializer_list<QWidget *>{fKlantnaam, fReferentie, fZoek, fHaalOp})
        w->setEnabled(!vast);
}

QString TfrmEDRUploaden::waarde(const QString &aKop) const
{
    for (size_t i = 0; i < kKoppen.size(); ++i)
        if (aKop == QLatin1String(kKoppen[i]))
            return fWaarden[i]->text();
    return {};
}

void TfrmEDRUploaden::showEvent(QShowEvent *anEvent)
{
    QDialog::showEvent(anEvent);
    if (!fGetoond && !fReferentie->text().isEmpty()) {
        fGetoond = true;
        HaalOp();
    }
    fGetoond = true;
}

void TfrmEDRUploaden::HaalOp()
{
    fGegevens->hide();
    for (QLabel *vinkje : fVinkjes)
        vinkje->hide();
    if (fReferentie->text().isEmpty()) {
        fDiensten.melding(QStringLiteral("Referentienummer niet opgegeven"));
        return;
    }
    std::optional<EDRAanvraagGegevensT> gegevens;
    try {
        gegevens = fDiensten.haal(fReferentie->text().toInt());
    } catch (const std::exception &error) {
        fDiensten.melding(uploadFoutTekst(error));
        return;
    }
    if (!gegevens) {
        fDiensten.melding(QStringLiteral("Referentienummer niet gevonden."));
        return;
    }
    fWaarden[kTermijnen]->setText(QString::number(gegevens->termijnen) + QStringLiteral(" maanden"));
    fWaarden[kTermijnbedrag]->setText(FormatBedragCenten(gegevens->termijnBedrag));
    fWaarden[kAchternaam]->setText(gegevens->naam);
    fWaarden[kAdres]->setText(edr_upload::AdresTekst(*gegevens));
    fWaarden[kOmschrijving]->setText(gegevens->omschrijving);
    fWaarden[kGeboortedatum]->setText(edr_upload::GeboortedatumTekst(gegevens->geboortedatum));
    fWaarden[kFactuurbedrag]->setText(FormatBedragCenten(edr_upload::Factuurbedrag(gegevens->creditcheckData)));
    fGegevens->show();
    adjustSize();
}

void TfrmEDRUploaden::Zoek()
{
    const QString naam = fKlantnaam->text();
    if (naam.isEmpty())
        return;
    std::vector<EDRAanvraagRijT> rijen;
    try {
        rijen = fDiensten.zoek(naam);
    } catch (const std::exception &error) {
        fDiensten.melding(uploadFoutTekst(error));
        return;
    }
    if (rijen.empty()) {
        fDiensten.melding(QStringLiteral("Geen klanten gevonden."));
        return;
    }
    TfrmEDRzoekresultaat dialoog(rijen, this);
    const int referentie = toonZoekresultaat(dialoog);
    if (referentie <= 0)
        return;
    fReferentie->setText(QString::number(referentie));
    HaalOp();
}

void TfrmEDRUploaden::upload(int aRij)
{
    const UploadKnopT &k = kUploadKnoppen[static_cast<size_t>(aRij)];
    // A cancelled choice still goes to the client, which refuses the empty
    // path with its own message.
    const QString bestand = fDiensten.kiesBestand(QString::fromUtf8(k.titel));
    if (fDiensten.upload(fReferentie->text().toInt(), k.soort, bestand))
        fVinkjes[static_cast<size_t>(aRij)]->show();
}

// ---- the program's form -----------------------------------------------------------------------

void ShowEDRUploadForm(int aWorkflowId, QWidget *aParent)
{
    auto werk = std::make_shared<EDRWerkT>(EDRWerkHandlerT::ProgrammaOmgeving());
    EDRUploadDienstenT d;
    d.zoek = [](const QString &aNaam) { return EDRAanvragenT(HypotheekDatabaseT::getInstance()).zoek(aNaam); };
    d.haal = [](int aReferentie) { return EDRAanvragenT(HypotheekDatabaseT::getInstance()).haal(aReferentie); };
    d.upload = [werk](int aReferentie, int aSoort, const QString &aBestand) {
        try {
            return werk->AddAttachment(aReferentie, AttachmentTypeVoor(aSoort), aBestand);
        } catch (const std::exception &error) {
            ShowMessageEx(EDRMeldingMetReden(EDRMeldingT::UploadMislukt, uploadFoutTekst(error)));
            return false;
        }
    };
    TfrmEDRUploaden form(std::move(d), aParent);
    form.zetReferentie(aWorkflowId);
    GetFormRunner().run(form);
}
