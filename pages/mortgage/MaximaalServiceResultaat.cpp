#include "pages/mortgage/MaximaalServiceResultaat.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalAlias.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Voortgang.h"
#include "pages/mortgage/MaximaalServiceExport.h"
#include "persistence/TarvoVersion.h"
#include "products/controller/MijDB.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/GridTeksten.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

const QString TfrmMaximaalServiceResultaat::kTitel = QStringLiteral("Resultaten van de maximaalberekening");
const QString TfrmMaximaalServiceResultaat::kTitelJuli =
    QStringLiteral("Resultaten van de maximaaltoets volgens NHG normen van Juli ");
const QString TfrmMaximaalServiceResultaat::kExportFout =
    QStringLiteral("Er is iets misgegaan bij de export van de gegevens. Dit is de foutmelding: \"%1\"");

namespace {

constexpr int kAlgemeen = 0; // the general entry of the lender table
constexpr int kLogoZijde = 16;
const QString kTitelOpvulling = QString(33, QLatin1Char(' '));

// The lenders never computed here, and the lenders whose arrangements the
// list leaves out.
constexpr std::array<int, 2> kNooitBerekend = {6, 355};
constexpr std::array<int, 3> kArrangementUitgesloten = {137, 138, 170};
// Lender 311 asks cover of 80 % of the home's value and allows half of it
// interest-only, as NHG does.
constexpr int kMaatschappijAlsNHG = 311;
// The lenders whose interest-only part is half of the loan, with a savings
// or annuity loan beside it.
constexpr std::array<int, 12> kHalfAflossingsvrij = {292, 328, 329, 338, 351, 352, 356, 385, 386, 387, 406, 407};

template <std::size_t N>
bool staatIn(const std::array<int, N> &aLijst, int anId)
{
    return std::find(aLijst.begin(), aLijst.end(), anId) != aLijst.end();
}

// The direction of the next sort per column, for the program's run.
std::array<bool, TfrmMaximaalServiceResultaat::kolAantal> sOplopend{};

// One row to compute: a lender, or an arrangement and its lending lender.
struct RijBronT
{
    int maatschappijId;
    QString arrangementCode; // empty for a lender row
    QString naam;            // the row's caption
    QString icoon;           // the icon file in the lenders' layout folder
};

QString weergaveNaam(const BlackboxMaatschappijT &m)
{
    return m.DisplayNaam.isEmpty() ? m.Naam : m.DisplayNaam;
}

QString lijstBedrag(double aBedrag)
{
    return QString::asprintf("%8.0f", aBedrag);
}

// The rules of a lender as its validation tables give them; none when no
// tables can be made. The general entry always has tables.
std::unique_ptr<RegelTabellenT> validatieRegelsVan(int anId, const BlackboxMaatschappijT *aMaatschappij)
{
    std::unique_ptr<RegelTabellenT> regels = RegelTabellenT::maak();
    if (regels) {
        regels->setMaatschappijId(anId);
        regels->setValidatieAanwezig(anId == kAlgemeen || (aMaatschappij && aMaatschappij->HeeftValidatieInfo));
        regels->GetValidaties();
    }
    return regels;
}

// A lender takes part when its rule 134 is off and rule 106 or 107 is on.
bool neemtDeel(RegelTabellenT *aRegels)
{
    return aRegels && !aRegels->regelJa(134) && (aRegels->regelJa(106) || aRegels->regelJa(107));
}

// The texts of the value columns after a run that gave a result.
QStringList resultaatTeksten(BlackboxMaximaalT &aTest, int anId, RegelTabellenT &aRegels, bool anUCB)
{
    MaximaalAliasT uitkomst(aTest);
    const bool alsNHG = aTest.NHG || anId == kMaatschappijAlsNHG;
    const double onderpand = uitkomst.MaxLeningOnderpand();
    QStringList w;
    w << lijstBedrag(onderpand > 0 ? std::min(onderpand, uitkomst.MaxLeningInkomen()) : uitkomst.MaxLeningInkomen());
    // The test explains a single maximum, so there is no second one to weigh.
    w << lijstBedrag(uitkomst.MaxLeningExplain());
    w << lijstBedrag(uitkomst.MaxLeningGHF());

    const double dekking = aRegels.regelBedrag(2);
    w << (alsNHG          ? QStringLiteral("80% waarde woning")
          : dekking != 0 ? QString::asprintf("%3.0f", dekking) + QStringLiteral(" % MW")
                         : QStringLiteral("Geen dekking nodig"));

    if (staatIn(kHalfAflossingsvrij, anId))
        w << QStringLiteral("50% vd lening Spaar/Ann");
    else if (alsNHG)
        w << QStringLiteral("50% waarde woning");
    else if (anUCB)
        w << QStringLiteral("75% vd lening");
    else if (uitkomst.AflossingsvrijBasis() != 0)
        w << lijstBedrag(aTest.MaxAflossingsvrij);
    else
        w << QStringLiteral("50% marktwaarde");

    const double rente = uitkomst.RenteAnnuiteit();
    w << (rente > 0 ? QString::asprintf("%3.2f", rente).replace(QLatin1Char('.'), QLatin1Char(',')) +
                          QLatin1Char('%')
                    : QStringLiteral("-"));
    return w;
}

QStringList zonderResultaat(const QString &aReden)
{
    return QStringList{aReden} + QStringList(TfrmMaximaalServiceResultaat::kolAantal - 2, QStringLiteral("-"));
}

QIcon icoonVan(const QString &aBestand)
{
    const QString pad =
        MaximaalServiceLogoPad(EnvironmentInstellingenObjectT::getInstance().getLayoutMaatschappijFolder(), aBestand);
    if (pad.isEmpty())
        return {};
    QImage logo;
    if (!logo.load(pad))
        return {};
    return QIcon(QPixmap::fromImage(
        logo.scaled(kLogoZijde, kLogoZijde, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

QList<int> programmaGeldverstrekkers()
{
    QList<int> ids;
    try {
        for (const MaatschappijLijstItemT &m : TMijDB::Instance().Controller().GetGeldverstrekkers())
            ids << m.id;
    } catch (const ETarvoError &) {
        // Without the product layer there are no lenders to list.
    }
    return ids;
}

std::vector<RijBronT> geldverstrekkerRijen(MaximaalProductDbT &aDb, const QList<int> &anIds)
{
    std::vector<RijBronT> rijen;
    for (int id : anIds) {
        if (id == kAlgemeen)
            continue; // listed last
        if (const BlackboxMaatschappijP m = aDb.maatschappij(id))
            rijen.push_back(RijBronT{id, QString(), weergaveNaam(*m), m->IconNaam});
    }
    return rijen;
}

std::vector<RijBronT> arrangementRijen(MaximaalProductDbT &aDb)
{
    std::vector<RijBronT> rijen;
    for (const QString &code : aDb.arrangementLijst()) {
        const ArrangementBlackboxP a = aDb.arrangement(code);
        if (!a)
            continue;
        const int id = a->LeningMaatschappijID;
        if (staatIn(kArrangementUitgesloten, id) || aDb.inGroep(QStringLiteral("ELQ"), id))
            continue;
        const BlackboxMaatschappijP m = aDb.maatschappij(id);
        if (!m)
            continue;
        rijen.push_back(RijBronT{id, a->GUID, a->Naam, a->IconNaam.isEmpty() ? m->IconNaam : a->IconNaam});
    }
    return rijen;
}

// The progress window of the fill: one bar, a step per computed lender.
class VoortgangBalkT
{
public:
    explicit VoortgangBalkT(int aMax) : fVenster(MaakVoortgangVenster())
    {
        if (!fVenster)
            return;
        fVenster->StartMain(aMax);
        fVenster->SetCaption(QStringLiteral("Berekenen..."));
        fVenster->ShowAndRepaint();
    }
    void titel(const QString &aNaam)
    {
        if (fVenster)
            fVenster->SetTopTitle(QStringLiteral("Berekenen maximaal van ") + aNaam + kTitelOpvulling);
    }
    void stap()
    {
        if (fVenster)
            fVenster->StepMain();
    }

private:
    std::unique_ptr<VoortgangT> fVenster;
};

// The order of two texts of a column: names without regard to case, other
// columns by their number. Strict, so that a stable sort keeps equal rows
// in their order.
bool sorteertVoor(int aKolom, const QString &a, const QString &b)
{
    if (aKolom == TfrmMaximaalServiceResultaat::kolNaam)
        return a.compare(b, Qt::CaseInsensitive) < 0;
    return MaximaalServiceSorteerGetal(a) < MaximaalServiceSorteerGetal(b);
}

void sorteerLijst(QTreeWidget &aLijst, int aKolom, bool anOplopend)
{
    QList<QTreeWidgetItem *> rijen;
    while (aLijst.topLevelItemCount() > 0)
        rijen << aLijst.takeTopLevelItem(0);
    std::stable_sort(rijen.begin(), rijen.end(), [&](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return anOplopend ? sorteertVoor(aKolom, a->text(aKolom), b->text(aKolom))
                          : sorteertVoor(aKolom, b->text(aKolom), a->text(aKolom));
    });
    aLijst.addTopLevelItems(rijen);
    aLijst.header()->setSortIndicator(aKolom, anOplopend ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace

QString MaximaalServiceLogoPad(const QString &aMap, const QString &aNaam)
{
    if (aNaam.isEmpty() || aNaam == QLatin1String(".") || aNaam == QLatin1String("..") ||
        aNaam.contains(QLatin1Char('/')) || aNaam.contains(QLatin1Char('\\')))
        return {};
    return QDir(aMap).filePath(aNaam);
}

double MaximaalServiceSorteerGetal(const QString &aTekst)
{
    QString getal = aTekst.trimmed();
    if (getal.endsWith(QLatin1Char('%')))
        getal = getal.chopped(1).trimmed();
    const qsizetype komma = getal.indexOf(QLatin1Char(','));
    if (komma >= 0)
        getal[komma] = QLatin1Char('.');
    bool ok = false;
    const double waarde = getal.toDouble(&ok);
    return ok && std::isfinite(waarde) ? waarde : 0;
}

TfrmMaximaalServiceResultaat::TfrmMaximaalServiceResultaat(DienstenT aDiensten, QWidget *aParent)
    : TbaseForm(aParent), fDiensten(std::move(aDiensten))
{
    if (!fDiensten.geldverstrekkers)
        fDiensten.geldverstrekkers = programmaGeldverstrekkers;
    if (!fDiensten.bereken)
        fDiensten.bereken = [](BlackboxMaximaalT &aTest, int anId, const QString &aCode) {
            return aTest.BerekenMaximaal(anId, aCode);
        };
    if (!fDiensten.open)
        fDiensten.open = [](const QString &aPad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aPad)); };

    setObjectName(QStringLiteral("frmMaximaalServiceResultaat"));
    setWindowTitle(kTitel);
    setTitle(kTitel);
    setDescription(QStringLiteral("Indicatieve uitkomsten; klik op een kolomkop om op die kolom te sorteren."));
    Label2 = lblFrmNummer();
    setPageCode(QStringLiteral("S.11"));
    resize(1000, 560); // widened to its columns when they are filled

    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());

    mainView = new QTreeWidget(referentiePanel());
    mainView->setObjectName(QStringLiteral("mainView"));
    mainView->setColumnCount(kolAantal);
    mainView->setHeaderLabels({QStringLiteral("Maatschappij"), QStringLiteral("* Max. Lening"),
                               QStringLiteral("*Max. lening eigen rekenwijze"), QStringLiteral("Max lening obv GHF"),
                               QStringLiteral("**Minimaal OVL-dekking"), QStringLiteral("Maximaal aflossingsvrij"),
                               QStringLiteral("Rente (Ann)")});
    mainView->setRootIsDecorated(false);
    mainView->setSelectionMode(QAbstractItemView::SingleSelection);
    mainView->setSelectionBehavior(QAbstractItemView::SelectRows);
    mainView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mainView->setIconSize(QSize(kLogoZijde, kLogoZijde));
    mainView->setSortingEnabled(false); // the window sorts itself
    mainView->header()->setSectionsClickable(true);
    mainView->header()->setSortIndicatorShown(true);
    mainView->setMinimumHeight(260);
    // Amounts with thousands points; the cells keep the plain numbers the
    // window sorts and exports.
    mainView->setItemDelegate(new TDuizendtallenDelegateT(mainView));
    connect(mainView->header(), &QHeaderView::sectionClicked, this, [this](int aKolom) { SorteerOpKolom(aKolom); });
    stapel->addWidget(mainView, 1);

    auto *noten = new QGridLayout;
    const auto maakLabel = [this](const char *aNaam, const QString &aTekst) {
        auto *l = new QLabel(aTekst, referentiePanel());
        l->setObjectName(QString::fromLatin1(aNaam));
        return l;
    };
    Label4 = maakLabel("Label4", QStringLiteral("*"));
    Label3 = maakLabel("Label3", QString());
    Label3->setWordWrap(true);
    Label5 = maakLabel("Label5", QStringLiteral("**"));
    Label1 = maakLabel("Label1", QString());
    Label1->setWordWrap(true);
    noten->addWidget(Label4, 0, 0, Qt::AlignTop);
    noten->addWidget(Label3, 0, 1);
    noten->addWidget(Label5, 1, 0, Qt::AlignTop);
    noten->addWidget(Label1, 1, 1);
    noten->setColumnStretch(1, 1);
    stapel->addLayout(noten);

    auto *knoppen = new QHBoxLayout;
    btnExport = new QPushButton(QStringLiteral("Exporteren"), referentiePanel());
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnSluiten = new QPushButton(QStringLiteral("Sluiten"), referentiePanel());
    btnSluiten->setObjectName(QStringLiteral("btnSluiten"));
    btnSluiten->setDefault(true);
    knoppen->addWidget(btnExport);
    knoppen->addStretch(1);
    knoppen->addWidget(btnSluiten);
    stapel->addLayout(knoppen);
    connect(btnExport, &QPushButton::clicked, this, [this] { Exporteer(); });
    connect(btnSluiten, &QPushButton::clicked, this, &QDialog::accept);

    Loaded();
}

TfrmMaximaalServiceResultaat::~TfrmMaximaalServiceResultaat()
{
    ruimExportOp();
}

void TfrmMaximaalServiceResultaat::Toon(BlackboxMaximaalT &aBerekening, bool aPerArrangement)
{
    fBerekening = &aBerekening;
    MaximaalAliasT invoer(aBerekening);
    if (invoer.NHGNormenJuli()) {
        const QString titel = kTitelJuli + QString::number(CurrentYear());
        setWindowTitle(titel);
        setTitle(titel);
    }

    BezigT bezig;
    mainView->clear();
    MaximaalProductDbT &db = aBerekening.productDb();
    std::vector<RijBronT> bronnen =
        aPerArrangement ? arrangementRijen(db) : geldverstrekkerRijen(db, fDiensten.geldverstrekkers());
    mainView->headerItem()->setText(kolNaam, aPerArrangement ? QStringLiteral("Arrangement")
                                                            : QStringLiteral("Maatschappij"));
    if (const BlackboxMaatschappijP algemeen = db.maatschappij(kAlgemeen))
        bronnen.push_back(RijBronT{kAlgemeen, QString(), weergaveNaam(*algemeen), algemeen->IconNaam});
    zetUitleg(aBerekening);

    VoortgangBalkT voortgang(int(bronnen.size()));
    // The general entry's run tests under NHG and leaves NHG switched on in
    // the test; the adviser's own choice is put back after every run, so
    // the rows after it and the export keep it.
    const bool nhg = aBerekening.NHG;
    for (const RijBronT &bron : bronnen) {
        try {
            if (staatIn(kNooitBerekend, bron.maatschappijId))
                continue;
            const BlackboxMaatschappijP mij = db.maatschappij(bron.maatschappijId);
            std::unique_ptr<RegelTabellenT> regels = validatieRegelsVan(bron.maatschappijId, mij.get());
            if (!neemtDeel(regels.get()))
                continue;
            voortgang.titel(mij ? weergaveNaam(*mij) : bron.naam);
            const std::uint8_t uitkomst = fDiensten.bereken(aBerekening, bron.maatschappijId, bron.arrangementCode);
            if (uitkomst != 7) {
                const QStringList teksten =
                    uitkomst == 8    ? zonderResultaat(QStringLiteral("Rentevast-periode niet aanwezig"))
                    : uitkomst == 15 ? zonderResultaat(QStringLiteral("Situatie niet mogelijk"))
                    // An outdated product gets no maximum here either: the
                    // run's own status text, as the calculation shows it.
                    : uitkomst == 22 ? zonderResultaat(aBerekening.StatusTekst)
                                     : resultaatTeksten(aBerekening, bron.maatschappijId, *regels,
                                               db.inGroep(QStringLiteral("UCB"), bron.maatschappijId));
                auto *rij = new QTreeWidgetItem(mainView, QStringList{bron.naam} + teksten);
                rij->setData(kolNaam, Qt::UserRole, bron.maatschappijId);
                rij->setIcon(kolNaam, icoonVan(bron.icoon));
                for (int k = kolMaxLening; k < kolAantal; ++k)
                    rij->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            }
        } catch (const std::exception &) {
            // A run that fails gives no row.
        }
        aBerekening.NHG = nhg;
        voortgang.stap();
    }

    // Each column as wide as its caption, with the header's margins and the
    // sort arrow, or as its widest cell: "Kustlicht Woonhypotheek" beside
    // its icon and "Situatie niet mogelijk" were cut.
    const QFontMetrics maat(mainView->header()->font());
    const QStyle *stijl = mainView->header()->style();
    const int kopRand = 10 + 2 * stijl->pixelMetric(QStyle::PM_HeaderMargin, nullptr, mainView->header()) +
                        stijl->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, mainView->header());
    int som = 0;
    for (int k = kolNaam; k < kolAantal; ++k) {
        int breedte = std::max(k == kolNaam ? 150 : 0, maat.horizontalAdvance(mainView->headerItem()->text(k)) + kopRand);
        for (int i = 0; i < mainView->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *rij = mainView->topLevelItem(i);
            const int icoon = k == kolNaam && !rij->icon(k).isNull() ? mainView->iconSize().width() + 4 : 0;
            breedte = std::max(breedte, mainView->fontMetrics().horizontalAdvance(MetDuizendtallen(rij->text(k))) + icoon + 16);
        }
        mainView->setColumnWidth(k, breedte);
        som += breedte;
    }
    // The window as wide as its columns with the frame around the list (a
    // window wider than the screen is made to fit before it shows).
    resize(std::max(width(), som + 60), height());
    sorteerLijst(*mainView, kolMaxLening, sOplopend[kolMaxLening]);
}

void TfrmMaximaalServiceResultaat::zetUitleg(const BlackboxMaximaalT &aBerekening)
{
    MaximaalProductDbT &db = fBerekening->productDb();
    QString kolom1 = QStringLiteral("Max lening NHG");
    if (!aBerekening.NHG) {
        kolom1 = QStringLiteral("Max lening");
        Label1->setText(QStringLiteral(
            "Minimaal OVL-dekking geeft het percentage EW aan waarboven overlijdensdekking moet bestaan."));
    } else if (aBerekening.NHGNormToets) {
        // The cost limit of the year, from the product database.
        Label1->setText(QStringLiteral("Een NHG-lening zal nooit hoger kunnen zijn dan de kostengrens van ") +
                        FormatBedrag(db.waarde(287, 470000)) + QStringLiteral(" (bij aankoop).") +
                        QLatin1Char('\n') +
                        QStringLiteral("De maximale lening o.b.v. onderpand is altijd \"marktwaarde * 103%\". Voor "
                                       "nhg-norm geldt OOK nog (kosten verkrijging * 106%)"));
    } else {
        // The share of the market value and the costs NHG allows above it.
        const double marge = db.waarde(387, 0.05);
        const double kosten = db.waarde(370, 0.06);
        Label1->setText(QStringLiteral("De maximale lening o.b.v. onderpand is altijd \"marktwaarde * ") +
                        QString::number(int(std::floor((1 + marge) * 100 + 1e-9))) +
                        QStringLiteral("%\". Voor nhg-norm geldt OOK nog (kosten verkrijging * ") +
                        QString::number(qRound((1 + kosten) * 100)) + QStringLiteral("%)"));
    }
    mainView->headerItem()->setText(kolMaxLening, kolom1);
    mainView->headerItem()->setText(kolGHF, QStringLiteral("Max lening obv GHF"));
    // The star of "*Max. lening eigen rekenwijze" says what the column is, and why a
    // rate here may differ from M.1's for the same lender and period.
    Label3->setText(kSterUitleg);
}

void TfrmMaximaalServiceResultaat::SorteerOpKolom(int aKolom)
{
    if (aKolom < 0 || aKolom >= kolAantal)
        return;
    sorteerLijst(*mainView, aKolom, sOplopend[std::size_t(aKolom)]);
    sOplopend[std::size_t(aKolom)] = !sOplopend[std::size_t(aKolom)];
}

bool TfrmMaximaalServiceResultaat::SorteerOplopend(int aKolom)
{
    return aKolom >= 0 && aKolom < kolAantal && sOplopend[std::size_t(aKolom)];
}

QStringList TfrmMaximaalServiceResultaat::Kolomkoppen() const
{
    QStringList koppen;
    for (int k = 0; k < kolAantal; ++k)
        koppen << mainView->headerItem()->text(k);
    return koppen;
}

QList<QStringList> TfrmMaximaalServiceResultaat::Rijen() const
{
    QList<QStringList> rijen;
    for (int i = 0; i < mainView->topLevelItemCount(); ++i) {
        QStringList rij;
        for (int k = 0; k < kolAantal; ++k)
            rij << mainView->topLevelItem(i)->text(k);
        rijen << rij;
    }
    return rijen;
}

int TfrmMaximaalServiceResultaat::MaatschappijVanRij(int aRij) const
{
    const QTreeWidgetItem *rij = mainView->topLevelItem(aRij);
    return rij ? rij->data(kolNaam, Qt::UserRole).toInt() : -1;
}

bool TfrmMaximaalServiceResultaat::Exporteer()
{
    QString pad;
    QString fout;
    try {
        if (!fBerekening)
            throw std::runtime_error("er is geen berekening om te exporteren");
        if (!fExportMap)
            fExportMap = std::make_unique<PrivateTempFolderT>(QStringLiteral("maximaal"));
        if (!fExportMap->isValid()) {
            fout = QStringLiteral("er kon geen tijdelijke map worden gemaakt");
            fExportMap.reset(); // the next export tries again
        }
        if (fout.isEmpty()) {
            const TarvoVersionT &versie = TarvoVersionT::getInstance();
            const QString html = MaximaalServiceExportHtml(
                *fBerekening, MaximaalServiceLijstT{Kolomkoppen(), Rijen()},
                QStringLiteral("%1.%2.%3.%4")
                    .arg(versie.getVersieNummer(0))
                    .arg(versie.getVersieNummer(1))
                    .arg(versie.getVersieNummer(2))
                    .arg(versie.getVersieNummer(3)),
                Now());
            pad = fExportMap->filePath(QStringLiteral("maximaal-%1.html").arg(fExportBestanden.size() + 1));
            QFile bestand(pad);
            // The byte-order mark tells the browser the page is UTF-8.
            const QByteArray inhoud = QByteArray("\xEF\xBB\xBF") + html.toUtf8();
            if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
                bestand.write(inhoud) != inhoud.size() || !bestand.flush())
                fout = bestand.errorString();
            bestand.close();
            if (QFileInfo::exists(pad))
                fExportBestanden << pad;
            if (fout.isEmpty() && !fDiensten.open(pad))
                fout = QStringLiteral("het overzicht kon niet worden geopend");
        }
    } catch (const std::exception &e) {
        fout = QString::fromUtf8(e.what());
    }
    if (fout.isEmpty())
        return true;
    ShowTarvoMessage(kExportFout.arg(fout));
    return false;
}

void TfrmMaximaalServiceResultaat::done(int aResultaat)
{
    ruimExportOp();
    TbaseForm::done(aResultaat);
}

void TfrmMaximaalServiceResultaat::ruimExportOp()
{
    for (const QString &pad : std::as_const(fExportBestanden))
        if (QFileInfo::exists(pad))
            QFile::remove(pad);
    fExportBestanden.clear();
    fExportMap.reset();
}

void ToonMaximaalServiceResultaat(BlackboxMaximaalT &aBerekening, bool aPerArrangement, QWidget *aParent,
                                  MaximaalServiceDienstenT aDiensten)
{
    TfrmMaximaalServiceResultaat venster(std::move(aDiensten), aParent);
    venster.Toon(aBerekening, aPerArrangement);
    GetFormRunner().run(venster);
}
