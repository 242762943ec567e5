#include "shell/browse/GrafHistorie.h"

#include "core/base/Dates.h"
#include "exchange/headoffice/HKTPHandlers.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "pages/support/LayoutAfbeelding.h"
#include "persistence/BDEObjectStorage.h"
#include "reports/documents/DiffViewer.h"
#include "shell/browse/BrowseDifferences.h"
#include "shell/browse/BrowseForm.h"
#include "shell/controls/SmallControls.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace HKTPFlowTeksten;
using namespace HKTPFlowMaten;

static_assert(BaseHKTPFlowControllerT::kVerzendKleur == RGBColor(255, 160, 160));
static_assert(BaseHKTPFlowControllerT::kSnapshotKleur == RGBColor(255, 255, 255));

namespace {

// The graph's width holds the right column's labels; the window adds its
// margins and the vertical scroll bar.
constexpr int kGrafiekBreedte = kKolomHK + kLabelLinks + 170;
constexpr int kBreedte = kGrafiekBreedte + 40;

int flowStatus(const DataSimpleFieldT &aVeld) { return aVeld.isNull() ? 0 : aVeld.value().integerValue(); }

QLabel *kleinLabel(QWidget *aOuder, const QString &aTekst, int aLeft, int aTop)
{
    auto *label = new QLabel(aTekst, aOuder);
    QFont f = label->font();
    f.setPointSize(8);
    label->setFont(f);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(aLeft, aTop);
    label->adjustSize();
    label->show();
    return label;
}

} // namespace

// ---- the window ----------------------------------------------------------------------------------

