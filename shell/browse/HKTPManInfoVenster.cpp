#include "shell/browse/HKTPManInfoVenster.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "persistence/BDEObjectStorage.h"
#include "reports/charts/TaartGrafiekPlotter.h"
#include "shell/browse/BrowseForm.h"
#include "shell/controls/FormProgress.h"
#include "ui/controls/Hourglass.h"

#include <QChart>
#include <QValueAxis>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace MIT = HKTPManInfoTeksten;

namespace {

constexpr int kRegelHoogte = 12;
constexpr int kCaptionLinks = 10;
constexpr int kWaardeLinks = 350;
constexpr int kGrafiekMaat = 200;

int toon(QDialog &aVenster, const std::function<int(QDialog &)> &aToon)
{
    return aToon ? aToon(aVenster) : RunBrowseDialog(aVenster);
}

} // namespace

// ---- the group choice ----------------------------------------------------------------------------

TgroepSelectieDlg::TgroepSelectieDlg(const QStringList &aGroepen, QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("TgroepSelectieDlg"));
    setWindowTitle(MIT::kGroepCaption);
    auto *hoofd = new QVBoxLayout(this);
    auto *regel = new QHBoxLayout;
    regel->addWidget(new QLabel(QStringLiteral("Groep:"), this));
    fGroep = new QComboBox(this);
    fGroep->setObjectName(QStringLiteral("cbGroep"));
    fGroep->addItems(aGroepen);
    fGroep->setCurrentIndex(-1);
    fGroep->setMinimumWidth(220);
    regel->addWidget(fGroep, 1);
    hoofd->addLayout(regel);
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setDefault(true);
    auto *annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    knoppen->addWidget(fOK);
    knoppen->addWidget(annuleren);
    hoofd->addLayout(knoppen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TgroepSelectieDlg::Vraag(const QStringList &aGroepen, const std::function<int(QDialog &)> &aToon)
{
    TgroepSelectieDlg dialoog(aGroepen);
    if (toon(dialoog, aToon) != QDialog::Accepted || dialoog.cbGroep()->currentIndex() < 0)
        return std::nullopt;
    return dialoog.cbGroep()->currentIndex();
}

// ---- a page --------------------------------------------------------------------------------------

HKTPManInfoPaginaT::HKTPManInfoPaginaT(const HKTPmanagementInfo &anInfo, bool anEuro, QWidget *aParent)
    : QWidget(aParent)
{
    int top = 5;
    for (const HKTPmanagementInfo::RegelT &regel : anInfo.Regels())
        AddManInfoRegel(top, regel.caption, regel.waarde);
    top += 10;

    fTaart = new QChartView(this);
    fTaart->setObjectName(QStringLiteral("chtTaart"));
    fTaart->setGeometry(kCaptionLinks, top, kGrafiekMaat, kGrafiekMaat);
    fTaartPlotter = std::make_unique<TaartGrafiekPlotterT>(*fTaart, MIT::kGrafiekTitel);
    fTaartPlotter->addNameColor(MIT::kOffertes, Qt::blue);
    fTaartPlotter->addNameColor(MIT::kAfwijzingen, Qt::red);
    fTaartPlotter->addNameColor(MIT::kAfmeldingen, Qt::green);
    QPieSeries *taart = TaartGrafiekPlotterT::NieuweTaart();
    fTaartPlotter->voegSliceToe(*taart, MIT::kOffertes, anInfo.offertes);
    fTaartPlotter->voegSliceToe(*taart, MIT::kAfwijzingen, anInfo.afgewezen);
    fTaartPlotter->voegSliceToe(*taart, MIT::kAfmeldingen, anInfo.afgemeld);
    fTaartPlotter->plot(taart);
    for (QPieSlice *slice : taart->slices()) {
        slice->setLabel(QStringLiteral("%1 %").arg(slice->percentage() * 100.0, 0, 'f', 0));
        slice->setLabelVisible(slice->value() > 0);
    }

    fSaldo = new QChartView(this);
    fSaldo->setObjectName(QStringLiteral("chtSaldo"));
    fSaldo->setGeometry(kCaptionLinks + 210, top, kGrafiekMaat, kGrafiekMaat);
    fOffertes = std::make_unique<HKTPmanagementInfoValueListT>(MIT::kOffertes, anInfo.offertesPerWeek);
    fAanvragen = std::make_unique<HKTPmanagementInfoValueListT>(MIT::kAanvragen, anInfo.aanvragenPerWeek);
    fSaldoPlotter = std::make_unique<SaldoGrafiekPlotterT>(*fSaldo, MIT::kGrafiekTitel);
    fSaldoPlotter->plotLists(*fOffertes, *fAanvragen, anEuro);

    // The report style is made for large charts: small ones keep their
    // titles, legends and axes readable, and counts show as whole numbers.
    QFont klein = fTaart->chart()->titleFont();
    klein.setPointSize(6);
    for (QChartView *view : {fTaart, fSaldo}) {
        QChart *chart = view->chart();
        chart->setTitle(MIT::kGrafiekTitel);
        chart->setTitleFont(klein);
        chart->legend()->setFont(klein);
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(2, 2, 2, 2));
        for (QAbstractAxis *as : chart->axes())
            as->setLabelsFont(klein);
    }
    int hoogste = 1;
    for (int w = 0; w < HKTPmanagementInfo::kWeken; ++w)
        hoogste = std::max({hoogste, anInfo.aanvragenPerWeek[w], anInfo.offertesPerWeek[w]});
    for (QAbstractAxis *as : fSaldo->chart()->axes(Qt::Vertical))
        if (auto *aantallen = qobject_cast<QValueAxis *>(as)) {
            aantallen->setRange(0, hoogste);
            aantallen->setTickType(QValueAxis::TicksDynamic);
            aantallen->setTickAnchor(0);
            aantallen->setTickInterval(std::max(1, (hoogste + 3) / 4));
        }
    setMinimumSize(kWaardeLinks + 150, top + kGrafiekMaat + 10);
}

