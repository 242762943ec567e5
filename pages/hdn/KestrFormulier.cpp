#include "pages/hdn/KestrFormulier.h"

#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kKestrRijHoogte = 31;
constexpr int kKestrStrook = 35;
// Positions in the shared image lists.
constexpr int kIconToelichting = 2;
constexpr int kIconOpenDocument = 7;

// The signs drawn for the images, by DAStatusBeeldT (LetOp .. Afgekeurd).
constexpr int kTekenIndex[] = {2, 6, 4, 3};

QIcon kestrIcon(const TImageListT &aLijst, int anIndex)
{
    try {
        return aLijst.icon(anIndex);
    } catch (const std::exception &) {
        return {};
    }
}

QPixmap kestrTeken(int anIndex)
{
    try {
        return dmGlyphsEnIconen().imageList(QStringLiteral("ilTekens16")).pixmap(anIndex);
    } catch (const std::exception &) {
        return {};
    }
}

int kestrBeeldIndex(DAStatusBeeldT aBeeld) { return static_cast<int>(aBeeld) - 1; }

} // namespace

const QList<DAStatusKeuzeT> &DAStatusKeuzes()
{
    // 05 stands between 04 and 06, so a rejected document keeps its status.
    static const QList<DAStatusKeuzeT> keuzes = {
        {1, "01 - Aan te leveren", DAStatusBeeldT::LetOp, false},
        {2, "02 - In behandeling", DAStatusBeeldT::Bezig, false},
        {3, "03 - Ontvangen", DAStatusBeeldT::Bezig, false},
        {4, "04 - Akkoord", DAStatusBeeldT::Akkoord, false},
        {5, "05 - Afgewezen (zie toelichting)", DAStatusBeeldT::Afgekeurd, true},
        {6, "06 - Voorlopig akkoord", DAStatusBeeldT::Akkoord, false},
        {7, "07 - Afgekeurd", DAStatusBeeldT::Afgekeurd, true},
        {8, "08 - Vervallen", DAStatusBeeldT::Akkoord, true},
    };
    return keuzes;
}

// ---- a row ------------------------------------------------------------------------------------

TFramKestr::TFramKestr(const DADocumentDienstenT &aDiensten, QWidget *aParent)
    : QFrame(aParent), fDiensten(aDiensten)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setFixedHeight(kKestrRijHoogte);
    const char *namen[] = {"imgLetop", "imgMin", "ImgJa", "imgNee"};
    for (int i = 0; i < 4; ++i) {
        fBeelden[i] = new QLabel(this);
        fBeelden[i]->setObjectName(QString::fromLatin1(namen[i]));
        fBeelden[i]->setPixmap(kestrTeken(kTekenIndex[i]));
        fBeelden[i]->setGeometry((kKestrStrook - 16) / 2, (kKestrRijHoogte - 16) / 2, 16, 16);
        fBeelden[i]->hide();
    }
    fMain = new QLabel(this);
    fMain->setObjectName(QStringLiteral("lblMain"));
    fMain->setTextFormat(Qt::PlainText);
    QFont vet = fMain->font();
    vet.setBold(true);
    fMain->setFont(vet);
    fMain->setGeometry(kKestrStrook + 4, 0, 700, kKestrRijHoogte);
    fMain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fSub = new QLabel(this);
    fSub->setObjectName(QStringLiteral("lblSub"));
    fSub->setGeometry(8, 0, 663, kKestrRijHoogte);
    fSub->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fSub->hide();
    fStatusLabel = new QLabel(QStringLiteral("Status:"), this);
    fStatusLabel->setObjectName(QStringLiteral("Label1"));
    fStatusLabel->setGeometry(355, 0, 45, kKestrRijHoogte);
    fStatus = new QComboBox(this);
    fStatus->setObjectName(QStringLiteral("lbStatus"));
    for (const DAStatusKeuzeT &keuze : DAStatusKeuzes())
        fStatus->addItem(QString::fromUtf8(keuze.tekst));
    fStatus->setGeometry(400, 4, 195, 23);
    fOmschrijving = new QPushButton(this);
    fOmschrijving->setObjectName(QStringLiteral("btnStatusOmschrijving"));
    fOmschrijving->setIcon(kestrIcon(dmGlyphsEnIconen().GetSmallButtonImages(), kIconToelichting));
    fOmschrijving->setGeometry(598, 5, 20, 20);
    fOmschrijving->setToolTip(KestrFormulierTeksten::kToelichtingHint);
    fOmschrijving->hide();
    fOpenDoc = new QPushButton(kestrIcon(dmGlyphsEnIconen().GetBrowseImages(), kIconOpenDocument),
                               QStringLiteral("Open document"), this);
    fOpenDoc->setObjectName(QStringLiteral("btnOpenDoc"));
    fOpenDoc->setGeometry(621, 4, 100, 23);
    fOpenDoc->hide();
    connect(fStatus, &QComboBox::currentIndexChanged, this, &TFramKestr::lbStatusChange);
    connect(fOmschrijving, &QPushButton::clicked, this, &TFramKestr::btnStatusOmschrijvingClick);
    connect(fOpenDoc, &QPushButton::clicked, this, &TFramKestr::btnOpenDocClick);
}

