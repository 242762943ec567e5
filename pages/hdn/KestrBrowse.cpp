#include "pages/hdn/KestrBrowse.h"

#include "core/base/Clock.h"
#include "core/base/UtilityTexts.h"
#include "hdn/exchange/documents/DXBericht.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kKestrRegel = 14;
constexpr int kKestrBoven = 4;
constexpr int kKestrCaptionBreedte = 140;
constexpr int kKestrPuntBreedte = 13;
constexpr int kKestrWaardeX = 8 + kKestrCaptionBreedte + kKestrPuntBreedte;

// The colours of a row by its status: the darker shade for the alternate rows.
struct KestrKleurT
{
    int status;
    QColor afwisselend;
    QColor anders;
};

const KestrKleurT kKestrKleuren[] = {
    {1, QColor(221, 221, 0), QColor(255, 255, 0)},
    {4, QColor(0, 221, 0), QColor(0, 255, 0)},
    {5, QColor(221, 0, 0), QColor(255, 0, 0)},
    {7, QColor(221, 0, 0), QColor(255, 0, 0)},
};

QColor kestrKleur(int aStatus, bool anAfwisselend)
{
    for (const KestrKleurT &k : kKestrKleuren)
        if (k.status == aStatus)
            return anAfwisselend ? k.afwisselend : k.anders;
    return anAfwisselend ? QColor(238, 238, 238) : QColor(Qt::white);
}

QLabel *kestrLabel(QWidget *aParent, const QString &aTekst, int aX, int aRegel, int aBreedte)
{
    auto *label = new QLabel(aTekst, aParent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(aX, kKestrBoven + aRegel * kKestrRegel, aBreedte, kKestrRegel);
    return label;
}

} // namespace

// ---- a document row ----------------------------------------------------------------------------

TFramKestrHistory::TFramKestrHistory(const KestrBrowseDienstenT &aDiensten, QWidget *aParent)
    : QFrame(aParent), fDiensten(aDiensten)
{
    setAutoFillBackground(true);
    QFont klein = font();
    klein.setPixelSize(11);
    setFont(klein);
    setMinimumWidth(700);
    const char *captions[] = {"Soort document", "Omschrijving", "Kenmerk", "Document status", "Laatste wijziging"};
    QLabel **waarden[] = {&fSoort, &fOmschrijving, &fKenmerk, &fStatus, &fLaatste};
    for (int r = 0; r < 5; ++r) {
        kestrLabel(this, QString::fromLatin1(captions[r]), 8, r, kKestrCaptionBreedte);
        kestrLabel(this, QStringLiteral(":"), 8 + kKestrCaptionBreedte, r, kKestrPuntBreedte);
        *waarden[r] = kestrLabel(this, QString(), kKestrWaardeX, r, 260);
    }
    fUiterste = kestrLabel(this, QString(), kKestrWaardeX + 265, 3, 220);
    fDocumentCaption = kestrLabel(this, QStringLiteral("Document"), 8, 5, kKestrCaptionBreedte);
    fDocumentPunt = kestrLabel(this, QStringLiteral(":"), 8 + kKestrCaptionBreedte, 5, kKestrPuntBreedte);
    fUpload = kestrLabel(this, QString(), kKestrWaardeX, 5, 400);
    fUpload->setObjectName(QStringLiteral("lblUploadDocument"));
    fSelecteer = new QPushButton(QStringLiteral("Selecteer"), this);
    fSelecteer->setObjectName(QStringLiteral("btnUpload"));
    fSelecteer->setGeometry(kKestrWaardeX, kKestrBoven + 5 * kKestrRegel, 90, 20);
    fInfo = new QPushButton(this);
    fInfo->setObjectName(QStringLiteral("btnInfoStatus"));
    fInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    fInfo->setGeometry(kKestrWaardeX + 500, kKestrBoven + 3 * kKestrRegel - 3, 20, 20);
    connect(fSelecteer, &QPushButton::clicked, this, [this] { btnUploadClick(); });
    connect(fInfo, &QPushButton::clicked, this, &TFramKestrHistory::btnInfoStatusClick);
}

void TFramKestrHistory::zetKleur(const QColor &aKleur)
{
    QPalette palet = palette();
    palet.setColor(QPalette::Window, aKleur);
    setPalette(palet);
}

QColor TFramKestrHistory::kleur() const { return palette().color(QPalette::Window); }