HKTPManInfoPaginaT::~HKTPManInfoPaginaT() = default;

void HKTPManInfoPaginaT::AddManInfoRegel(int &aTop, const QString &aCaption, const std::optional<QString> &aWaarde)
{
    const bool kop = !aWaarde.has_value();
    if (kop)
        aTop += kRegelHoogte;
    const auto label = [&](const QString &aTekst, int aLeft) {
        auto *l = new QLabel(aTekst, this);
        QFont f = l->font();
        f.setPointSize(8);
        f.setBold(kop);
        l->setFont(f);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->move(aLeft, aTop);
        l->adjustSize();
        return l;
    };
    RegelT regel;
    regel.caption = label(aCaption, kCaptionLinks);
    if (aWaarde)
        regel.waarde = label(*aWaarde + QLatin1Char(' '), kWaardeLinks);
    fRegels << regel;
    aTop += kRegelHoogte;
}

// ---- the window ----------------------------------------------------------------------------------

TfrmHKTPManInfo::TfrmHKTPManInfo(const QList<HKTPmanagementInfo> &anInfo, bool aHoofdkantoor, KantoorDataT *aKantoor,
                                 bool anEuro, QWidget *aParent)
    : QDialog(aParent), fHoofdkantoor(aHoofdkantoor)
{
    setObjectName(QStringLiteral("TfrmHKTPManInfo"));
    setWindowTitle(MIT::kCaption);
    auto *hoofd = new QVBoxLayout(this);
    if (aHoofdkantoor) {
        fPaginas = new QTabWidget(this);
        fPaginas->setObjectName(QStringLiteral("pcPaginas"));
        for (const HKTPmanagementInfo &info : anInfo) {
            const QString tab = info.sleutel == MIT::kTotaal ? MIT::kTabTotaal : ManInfoTabCaption(aKantoor, info.sleutel);
            fPaginas->addTab(new HKTPManInfoPaginaT(info, anEuro), tab);
        }
        hoofd->addWidget(fPaginas, 1);
    } else {
        // Only the total, on the window itself.
        const HKTPmanagementInfo leeg;
        fEnige = new HKTPManInfoPaginaT(anInfo.isEmpty() ? leeg : anInfo.first(), anEuro, this);
        hoofd->addWidget(fEnige, 1);
    }
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setDefault(true);
    fAfdrukken = new QPushButton(QStringLiteral("Afdrukken"), this);
    knoppen->addWidget(fOK);
    knoppen->addWidget(fAfdrukken);
    hoofd->addLayout(knoppen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAfdrukken, &QPushButton::clicked, this, [this] { PrintManInfo(); });
    resize(540, 520);
}

HKTPManInfoPaginaT *TfrmHKTPManInfo::ZichtbarePagina() const
{
    if (fPaginas)
        return qobject_cast<HKTPManInfoPaginaT *>(fPaginas->currentWidget());
    return fEnige;
}

