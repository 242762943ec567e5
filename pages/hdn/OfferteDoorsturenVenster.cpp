#include "pages/hdn/OfferteDoorsturenVenster.h"

#include "core/base/Exceptions.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

constexpr int kOfferteKnopHoogte = 25;
const QString kOfferteDoorsturenMetHDN = QStringLiteral("Doorsturen met HDN");
const QString kOfferteDoorgestuurdTekst = QStringLiteral("Offerte doorgestuurd");

struct OfferteRegelT
{
    TFramOfferteHistory::RegelT regel;
    const char *caption;
    QString OfferteKaartTekstenT::*veld;
};

const OfferteRegelT kOfferteRegels[] = {
    {TFramOfferteHistory::Behandelaar, "Behandelaar", &OfferteKaartTekstenT::behandelaar},
    {TFramOfferteHistory::Status, "Status", &OfferteKaartTekstenT::status},
    {TFramOfferteHistory::Ophaaldatum, "Ophaaldatum", &OfferteKaartTekstenT::ophaaldatum},
    {TFramOfferteHistory::Verzendernaam, "Offerte/Taxatierapport van", &OfferteKaartTekstenT::verzenderNaam},
    {TFramOfferteHistory::Acceptatiedatum, "Acceptatiedatum", &OfferteKaartTekstenT::acceptatieDatum},
    {TFramOfferteHistory::Geldigheidsdatum, "Geldigheidsdatum", &OfferteKaartTekstenT::geldigheidsDatum},
    {TFramOfferteHistory::OfferteData, "Extra Offertedata", &OfferteKaartTekstenT::offerteData},
    {TFramOfferteHistory::Document, "Document", &OfferteKaartTekstenT::document},
};

} // namespace

OfferteKaartTekstenT OfferteKaartTekstenT::van(const TOfferteData &aRij)
{
    OfferteKaartTekstenT t;
    t.status = aRij.status;
    t.ophaaldatum = aRij.verzendDatumTekst;
    t.verzenderNaam = aRij.verzenderNaam;
    t.acceptatieDatum = aRij.acceptatieDatum;
    t.geldigheidsDatum = aRij.geldigheidsDatum;
    t.document = aRij.bestandsnaam;
    t.map = aRij.map;
    t.pad = aRij.pad;
    t.hypotheekId = aRij.hypotheekId;
    t.oudeVerzenderNr = QString::number(aRij.verzenderNrHDN);
    t.ontvangerNr = aRij.oorspVerzenderNr;
    t.ontvangerNaam = aRij.oorspVerzenderNaam;
    t.aanvraagVolgNr = aRij.oorspAanvraagVolgNr;
    t.aanvraagVersie = aRij.oorspAanvraagVersie;
    return t;
}

// ---- the card ----------------------------------------------------------------------------------

TFramOfferteHistory::TFramOfferteHistory(const OfferteDoorsturenDienstenT &aDiensten, QWidget *aParent)
    : HDNKaartT(aParent), fDiensten(aDiensten)
{
    for (const OfferteRegelT &regel : kOfferteRegels)
        addRegel(QString::fromLatin1(regel.caption));
    fOpen = new QPushButton(HDNHistorieTeksten::kOpenDocument, this);
    fOpen->setObjectName(QStringLiteral("btnOpen"));
    fDoorsturen = new QPushButton(kOfferteDoorsturenMetHDN, this);
    fDoorsturen->setObjectName(QStringLiteral("btnDoorsturenHDN"));
    for (QPushButton *knop : {fOpen, fDoorsturen}) {
        knop->resize(150, kOfferteKnopHoogte - 4);
        knop->hide();
    }
}

void TFramOfferteHistory::bindKnoppen(TFramOfferteHistory *anEigenaar)
{
    fOpen->disconnect();
    fDoorsturen->disconnect();
    connect(fOpen, &QPushButton::clicked, anEigenaar, &TFramOfferteHistory::OpenDocument);
    connect(fDoorsturen, &QPushButton::clicked, anEigenaar, &TFramOfferteHistory::Doorsturen);
}

void TFramOfferteHistory::vulRegels(const OfferteKaartTekstenT &aTeksten, const QList<bool> &someZichtbaar)
{
    for (const OfferteRegelT &regel : kOfferteRegels) {
        const QString tekst = aTeksten.*regel.veld;
        waarde(regel.regel)->setText(tekst);
        setRegelZichtbaar(regel.regel, someZichtbaar.isEmpty() ? !tekst.isEmpty() : someZichtbaar.at(regel.regel));
    }
}