void TFramKestrHistory::Fill(const TDaDocument &aDocument, bool anAfwisselend)
{
    fDocument = aDocument;
    fAfwisselend = anAfwisselend;
    int hoogte = 80;
    const std::pair<QLabel *, QString> waarden[] = {
        {fSoort, TUtilityTexts::DecodeHTML(aDocument.SoortDocument) + QStringLiteral(" (") + aDocument.Achternaam +
                     QLatin1Char(')')},
        {fOmschrijving, TUtilityTexts::DecodeHTML(aDocument.SoortDocumentOmschr)},
        {fKenmerk, aDocument.Kenmerk},
        {fStatus, aDocument.DocumentStatus},
        {fLaatste, aDocument.DocumentStatusDt},
    };
    for (const auto &[label, tekst] : waarden) {
        label->setText(tekst);
        label->setVisible(!tekst.isEmpty());
    }
    for (QWidget *w : std::initializer_list<QWidget *>{fDocumentCaption, fDocumentPunt, fUpload, fSelecteer, fInfo,
                                                        fUiterste})
        w->hide();
    bool getal = false;
    int status = aDocument.DocumentStatus.left(2).toInt(&getal);
    if (!getal)
        status = 0;
    const auto toonDocumentRegel = [this, &hoogte] {
        hoogte += 20;
        fDocumentCaption->show();
        fDocumentPunt->show();
        fSelecteer->show();
    };
    switch (status) {
    case 1:
        fUiterste->setText(QStringLiteral("(uiterlijk voor: ") + aDocument.UitersteAanleverDt + QLatin1Char(')'));
        fUiterste->show();
        toonDocumentRegel();
        break;
    case 5:
        fInfo->show();
        if (fDocument.DocumentStatusOmschr.isEmpty())
            fDocument.DocumentStatusOmschr = KestrBrowseTeksten::kGeenToelichtingAfkeuring;
        break;
    case 7:
        toonDocumentRegel();
        fInfo->show();
        if (fDocument.DocumentStatusOmschr.isEmpty())
            fDocument.DocumentStatusOmschr = KestrBrowseTeksten::kGeenToelichtingAfwijzing;
        break;
    default:
        break;
    }
    zetKleur(kestrKleur(status, anAfwisselend));
    setFixedHeight(hoogte);
}

void TFramKestrHistory::btnInfoStatusClick() { ShowMessageEx(fDocument.DocumentStatusOmschr); }

bool TFramKestrHistory::btnUploadClick()
{
    OpenFileRequestT vraag;
    vraag.parent = this;
    vraag.caption = KestrBrowseTeksten::kBestandVraag;
    vraag.filter = QStringLiteral("DX files (*.pdf *.tiff)");
    const QString bestand = GetFormRunner().openFileName(vraag);
    if (bestand.isEmpty())
        return false;
    if (MessageBoxEx(KestrBrowseTeksten::kDirectVerzonden, KestrBrowseTeksten::kDXVerzenden, MB_YESNO) != IDYES)
        return false;
    try {
        MaakDXBericht(fDocument, bestand, fDiensten.dossierHDNMap, fDiensten.nu ? fDiensten.nu() : Now());
        if (fDiensten.database)
            fDiensten.database->DocumentVerzonden(fDocument);
    } catch (...) {
        MessageBoxEx(ExceptionText(std::current_exception()), KestrBrowseTeksten::kDXVerzenden, MB_OK | MB_ICONWARNING);
        return false;
    }
    fSelecteer->hide();
    fUpload->setText(QFileInfo(bestand).fileName());
    fUpload->show();
    setFixedHeight(93);
    zetKleur(fAfwisselend ? QColor(238, 238, 238) : QColor(Qt::white));
    fDocument.DocumentStatus.clear();
    if (fDiensten.database)
        fDiensten.database->setDXVerstuurd(true);
    return true;
}

// ---- the window --------------------------------------------------------------------------------