void TfrmHKTPManInfo::PrintManInfo(QPrinter *aPrinter)
{
    HKTPManInfoPaginaT *pagina = ZichtbarePagina();
    if (!pagina)
        return;
    std::unique_ptr<QPrinter> eigen;
    if (!aPrinter) {
        eigen = std::make_unique<QPrinter>();
        aPrinter = eigen.get();
    }
    // Portrait for this printout; the printer's own orientation comes back.
    const QPageLayout::Orientation vorige = aPrinter->pageLayout().orientation();
    aPrinter->setPageOrientation(QPageLayout::Portrait);
    {
        QPainter p(aPrinter);
        if (!p.isActive()) {
            aPrinter->setPageOrientation(vorige);
            throw ETarvoError(QStringLiteral("De printer kan niet worden gebruikt."));
        }
        QFont gewoon(QStringLiteral("Arial"), 10);
        QFont vet = gewoon;
        vet.setBold(true);
        p.setFont(gewoon);
        const QRect pagina_ = p.viewport();
        const int regel = int(1.5 * p.fontMetrics().boundingRect(QLatin1Char('X')).height());
        const int kolom = pagina_.width() / 15;
        const int links = kolom;
        const int boven = pagina_.height() / 10;
        const int onder = pagina_.height() - boven;
        int y = boven;
        const auto nieuweRegel = [&] {
            y += regel;
            if (y > onder) {
                aPrinter->newPage();
                y = boven;
            }
        };
        const auto schrijf = [&](const QFont &aFont, int aX, const QString &aTekst) {
            p.setFont(aFont);
            p.drawText(aX, y, aTekst);
        };
        schrijf(vet, links, windowTitle());
        nieuweRegel();
        schrijf(vet, links, MIT::kDatum + DateTimeToText(Now()));
        nieuweRegel();
        if (fHoofdkantoor && fPaginas) {
            schrijf(vet, links, MIT::kTussenpersoon + fPaginas->tabText(fPaginas->currentIndex()));
            nieuweRegel();
        }
        nieuweRegel();
        nieuweRegel();
        for (const HKTPManInfoPaginaT::RegelT &r : pagina->Regels()) {
            if (!r.waarde) {
                nieuweRegel();
                schrijf(vet, links, r.caption->text());
                nieuweRegel();
                nieuweRegel();
                continue;
            }
            schrijf(gewoon, links, r.caption->text());
            schrijf(gewoon, links + 10 * kolom, r.waarde->text());
            nieuweRegel();
        }
        int grafiekTop = y + 2 * kolom;
        if (grafiekTop + 5 * kolom > onder + regel) {
            aPrinter->newPage();
            grafiekTop = boven;
        }
        pagina->Taart()->render(&p, QRectF(links, grafiekTop, 5 * kolom, 5 * kolom));
        pagina->Saldo()->render(&p, QRectF(links + 6 * kolom, grafiekTop, 5 * kolom, 5 * kolom));
    }
    aPrinter->setPageOrientation(vorige);
}

// ---- building the overview -----------------------------------------------------------------------

void HKTPManagementInfoDienstT::Build(BaseHKTPHoofdkantoorHandlerT &, const QStringList &aHypotheekIds, int aMode)
{
    const bool hoofdkantoor = aMode == 1;
    KantoorDataT *kantoor = fDiensten.kantoor ? fDiensten.kantoor() : nullptr;
    std::optional<int> groep;
    if (hoofdkantoor) {
        QStringList groepen;
        if (kantoor)
            for (int i = 0; i < kantoor->HKTPTPGRPS.getCount(); ++i)
                groepen << kantoor->HKTPTPGRPS.getHKTPTussenpersoonGroep(i).groepnaam.getValue();
        groep = TgroepSelectieDlg::Vraag(groepen, fDiensten.toonVenster);
        if (!groep)
            return;
    }

    QList<HKTPmanagementInfo> info;
    const TDateTime nu = fDiensten.nu ? fDiensten.nu() : Now();
    {
        HourglassGuardT busy;
        std::unique_ptr<TfrmProgress> voortgang;
        if (!fDiensten.zonderVoortgang) {
            voortgang = std::make_unique<TfrmProgress>(nullptr, false, false, int(aHypotheekIds.size()));
            voortgang->SetTopTitle(MIT::kVoortgang);
            voortgang->resize(voortgang->width() + 100, voortgang->height());
            voortgang->show();
        }
        QList<HKTPManInfoDossierT> dossiers;
        for (const QString &id : aHypotheekIds) {
            if (voortgang)
                voortgang->StepMain();
            std::unique_ptr<BDEObjectTreeStorageT> storage = fDiensten.open ? fDiensten.open(id) : nullptr;
            auto *dossier = storage ? dynamic_cast<HKTPDataT *>(storage->getObject()) : nullptr;
            if (!dossier)
                throw ETarvoError(QStringLiteral("De aanvraag ") + id + QStringLiteral(" kan niet worden gelezen."));
            if (hoofdkantoor && !InGekozenGroep(kantoor, *groep, dossier->HKTPTPNR.getValue()))
                continue;
            if (!hoofdkantoor) {
                // Only the applications the intermediary sent.
                const int tp = dossier->TPStatusTP.isNull() ? 0 : int(dossier->TPStatusTP.getValue());
                if (tp < TPStatus::Verstuurd || tp > TPStatus::Afgerond)
                    continue;
            }
            if (std::optional<HKTPManInfoDossierT> d = LeesManInfoDossier(*dossier, hoofdkantoor))
                dossiers << *d;
        }
        info = TelManagementInfo(dossiers, nu);
    }
    // The window is for reading: no busy cursor over it.
    TfrmHKTPManInfo venster(info, hoofdkantoor, kantoor, fDiensten.euro ? fDiensten.euro() : true);
    toon(venster, fDiensten.toonVenster);
}