void TFramKestr::kiesStil(int anIndex)
{
    const QSignalBlocker stil(fStatus);
    fStatus->setCurrentIndex(anIndex);
}

void TFramKestr::toonOmschrijvingKnop(int anIndex)
{
    const QList<DAStatusKeuzeT> &keuzes = DAStatusKeuzes();
    fOmschrijving->setVisible(anIndex >= 0 && anIndex < keuzes.size() && keuzes.at(anIndex).toelichting);
}

void TFramKestr::Setup(const QString &aCaption, const QString &aSub, int aStatus, const QString &aToelichting,
                       const QString &aDocumentPad, const KestrRijVlaggenT &someVlaggen)
{
    fBeelden[0]->setVisible(someVlaggen.letOp);
    fBeelden[1]->setVisible(someVlaggen.bezig);
    fBeelden[2]->setVisible(someVlaggen.akkoord);
    fBeelden[3]->setVisible(someVlaggen.afgekeurd);
    fMain->setText(aCaption);
    if (!aToelichting.isEmpty())
        fOmschrijving->setToolTip(aToelichting);
    fToelichting = aToelichting;
    fDocumentPad = aDocumentPad;
    // The entry of the status; when none matches, the last stays selected.
    const QList<DAStatusKeuzeT> &keuzes = DAStatusKeuzes();
    for (int i = 0; i < keuzes.size(); ++i) {
        fVorige = i;
        kiesStil(i);
        if (keuzes.at(i).status == aStatus)
            break;
    }
    fStatus->setEnabled(someVlaggen.statusAan);
    fStatus->setVisible(someVlaggen.statusZichtbaar);
    fStatusLabel->setVisible(someVlaggen.statusZichtbaar);
    toonOmschrijvingKnop(someVlaggen.statusZichtbaar ? fStatus->currentIndex() : -1);
    fOpenDoc->setVisible(someVlaggen.openKnop && !fDocumentPad.isEmpty());
    fMain->setVisible(!aCaption.isEmpty());
    DAKleur(*this, aCaption.isEmpty() ? DAKleuren::kVlak : DAKleuren::kBand);
    fSub->setText(aSub);
    fSub->setVisible(!aSub.isEmpty());
    if (someVlaggen.letOp && someVlaggen.bezig && someVlaggen.afgekeurd && someVlaggen.akkoord)
        UpdateImages();
}

void TFramKestr::UpdateImages()
{
    const int index = fStatus->currentIndex();
    const QList<DAStatusKeuzeT> &keuzes = DAStatusKeuzes();
    if (index < 0 || index >= keuzes.size())
        return;
    DAStatusBeeldT beeld = keuzes.at(index).beeld;
    // "Aan te leveren" draws attention only once a document came in for it.
    if (beeld == DAStatusBeeldT::LetOp && fDocumentPad.isEmpty())
        beeld = DAStatusBeeldT::Geen;
    for (int i = 0; i < 4; ++i)
        fBeelden[i]->setVisible(i == kestrBeeldIndex(beeld));
}

DAStatusBeeldT TFramKestr::beeld() const
{
    for (int i = 0; i < 4; ++i)
        if (!fBeelden[i]->isHidden())
            return static_cast<DAStatusBeeldT>(i + 1);
    return DAStatusBeeldT::Geen;
}

int TFramKestr::gekozenStatus() const
{
    const int index = fStatus->currentIndex();
    const QList<DAStatusKeuzeT> &keuzes = DAStatusKeuzes();
    return index >= 0 && index < keuzes.size() ? keuzes.at(index).status : 0;
}

void TFramKestr::lbStatusChange()
{
    toonOmschrijvingKnop(fStatus->currentIndex());
    if (!fOmschrijving->isHidden())
        btnStatusOmschrijvingClick();
    if (fStatus->currentIndex() >= 0)
        fVorige = fStatus->currentIndex();
    UpdateImages();
}

void TFramKestr::btnStatusOmschrijvingClick()
{
    QString antwoord = fToelichting;
    TfrmDAstatustoelichting::Execute(antwoord, this);
    if (!antwoord.isEmpty()) {
        fToelichting = antwoord;
        fOmschrijving->setToolTip(antwoord);
        return;
    }
    if (!fToelichting.isEmpty())
        return;
    MessageBoxEx(KestrFormulierTeksten::kToelichtingVerplicht, QStringLiteral("Attentie"), MB_OK);
    kiesStil(fVorige);
    fOmschrijving->setToolTip(KestrFormulierTeksten::kToelichtingNodig);
    toonOmschrijvingKnop(fVorige);
}