void TFramOfferteHistory::plaats(bool aOpen, bool aDoorsturen)
{
    int y = plaatsRegels() + 4;
    for (auto [knop, zichtbaar] : {std::pair{fOpen, aOpen}, std::pair{fDoorsturen, aDoorsturen}}) {
        knop->setVisible(zichtbaar);
        if (zichtbaar) {
            knop->move(caption(0)->x(), y);
            y += kOfferteKnopHoogte;
        }
    }
    setFixedHeight(kHDNKaartRegel * zichtbareRegels() + 20 + kOfferteKnopHoogte * ((aOpen ? 1 : 0) + (aDoorsturen ? 1 : 0)));
}

void TFramOfferteHistory::Fill(const TOfferteData &aRij, bool aToonDatum, QScrollArea *aScrollBox, bool anAfwisselend)
{
    fTeksten = OfferteKaartTekstenT::van(aRij);
    fScrollBox = aScrollBox;
    vulRegels(fTeksten, {});
    setRegelZichtbaar(Ophaaldatum, aToonDatum && !fTeksten.ophaaldatum.isEmpty());

    bool open = false;
    bool doorsturen = false;
    if (isRegelZichtbaar(Document)) {
        if (!IsHDNLinkTekst(fTeksten.document)) {
            open = doorsturen = true;
            bindKnoppen(this);
        } else {
            caption(Document)->setText(HDNHistorieTeksten::kLinkNaarExtranet);
            if (IsHDNWebadres(fTeksten.document)) {
                const QString adres = fTeksten.document.trimmed();
                maakLink(waarde(Document), [this, adres] {
                    if (fDiensten.openers.openUrl)
                        fDiensten.openers.openUrl(adres);
                });
            }
        }
    }
    setAfwisselend(anAfwisselend);
    plaats(open, doorsturen);
}

void TFramOfferteHistory::OpenDocument() { OpenHDNDocument(fDiensten.openers, fTeksten.pad); }

void TFramOfferteHistory::Doorsturen()
{
    if (!fDiensten.doorsturen || !fDiensten.kantoor)
        return;
    OfferteDoorstuurOpdrachtT opdracht;
    opdracht.map = fTeksten.map;
    opdracht.bestandsnaam = fTeksten.document;
    opdracht.hypotheekId = fTeksten.hypotheekId;
    opdracht.ontvangerNr = fTeksten.ontvangerNr;
    opdracht.ontvangerNaam = fTeksten.ontvangerNaam;
    opdracht.aanvraagVolgNr = fTeksten.aanvraagVolgNr;
    opdracht.aanvraagVersie = fTeksten.aanvraagVersie;
    OfferteDoorgestuurdT uit;
    DoorsturendKantoorT kantoor;
    try {
        const HourglassGuardT bezig;
        kantoor = fDiensten.kantoor();
        uit = fDiensten.doorsturen(opdracht, kantoor);
    } catch (...) {
        MessageBoxEx(ExceptionText(std::current_exception()), QString(), MB_OK | MB_ICONWARNING);
        return;
    }

    // The copy's card at the bottom of the same scroll box.
    auto *kopie = new TFramOfferteHistory(fDiensten);
    kopie->setObjectName(QStringLiteral("HisOfferteFram") + QString::number(HDNDagenVensterT::aantalKaarten(fScrollBox) + 1));
    if (fScrollBox)
        HDNDagenVensterT::voegKaartToe(fScrollBox, kopie);
    OfferteKaartTekstenT teksten = fTeksten;
    teksten.status = kOfferteDoorgestuurdTekst;
    teksten.verzenderNaam = kantoor.bedrijfsnaam;
    teksten.document = uit.kopieNaam;
    teksten.pad = QDir(fTeksten.map).filePath(uit.kopieNaam);
    teksten.oudeVerzenderNr = kantoor.hdnNummer;
    QList<bool> zichtbaar;
    for (int r = 0; r < regels(); ++r)
        zichtbaar << isRegelZichtbaar(r);
    kopie->fTeksten = teksten;
    kopie->fScrollBox = fScrollBox;
    kopie->vulRegels(teksten, zichtbaar);
    if (kopie->isRegelZichtbaar(Document))
        kopie->waarde(Status)->setStyleSheet(QStringLiteral("color: red"));
    kopie->setAfwisselend(HDNDagenVensterT::aantalKaarten(fScrollBox) % 2 == 1);
    // Both cards open and forward the copy from now on.
    fTeksten.document = uit.kopieNaam;
    fTeksten.pad = teksten.pad;
    fTeksten.oudeVerzenderNr = kantoor.hdnNummer;
    kopie->bindKnoppen(this);
    kopie->plaats(!fOpen->isHidden(), !fDoorsturen->isHidden());

    MessageDlgEx(OfferteDoorsturenTeksten::kGereed, TMsgDlgType::mtInformation, mbOK);
    if (!uit.statusVastgelegd)
        MessageDlgEx(OfferteDoorsturenTeksten::kStatusWacht, TMsgDlgType::mtWarning, mbOK);
}