TfrmKestrBrowse::TfrmKestrBrowse(QString anAanvraagVolgNr, QString anOutMap, KestrBrowseDienstenT aDiensten,
                                 QWidget *aParent)
    : QDialog(aParent), fAanvraagVolgNr(std::move(anAanvraagVolgNr)), fOutMap(std::move(anOutMap)),
      fDiensten(std::move(aDiensten))
{
    setObjectName(QStringLiteral("frmKestrBrowse"));
    setWindowTitle(KestrBrowseTeksten::kTitel);
    resize(744, 682);
    auto *hoofd = new QVBoxLayout(this);
    fLijst = new QTreeWidget(this);
    fLijst->setObjectName(QStringLiteral("lbBrowseBox"));
    fLijst->setFixedHeight(97);
    fLijst->setColumnCount(2);
    fLijst->setColumnWidth(0, 100);
    fLijst->setColumnWidth(1, 360);
    fLijst->setHeaderHidden(true);
    fLijst->setRootIsDecorated(false);
    fLijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    fLijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hoofd->addWidget(fLijst);

    fDetail = new QScrollArea(this);
    fDetail->setObjectName(QStringLiteral("sbDetailBox"));
    fDetail->setWidgetResizable(true);
    fDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inhoud = new QWidget;
    auto *rijen = new QVBoxLayout(inhoud);
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    rijen->addStretch(1);
    fDetail->setWidget(inhoud);
    hoofd->addWidget(fDetail, 1);

    auto *onder = new QHBoxLayout;
    fTeDoen = new QCheckBox(QStringLiteral("Filter nog te doen"), this);
    fTeDoen->setObjectName(QStringLiteral("cbToDo"));
    onder->addWidget(fTeDoen);
    auto *legenda = new QGroupBox(QStringLiteral("Legenda"), this);
    QFont schuin = legenda->font();
    schuin.setItalic(true);
    legenda->setFont(schuin);
    auto *legendaRij = new QHBoxLayout(legenda);
    for (const auto &[tekst, kleur] : {std::pair{"Akkoord", "green"}, std::pair{"Afgewezen", "red"},
                                       std::pair{"Aan te leveren", "#b0a000"}}) {
        auto *label = new QLabel(QString::fromLatin1(tekst), legenda);
        label->setStyleSheet(QStringLiteral("font-weight: bold; font-style: italic; color: %1").arg(QLatin1String(kleur)));
        legendaRij->addWidget(label);
    }
    onder->addWidget(legenda);
    onder->addStretch(1);
    auto *sluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("OKbtn"));
    onder->addWidget(sluiten);
    hoofd->addLayout(onder);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    connect(fTeDoen, &QCheckBox::clicked, this, &TfrmKestrBrowse::LoadDocuments);
}

bool TfrmKestrBrowse::Execute(const QString &anAanvraagVolgNr, const QString &anOutMap, KestrBrowseDienstenT aDiensten,
                              QWidget *aParent)
{
    TKestrDbController *database = aDiensten.database;
    if (!database)
        return false;
    TfrmKestrBrowse venster(anAanvraagVolgNr, anOutMap, std::move(aDiensten), aParent);
    database->setDXVerstuurd(false);
    venster.LoadRequests();
    venster.LoadDocuments();
    GetFormRunner().run(venster);
    return database->DXVerstuurd();
}

void TfrmKestrBrowse::LoadRequests()
{
    fAanvragen = fDiensten.database ? fDiensten.database->LoadAanvragen(fAanvraagVolgNr) : QList<TKestrData>();
    fLijst->clear();
    for (TFramKestrHistory *rij : rijen())
        delete rij;
    for (const TKestrData &aanvraag : std::as_const(fAanvragen)) {
        const std::pair<const char *, QString> regels[] = {{"Verzender", aanvraag.VerzenderNaam},
                                                           {"Laatste bericht", aanvraag.VerzendDt},
                                                           {"Hypotheekgever", aanvraag.Partijen},
                                                           {"Aanvraagnr", aanvraag.AanvraagVolgNr}};
        for (const auto &[caption, waarde] : regels)
            fLijst->addTopLevelItem(new QTreeWidgetItem({QString::fromLatin1(caption), waarde}));
    }
}

void TfrmKestrBrowse::LoadDocuments()
{
    for (TFramKestrHistory *rij : rijen())
        delete rij;
    fDetail->hide();
    if (!fAanvragen.isEmpty() && fDiensten.database) {
        QList<TDaDocument> documenten;
        fDiensten.database->LoadDocumenten(fAanvraagVolgNr, documenten, fOutMap, fTeDoen->isChecked());
        auto *lijst = static_cast<QVBoxLayout *>(fDetail->widget()->layout());
        for (qsizetype i = 0; i < documenten.size(); ++i) {
            auto *rij = new TFramKestrHistory(fDiensten, fDetail->widget());
            lijst->insertWidget(lijst->count() - 1, rij);
            rij->Fill(documenten.at(i), i % 2 == 0);
        }
    }
    fDetail->show();
}

QList<TFramKestrHistory *> TfrmKestrBrowse::rijen() const
{
    return fDetail->widget()->findChildren<TFramKestrHistory *>(Qt::FindDirectChildrenOnly);
}