TfrmGrafHistorie::TfrmGrafHistorie(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("TfrmGrafHistorie"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *hoofd = new QVBoxLayout(this);
    fTitel = new QLabel(this);
    fTitel->setObjectName(QStringLiteral("lblTitel"));
    QFont vet = fTitel->font();
    vet.setBold(true);
    vet.setPointSize(vet.pointSize() + 2);
    fTitel->setFont(vet);
    fTitel->setAlignment(Qt::AlignCenter);
    hoofd->addWidget(fTitel);

    auto *koppen = new QWidget(this);
    koppen->setFixedHeight(28);
    auto *tp = new QLabel(kTussenpersoon, koppen);
    tp->setObjectName(QStringLiteral("lblTussenpersoon"));
    QFont kop = tp->font();
    kop.setBold(true);
    tp->setFont(kop);
    tp->setGeometry(kKolomTP, 4, kKnopBreedte, 20);
    fHoofdkantoor = new QLabel(kHoofdkantoor, koppen);
    fHoofdkantoor->setObjectName(QStringLiteral("lblHoofdkantoor"));
    fHoofdkantoor->setFont(kop);
    fHoofdkantoor->setGeometry(kKolomHK, 4, kGrafiekBreedte - kKolomHK, 20);
    fHoofdkantoren = new QComboBox(koppen);
    fHoofdkantoren->setObjectName(QStringLiteral("cbHoofdkantoren"));
    fHoofdkantoren->setGeometry(kKolomHK, 0, kKnopBreedte, 26);
    fHoofdkantoren->hide();
    hoofd->addWidget(koppen);

    fScroll = new QScrollArea(this);
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setWidgetResizable(false);
    fScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fGrafiek = new QWidget;
    fGrafiek->setObjectName(QStringLiteral("pnlGrafiek"));
    fGrafiek->resize(kGrafiekBreedte, 400);
    fScroll->setWidget(fGrafiek);
    hoofd->addWidget(fScroll, 1);

    auto *balk = new QHBoxLayout;
    const auto knop = [&](const QString &aTekst, const char *aNaam) {
        auto *b = new QPushButton(aTekst, this);
        b->setObjectName(QString::fromLatin1(aNaam));
        balk->addWidget(b);
        return b;
    };
    fStop = knop(kStopAanvraag, "btnStopAanvraag");
    fVerschil = knop(kToonVerschil, "btnToonVerschil");
    fVerschil->setEnabled(false);
    fBewerken = knop(kBewerken, "btnBewerken");
    fSluiten = knop(kSluiten, "btnSluiten");
    hoofd->addLayout(balk);

    // Only the height can change.
    setFixedWidth(kBreedte);
    setMinimumHeight(250);
    if (const QScreen *scherm = QGuiApplication::primaryScreen()) {
        const QRect r = scherm->availableGeometry();
        move(r.right() - kBreedte - 20, r.top() + 20);
        resize(kBreedte, std::min(600, r.height() - 40));
    } else {
        resize(kBreedte, 600);
    }
}

void TfrmGrafHistorie::reject()
{
    if (magSluiten && !magSluiten())
        return;
    QDialog::reject();
}

// ---- the controller ------------------------------------------------------------------------------

BaseHKTPFlowControllerT::BaseHKTPFlowControllerT(HKTPFlowDienstenT aDiensten)
    : fDiensten(std::move(aDiensten)), fVenster(std::make_unique<TfrmGrafHistorie>())
{
    QObject::connect(fVenster->btnStopAanvraag(), &QPushButton::clicked, fVenster.get(), [this] { StopAanvraag(); });
    QObject::connect(fVenster->btnToonVerschil(), &QPushButton::clicked, fVenster.get(), [this] { ToonVerschil(); });
    QObject::connect(fVenster->btnBewerken(), &QPushButton::clicked, fVenster.get(), [this] { Bewerken(); });
    QObject::connect(fVenster->btnSluiten(), &QPushButton::clicked, fVenster.get(), [this] { Sluiten(); });
    fVenster->magSluiten = [this] {
        if (fSluitenToegestaan || !fGrafiekData.nietVerstuurd)
            return true;
        return MessageBoxEx(kNietVerstuurd, kBevestiging, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
}

BaseHKTPFlowControllerT::~BaseHKTPFlowControllerT()
{
    if (fVenster)
        fVenster->magSluiten = nullptr;
}

HKTPDataT &BaseHKTPFlowControllerT::Dossier() const
{
    auto *dossier = fStorage ? dynamic_cast<HKTPDataT *>(fStorage->getObject()) : nullptr;
    if (!dossier)
        throw ETarvoError(QStringLiteral("Deze berekening kan niet met het hoofdkantoor worden uitgewisseld."));
    return *dossier;
}

void BaseHKTPFlowControllerT::Show(BDEObjectTreeStorageT &aStorage)
{
    fStorage = &aStorage;
    fHypotheekId = Dossier().HypotheekId.getValue();
    fBewerkenGevraagd = false;
    Refresh();
    if (fDiensten.volgAlleen)
        fDiensten.volgAlleen(fHypotheekId);
    // The poll goes back to its list however the window ends.
    struct TerugT
    {
        const HKTPFlowDienstenT &d;
        ~TerugT()
        {
            if (d.volgLijst)
                d.volgLijst();
        }
    } terug{fDiensten};
    fSluitenToegestaan = false;
    if (fDiensten.toonVenster)
        fDiensten.toonVenster(*fVenster);
    else
        RunBrowseDialog(*fVenster);
    if (fBewerkenGevraagd && fDiensten.bewerken)
        fDiensten.bewerken(fHypotheekId);
}

void BaseHKTPFlowControllerT::Refresh()
{
    // A button may be the one whose click led here: the controls leave the
    // view now and are freed once the click is done.
    for (const QPointer<QWidget> &c : std::as_const(fControls))
        if (c) {
            c->hide();
            c->setParent(nullptr);
            c->deleteLater();
        }
    fControls.clear();
    fKnoppen.clear();
    fVerzend = nullptr;

    HKTPDataT &dossier = Dossier();
    const HKTPFlowHoofdkantoorT hk = BepaalFlowHoofdkantoor(
        dossier, fDiensten.kantoor ? fDiensten.kantoor() : nullptr, [&]() -> QString {
            return fDiensten.gekozenHoofdkantoor ? fDiensten.gekozenHoofdkantoor(dossier) : QString();
        });
    fVenster->lblHoofdkantoor()->setVisible(hk.toonLabel);
    fVenster->lblHoofdkantoor()->setText(hk.label);
    fVenster->cbHoofdkantoren()->setVisible(hk.toonLijst);
    if (hk.toonLijst) {
        const QString gekozen = fVenster->cbHoofdkantoren()->currentText();
        fVenster->cbHoofdkantoren()->clear();
        fVenster->cbHoofdkantoren()->addItems(hk.namen);
        fVenster->cbHoofdkantoren()->setCurrentIndex(hk.namen.indexOf(gekozen));
    }

    auto *historie = dynamic_cast<HistoryArrayFieldT *>(dossier.getFieldForPath(QStringLiteral("HistoryTP")));
    if (!historie)
        throw ETarvoError(QStringLiteral("Deze berekening houdt geen historie bij."));
    fGrafiekData = BouwFlowGrafiek(dossier, *historie);
    fVenster->lblTitel()->setText(fGrafiekData.titel);

    for (const HKTPFlowKnopT &knop : std::as_const(fGrafiekData.knoppen))
        NewFlowButton(knop);
    if (fGrafiekData.verzendKnop) {
        fVerzend = new TColorSpeedBtn(fVenster->grafiek());
        fVerzend->setObjectName(QStringLiteral("btnAanvraagNaarHK"));
        fVerzend->setText(kAanvraagNaarHK);
        fVerzend->setColor(kVerzendKleur);
        fVerzend->setAutoRaise(false);
        QFont f = fVerzend->font();
        f.setBold(true);
        fVerzend->setFont(f);
        fVerzend->setGeometry(kKolomTP, fGrafiekData.verzendTop, kKnopBreedte, kKnopHoogte);
        fVerzend->show();
        QObject::connect(fVerzend, &QToolButton::clicked, fVenster.get(), [this] { AanvraagNaarHK(); });
        fControls << fVerzend;
    }
    fVenster->grafiek()->resize(fVenster->grafiek()->width(), fGrafiekData.onderkant + 20);
    fVenster->btnStopAanvraag()->setEnabled(fGrafiekData.stopAanvraag);
    fVenster->btnBewerken()->setEnabled(fGrafiekData.bewerken);
    fVenster->btnToonVerschil()->setEnabled(fGrafiekData.toonVerschil);
    fVenster->update();
}

QPixmap BaseHKTPFlowControllerT::flowPlaatje(const QString &aNaam) const
{
    // The layout folder's own picture, else the program's drawing installed
    // there first; no folder, no picture.
    const QString map = fDiensten.layoutMap ? fDiensten.layoutMap() : QString();
    if (map.isEmpty())
        return {};
    return LayoutAfbeelding(aNaam, QStringLiteral(":/flow/afbeeldingen/"), map);
}

void BaseHKTPFlowControllerT::voegPlaatjeToe(const QString &aNaam, int aLeft, int aTop, int aBreedte, int aHoogte)
{
    const QPixmap plaatje = flowPlaatje(aNaam);
    if (plaatje.isNull())
        return; // a picture that cannot be had leaves the arrow out
    auto *label = new QLabel(fVenster->grafiek());
    label->setObjectName(aNaam);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setPixmap(plaatje.scaled(aBreedte, aHoogte, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setGeometry(aLeft, aTop, aBreedte, aHoogte);
    label->show();
    fControls << label;
}

void BaseHKTPFlowControllerT::NewFlowButton(const HKTPFlowKnopT &aKnop)
{
    auto *knop = new TColorSpeedBtn(fVenster->grafiek());
    knop->setObjectName(QStringLiteral("btnHistorie%1%2").arg(aKnop.hoofdkantoor ? QLatin1String("HK") : QLatin1String("TP")).arg(aKnop.index));
    knop->setText(aKnop.caption);
    knop->setProperty("tag", aKnop.index);
    knop->setAutoRaise(false);
    QFont f = knop->font();
    f.setBold(true);
    knop->setFont(f);
    if (aKnop.snapshot)
        knop->setColor(kSnapshotKleur);
    knop->setGeometry(aKnop.left, aKnop.top, kKnopBreedte, kKnopHoogte);
    if (!aKnop.hint.isEmpty())
        knop->setToolTip(aKnop.hint);
    // Each button toggles alone; only a snapshot stays down.
    knop->setCheckable(aKnop.heeftSnapshot);
    knop->show();
    fControls << knop;
    fKnoppen.append({knop, aKnop});

    if (!aKnop.datumLabel.isEmpty())
        fControls << kleinLabel(fVenster->grafiek(), aKnop.datumLabel, aKnop.left + kLabelLinks, aKnop.top + kDatumOnder);
    fControls << kleinLabel(fVenster->grafiek(), aKnop.acceptantLabel, aKnop.left + kLabelLinks,
                            aKnop.top + kAcceptantOnder);
    if (aKnop.pijlRechts)
        voegPlaatjeToe(kPijlRechts, kPijlPositie, aKnop.top, kPijlBreedte, kKnopHoogte);
    if (aKnop.pijlLinks)
        voegPlaatjeToe(kPijlLinks, kPijlPositie, aKnop.top, kPijlBreedte, kKnopHoogte);
    if (aKnop.pijlOmlaag)
        voegPlaatjeToe(kPijlOmlaag, aKnop.left, aKnop.top + kKnopHoogte, kOmlaagMaat, kOmlaagMaat);

    if (aKnop.heeftSnapshot) {
        QObject::connect(knop, &QToolButton::toggled, knop, [this, knop](bool aNeer) {
            const QPixmap pin = aNeer ? flowPlaatje(kPinned) : QPixmap();
            knop->setIcon(pin.isNull() ? QIcon() : QIcon(pin));
        });
    } else if (aKnop.opentOfferte) {
        QObject::connect(knop, &QToolButton::clicked, fVenster.get(), [this] {
            try {
                if (fDiensten.toonOfferte)
                    fDiensten.toonOfferte(*fStorage);
            } catch (const TPExceptionT &e) {
                MessageBoxEx(e.message(), kMededeling, MB_OK);
            } catch (...) {
                MessageBoxEx(SafetyNet::AdviserText(std::current_exception(), QStringLiteral("ShowOfferte")),
                             kMededeling, MB_OK);
            }
        });
    }
}

QList<QAbstractButton *> BaseHKTPFlowControllerT::Knoppen() const
{
    QList<QAbstractButton *> lijst;
    for (const auto &k : fKnoppen)
        if (k.first)
            lijst << k.first.data();
    return lijst;
}

QList<int> BaseHKTPFlowControllerT::IngedrukteItems() const
{
    QList<int> items;
    for (const auto &k : fKnoppen)
        if (k.first && k.second.heeftSnapshot && k.first->isChecked())
            items << k.second.index;
    return items;
}

int BaseHKTPFlowControllerT::IngedrukteSnapshots() const { return int(IngedrukteItems().size()); }

void BaseHKTPFlowControllerT::handeling(const std::function<void()> &aStap)
{
    HourglassGuardT busy;
    QCoreApplication::processEvents();
    try {
        aStap();
    } catch (const TPExceptionT &e) {
        MessageBoxEx(e.message(), kMededeling, MB_OK);
        return;
    } catch (...) {
        MessageBoxEx(kHoofdkantoorFout + SafetyNet::AdviserText(std::current_exception(), QStringLiteral("HKTPFlow")),
                     kMededeling, MB_OK);
        return;
    }
    Refresh();
}

void BaseHKTPFlowControllerT::AanvraagNaarHK()
{
    if (fVerzend)
        fVerzend->setDown(false);
    handeling([this] {
        HKTPDataT &dossier = Dossier();
        const QString vorige = dossier.HKId.getValue();
        const bool vorigeLeeg = dossier.HKId.isNull();
        if (fVenster->cbHoofdkantoren()->isVisibleTo(fVenster.get())) {
            const QString naam = fVenster->cbHoofdkantoren()->currentText();
            if (fVenster->cbHoofdkantoren()->currentIndex() < 0 || naam.isEmpty())
                throw TPExceptionT(kSelecteerHoofdkantoor);
            KantoorDataT *kantoor = fDiensten.kantoor ? fDiensten.kantoor() : nullptr;
            HKTPHoofdkantoorDataT *hk = kantoor ? kantoor->Hoofdkantoren.findByDisplayNaam(naam) : nullptr;
            if (!hk)
                throw TPExceptionT(kSelecteerHoofdkantoor);
            dossier.HKId.setValue(hk->id.getValue());
        }
        try {
            if (!fDiensten.aanvragen)
                throw TPExceptionT(QStringLiteral("Versturen naar het hoofdkantoor is op deze werkplek niet mogelijk."));
            fDiensten.aanvragen(*fStorage, dossier.HKId.getValue());
        } catch (...) {
            // A failed send leaves the dossier as the view shows it.
            if (vorigeLeeg)
                dossier.HKId.setNull();
            else
                dossier.HKId.setValue(vorige);
            throw;
        }
    });
}

void BaseHKTPFlowControllerT::StopAanvraag()
{
    handeling([this] {
        if (!fDiensten.afmelden)
            throw TPExceptionT(QStringLiteral("Afmelden bij het hoofdkantoor is op deze werkplek niet mogelijk."));
        fDiensten.afmelden(*fStorage);
    });
}

void BaseHKTPFlowControllerT::sluit()
{
    fSluitenToegestaan = true;
    fVenster->accept();
}

void BaseHKTPFlowControllerT::Sluiten()
{
    if (fGrafiekData.nietVerstuurd && MessageBoxEx(kNietVerstuurd, kBevestiging, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    sluit();
}

bool BaseHKTPFlowControllerT::MagBewerken() const
{
    if (FlowBewerkenToegestaan(flowStatus(Dossier().TPStatusTP)))
        return true;
    return MessageBoxEx(kVerkeerdeStatus, kBewerkenGegevens, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void BaseHKTPFlowControllerT::BewerkenNaSluiten()
{
    // The wizard takes the dossier's lock itself and is a window of its own:
    // this modal view gives way first.
    fBewerkenGevraagd = true;
    sluit();
}

// ---- mortgage and non-life -----------------------------------------------------------------------

void HypotheekHKTPFlowControllerT::Bewerken()
{
    if (!MagBewerken())
        return;
    BewerkenNaSluiten();
}

void HypotheekHKTPFlowControllerT::ToonVerschil()
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(&Dossier());
    if (!dossier)
        return;
    const auto snapshot = [&](int anIndex) -> NewDossierHistoryDataT * {
        if (anIndex < 0 || anIndex >= dossier->HistoryTP.getCount())
            return nullptr;
        auto *item = dynamic_cast<NewDossierHistoryDataT *>(&dossier->HistoryTP.getObjects(anIndex));
        return item && item->heeftScenarios() ? item : nullptr;
    };
    const auto label = [](const NewDossierHistoryDataT &anItem) {
        return kDatum + DateTimeToText(anItem.Datum.isNull() ? 0.0 : anItem.Datum.getValue());
    };

    // Only pressed buttons whose item holds a snapshot count.
    QList<NewDossierHistoryDataT *> gekozen;
    for (int index : IngedrukteItems())
        if (NewDossierHistoryDataT *item = snapshot(index))
            gekozen << item;

    NewDossierHistoryDataT *later = nullptr;
    NewDossierHistoryDataT *eerder = nullptr;
    if (gekozen.isEmpty()) {
        for (int i = dossier->HistoryTP.getCount() - 1; i >= 0 && !eerder; --i)
            eerder = snapshot(i);
        if (!eerder)
            return;
    } else if (gekozen.size() == 1) {
        eerder = gekozen.first();
    } else {
        later = gekozen.first();
        eerder = gekozen.last();
    }

    DiffItemListT rijen;
    {
        HourglassGuardT busy;
        DataDiffListT verschillen;
        if (!BrowseDifferencesT::compare(later, later ? nullptr : dossier, *eerder, verschillen)) {
            MessageBoxEx(kGeenVerschillen, kVerschillenraport, MB_OK);
            return;
        }
        rijen = DiffReporterT().buildReport(verschillen);
    }
    const QString laterLabel = later ? label(*later) : kHuidigeWaarde;
    if (Diensten().toonVerschillen) {
        Diensten().toonVerschillen(std::move(rijen), laterLabel, label(*eerder));
        return;
    }
    DiffViewerT viewer;
    viewer.show(std::move(rijen), laterLabel, label(*eerder));
}

void SchadeHKTPFlowControllerT::Bewerken()
{
    if (!MagBewerken())
        return;
    ShowMessageEx(kSchadeBewerkenNietMogelijk);
}

void SchadeHKTPFlowControllerT::ToonVerschil() { MessageBoxEx(kGeenSchadeVerschillen, kVerschillenraport, MB_OK); }

std::unique_ptr<BaseHKTPFlowControllerT> NewFlowController(bool aSchade, HKTPFlowDienstenT aDiensten)
{
    if (aSchade)
        return std::make_unique<SchadeHKTPFlowControllerT>(std::move(aDiensten));
    return std::make_unique<HypotheekHKTPFlowControllerT>(std::move(aDiensten));
}

void ShowFlow(HKTPTussenpersoonHandlerT &aHandler, BDEObjectTreeStorageT &aStorage, HKTPFlowDienstenT aDiensten)
{
    HKTPTussenpersoonHandlerT *handler = &aHandler;
    aDiensten.aanvragen = [handler](BDEObjectTreeStorageT &aStorage, const QString &aHKId) {
        handler->Aanvragen(aStorage, aHKId, true, false);
    };
    aDiensten.afmelden = [handler](BDEObjectTreeStorageT &aStorage) { handler->Afmelden(aStorage); };
    std::unique_ptr<BaseHKTPFlowControllerT> controller = NewFlowController(aHandler.IsSchade(), std::move(aDiensten));
    controller->Show(aStorage);
}