// ---- the window --------------------------------------------------------------------------------

TFrmOfferteDoorSturen::TFrmOfferteDoorSturen(OfferteDoorsturenDienstenT aDiensten, QWidget *aParent)
    : HDNDagenVensterT(aParent), fDiensten(std::move(aDiensten))
{
    setObjectName(QStringLiteral("FrmOfferteDoorSturen"));
    ScrollBox1()->setObjectName(QStringLiteral("Scrollbox1"));
    ScrollBox1()->viewport()->installEventFilter(this);
}

void TFrmOfferteDoorSturen::Execute(const QString &aCaption, const QList<TOfferteData> &someRijen,
                                    OfferteDoorsturenDienstenT aDiensten, QWidget *aParent)
{
    TFrmOfferteDoorSturen venster(std::move(aDiensten), aParent);
    venster.setWindowTitle(aCaption);
    venster.vul(someRijen);
    if (const QScreen *scherm = QGuiApplication::primaryScreen())
        venster.move(scherm->availableGeometry().center() - venster.rect().center());
    GetFormRunner().run(venster);
}

void TFrmOfferteDoorSturen::vul(const QList<TOfferteData> &someRijen)
{
    fRijen = someRijen;
    QStringList dagen;
    for (const TOfferteData &rij : std::as_const(fRijen))
        dagen << rij.verzendDatumTekst;
    vulDagen(dagen);
    ListBox1Click();
}

void TFrmOfferteDoorSturen::ListBox1Click()
{
    leegKaarten();
    const QString dag = gekozenDag();
    const bool alles = dag == HDNHistorieTeksten::kAlles;
    if (!dag.isEmpty())
        for (qsizetype i = 0; i < fRijen.size(); ++i) {
            const TOfferteData &rij = fRijen.at(i);
            if (!alles && rij.verzendDatumTekst != dag)
                continue;
            auto *kaart = new TFramOfferteHistory(fDiensten);
            kaart->setObjectName(QStringLiteral("HisOfferteFram") + QString::number(i));
            voegKaartToe(kaart);
            // A chosen day names the date already.
            kaart->Fill(rij, alles, ScrollBox1(), i % 2 == 0);
        }
    toonKaarten();
}

bool TFrmOfferteDoorSturen::Scrollbox1MouseWheel(QWheelEvent *anEvent)
{
    const bool horizontaal = anEvent->modifiers().testFlag(Qt::ShiftModifier);
    QScrollBar *balk = horizontaal ? ScrollBox1()->horizontalScrollBar() : ScrollBox1()->verticalScrollBar();
    const int delta = anEvent->angleDelta().y() != 0 ? anEvent->angleDelta().y() : anEvent->angleDelta().x();
    const int regels = QApplication::wheelScrollLines();
    for (int i = 0; i < regels; ++i)
        balk->triggerAction(delta < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    anEvent->accept();
    return true;
}

bool TFrmOfferteDoorSturen::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == ScrollBox1()->viewport() && anEvent->type() == QEvent::Wheel)
        return Scrollbox1MouseWheel(static_cast<QWheelEvent *>(anEvent));
    return HDNDagenVensterT::eventFilter(aWatched, anEvent);
}

QList<TFramOfferteHistory *> TFrmOfferteDoorSturen::offerteKaarten() const
{
    QList<TFramOfferteHistory *> lijst;
    for (QWidget *w : kaarten())
        if (auto *kaart = qobject_cast<TFramOfferteHistory *>(w))
            lijst << kaart;
    return lijst;
}