void TFramKestr::btnOpenDocClick()
{
    if (fDiensten.openDocument && !fDocumentPad.isEmpty())
        fDiensten.openDocument(fDocumentPad);
}

// ---- the form ---------------------------------------------------------------------------------

TfrmKestr::TfrmKestr(DADocumentDienstenT aDiensten, QStringList &someToelichtingen, QStringList someDocumentPaden,
                     QWidget *aParent)
    : QDialog(aParent), fDiensten(std::move(aDiensten)), fToelichtingen(someToelichtingen),
      fDocumentPaden(std::move(someDocumentPaden))
{
    setObjectName(QStringLiteral("frmKestr"));
    setWindowTitle(KestrFormulierTeksten::kTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(744, 682);
    fDocumentPaden.resize(DATeksten::kDocumentNummers + 1);
    if (fToelichtingen.size() <= DATeksten::kDocumentNummers)
        fToelichtingen.resize(DATeksten::kDocumentNummers + 1);
    auto *hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    fScroll = new QScrollArea(this);
    fScroll->setObjectName(QStringLiteral("ScrollBox1"));
    fScroll->setWidgetResizable(true);
    fScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inhoud = new QWidget;
    DAKleur(*inhoud, DAKleuren::kVlak);
    auto *rijen = new QVBoxLayout(inhoud);
    rijen->setContentsMargins(0, 0, 0, 0);
    rijen->setSpacing(0);
    rijen->addStretch(1);
    fScroll->setWidget(inhoud);
    hoofd->addWidget(fScroll, 1);

    auto *onder = new QHBoxLayout;
    onder->setContentsMargins(8, 8, 8, 8);
    fSamenstellen = new QPushButton(QStringLiteral("Samenstellen"), this);
    fSamenstellen->setObjectName(QStringLiteral("btnDAbericht"));
    fVersturen = new QPushButton(QStringLiteral("Versturen"), this);
    fVersturen->setObjectName(QStringLiteral("btnVersturen"));
    auto *sluiten = new QPushButton(QStringLiteral("Annuleren"), this);
    sluiten->setObjectName(QStringLiteral("btnClose"));
    onder->addWidget(fSamenstellen);
    onder->addStretch(1);
    onder->addWidget(fVersturen);
    onder->addWidget(sluiten);
    hoofd->addLayout(onder);
    connect(fSamenstellen, &QPushButton::clicked, this, &TfrmKestr::btnDAberichtClick);
    connect(fVersturen, &QPushButton::clicked, this, [this] {
        btnVersturenClick();
        accept();
    });
    connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmKestr::Execute(QString &aClient, QString &aPartner, QStringList &someToelichtingen,
                        const QStringList &someDocumentPaden, DADocumentDienstenT aDiensten, QWidget *aParent)
{
    TfrmKestr venster(std::move(aDiensten), someToelichtingen, someDocumentPaden, aParent);
    venster.zetTeksten(aClient, aPartner);
    venster.BuildRows();
    const bool bevestigd = GetFormRunner().run(venster) == QDialog::Accepted;
    aClient = venster.statusClient();
    aPartner = venster.statusPartner();
    return bevestigd;
}

void TfrmKestr::zetTeksten(const QString &aClient, const QString &aPartner)
{
    fClient = fSelectieClient = aClient;
    fPartner = fSelectiePartner = aPartner;
}

QList<TFramKestr *> TfrmKestr::rijen() const
{
    return fScroll->widget()->findChildren<TFramKestr *>(Qt::FindDirectChildrenOnly);
}

TFramKestr *TfrmKestr::rij(const QString &aNaam) const
{
    return fScroll->widget()->findChild<TFramKestr *>(aNaam, Qt::FindDirectChildrenOnly);
}

void TfrmKestr::AddRow(const QString &aCaption, const QString &aSub, int aPositie, QChar aSoort, int aStatus,
                       const QString &aToelichting, const QString &aDocumentPad, const KestrRijVlaggenT &someVlaggen)
{
    auto *lijst = static_cast<QVBoxLayout *>(fScroll->widget()->layout());
    auto *rij = new TFramKestr(fDiensten, fScroll->widget());
    rij->setObjectName(aSoort + QString::number(aSoort == QLatin1Char('X') ? fRijen : aPositie));
    lijst->insertWidget(lijst->count() - 1, rij);
    rij->Setup(aCaption, aSub, aStatus, aToelichting, aDocumentPad, someVlaggen);
    ++fRijen;
}

void TfrmKestr::BuildRows()
{
    const std::optional<DASoortenDocumentT> soorten = fDiensten.soorten ? fDiensten.soorten() : std::nullopt;
    if (!soorten)
        return; // the rows stay as they were
    const int clientNodig = DAAantalGevraagd(fClient);
    const int partnerNodig = DAAantalGevraagd(fPartner);
    for (TFramKestr *rij : rijen())
        delete rij;
    KestrRijVlaggenT letOp;
    letOp.letOp = true;
    const KestrRijVlaggenT geen;
    if (fClient.isEmpty() && fPartner.isEmpty()) {
        AddRow(KestrFormulierTeksten::kGeenBericht, {}, 0, QLatin1Char('X'), 1, {}, {}, letOp);
        return;
    }
    const auto documenten = [&](const QString &aStatus, QChar aSoort, int aBasis) {
        for (int p = 1; p <= std::min<int>(aStatus.size(), DATeksten::kHoogstePositie); ++p) {
            if (aStatus.at(p - 1) == QLatin1Char('0'))
                continue;
            const DASoortDocumentT *soort = ZoekDASoort(*soorten, p);
            if (!soort)
                continue; // a kind the code list lacks gets no row
            AddRow(soort->caption(), {}, p, aSoort, DAStatusOp(aStatus, p), fToelichtingen.value(aBasis + p),
                   fDocumentPaden.value(aBasis + p), KestrRijVlaggenT::alle());
        }
    };
    if (clientNodig > 0) {
        AddRow(KestrFormulierTeksten::kClientKop, {}, 0, QLatin1Char('X'), 1, {}, {}, geen);
        documenten(fClient, QLatin1Char('C'), 0);
    }
    if (partnerNodig > 0) {
        if (clientNodig > 0)
            AddRow({}, QStringLiteral(" "), 0, QLatin1Char('X'), 1, {}, {}, geen);
        AddRow(KestrFormulierTeksten::kPartnerKop, {}, 0, QLatin1Char('X'), 1, {}, {}, geen);
        documenten(fPartner, QLatin1Char('P'), DATeksten::kPartnerNummer);
    }
}

void TfrmKestr::btnDAberichtClick()
{
    const bool bevestigd = TfrmDaTemplate::Execute(fSelectieClient, fSelectiePartner, fDiensten, this);
    if (!bevestigd)
        return;
    fClient = VoegDASelectieIn(fClient, fSelectieClient);
    fPartner = VoegDASelectieIn(fPartner, fSelectiePartner);
    BuildRows();
}

void TfrmKestr::btnVersturenClick()
{
    for (TFramKestr *rij : rijen()) {
        const QString naam = rij->objectName();
        const QChar soort = naam.isEmpty() ? QChar() : naam.at(0);
        if (soort != QLatin1Char('C') && soort != QLatin1Char('P'))
            continue;
        bool getal = false;
        const int n = naam.mid(1).toInt(&getal);
        if (!getal || n < 1 || n > DATeksten::kHoogstePositie)
            continue;
        const QChar cijfer = QChar(QLatin1Char('0').unicode() + rij->gekozenStatus());
        if (soort == QLatin1Char('C')) {
            fClient = ZetDAStatus(fClient, n, cijfer);
            fToelichtingen[n] = rij->toelichting();
        } else {
            fPartner = ZetDAStatus(fPartner, n, cijfer);
            fToelichtingen[DATeksten::kPartnerNummer + n] = rij->toelichting();
        }
    }
}

// ---- the explanation of a status --------------------------------------------------------------

TfrmDAstatustoelichting::TfrmDAstatustoelichting(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmDAstatustoelichting"));
    setWindowTitle(KestrFormulierTeksten::kToelichtingTitel);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    resize(411, 98);
    DAKleur(*this, DAKleuren::kBand);
    auto *hoofd = new QVBoxLayout(this);
    hoofd->addWidget(new QLabel(QStringLiteral("Geef een toelichting:"), this));
    fEdit = new QLineEdit(this);
    fEdit->setObjectName(QStringLiteral("edtDAstatustoelichting"));
    fEdit->setFixedWidth(377);
    hoofd->addWidget(fEdit);
    DAOkAnnuleer(*this, *hoofd);
}

bool TfrmDAstatustoelichting::Execute(QString &aToelichting, QWidget *aParent)
{
    TfrmDAstatustoelichting venster(aParent);
    venster.edtDAstatustoelichting()->setText(aToelichting);
    const bool bevestigd = GetFormRunner().run(venster) == QDialog::Accepted;
    if (bevestigd)
        aToelichting = venster.edtDAstatustoelichting()->text();
    return bevestigd;
}
