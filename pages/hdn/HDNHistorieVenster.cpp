#include "pages/hdn/HDNHistorieVenster.h"

#include "core/base/Dates.h"
#include "ui/controls/FormRunner.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The day key "yyyymmdd d mmm yyyy" is shown as its "d mmm yyyy" part.
constexpr int kHistorieDagVanaf = 9;
constexpr int kHistorieKnopHoogte = 25;
constexpr int kHistorieKnopAfstand = 7;

struct HistorieRegelT
{
    TFramHDNhistoryItem::RegelT regel;
    const char *caption;
    QString THistoryData::*veld; // none: filled apart
};

const HistorieRegelT kHistorieRegels[] = {
    {TFramHDNhistoryItem::Behandelaar, "Behandelaar", &THistoryData::persoon},
    {TFramHDNhistoryItem::BerichtSoort, "BerichtSoort", &THistoryData::berichtSoort},
    {TFramHDNhistoryItem::Status, "Status", &THistoryData::status},
    {TFramHDNhistoryItem::SpecifiekeStatus, "Specifieke Status", &THistoryData::specifiekeStatus},
    {TFramHDNhistoryItem::Ophaaldatum, "Ophaaldatum", nullptr},
    {TFramHDNhistoryItem::Verzendernaam, "Offerte/Taxatierapport van", &THistoryData::verzenderNaam},
    {TFramHDNhistoryItem::Acceptatiedatum, "Acceptatiedatum", &THistoryData::acceptatieDatum},
    {TFramHDNhistoryItem::Geldigheidsdatum, "Geldigheidsdatum", &THistoryData::geldigheidsDatum},
    {TFramHDNhistoryItem::Financier, "Financier", &THistoryData::financier},
    {TFramHDNhistoryItem::PlaatsNaam, "PlaatsNaam", &THistoryData::plaatsnaam},
    {TFramHDNhistoryItem::KvKNummer, "KvKNummer", nullptr},
    {TFramHDNhistoryItem::Kenmerk, "Kenmerk", &THistoryData::referentie},
    {TFramHDNhistoryItem::ResponsOpBerichtSoort, "ResponsOpBerichtSoort", &THistoryData::antwoordOpSoort},
    {TFramHDNhistoryItem::OfferteData, "Extra Offertedata", &THistoryData::offerteData},
    {TFramHDNhistoryItem::Document, "Document", &THistoryData::document},
    {TFramHDNhistoryItem::DocumentOmschrijving, "Document Omschrijving", &THistoryData::documentOmschrijving},
    {TFramHDNhistoryItem::Hypotheekgever, "Hypotheekgever", &THistoryData::hypotheekgever},
    {TFramHDNhistoryItem::RedenAanlevering, "Reden Aanlevering doc.", &THistoryData::redenAanlevering},
};

bool isHistorieKvK(const QString &aNummer)
{
    bool getal = false;
    const qint64 waarde = aNummer.trimmed().toLongLong(&getal);
    return getal && waarde != 0;
}

} // namespace

TFramHDNhistoryItem::TFramHDNhistoryItem(HDNVensterOpenersT anOpeners, QWidget *aParent)
    : HDNKaartT(aParent), fOpeners(std::move(anOpeners))
{
    for (const HistorieRegelT &regel : kHistorieRegels)
        addRegel(QString::fromLatin1(regel.caption));
    fOpen = new QPushButton(HDNHistorieTeksten::kOpenDocument, this);
    fOpen->setObjectName(QStringLiteral("btnOpen"));
    fOpen->resize(120, kHistorieKnopHoogte - 4);
    fOpen->hide();
    connect(fOpen, &QPushButton::clicked, this, &TFramHDNhistoryItem::OpenDocument);
}

void TFramHDNhistoryItem::Fill(const THistoryData &aRij, bool anAfwisselend)
{
    for (const HistorieRegelT &regel : kHistorieRegels) {
        QString tekst;
        if (regel.veld)
            tekst = aRij.*regel.veld;
        else if (regel.regel == Ophaaldatum)
            tekst = FormatDateTimeText(QStringLiteral("d mmmm yyyy  hh:nn:ss"), aRij.datum);
        else if (regel.regel == KvKNummer)
            tekst = isHistorieKvK(aRij.kvkNummer) ? QString::number(aRij.kvkNummer.trimmed().toLongLong()) : QString();
        waarde(regel.regel)->setText(tekst);
        setRegelZichtbaar(regel.regel, regel.regel == Ophaaldatum || !tekst.isEmpty());
    }
    fPad = aRij.pad;

    bool knop = false;
    if (isRegelZichtbaar(Document)) {
        if (!IsHDNLinkTekst(aRij.document)) {
            knop = QFileInfo(fPad).isFile();
        } else {
            caption(Document)->setText(HDNHistorieTeksten::kLinkNaarExtranet);
            // Only a well-formed web address reaches the browser; anything
            // else stays text.
            if (IsHDNWebadres(aRij.document)) {
                const QString adres = aRij.document.trimmed();
                maakLink(waarde(Document), [this, adres] {
                    if (fOpeners.openUrl)
                        fOpeners.openUrl(adres);
                });
            }
        }
    }
    setAfwisselend(anAfwisselend);
    const int onder = plaatsRegels();
    fOpen->setVisible(knop);
    if (knop)
        fOpen->move(caption(0)->x(), onder + kHistorieKnopAfstand);
    setFixedHeight(kHDNKaartRegel * zichtbareRegels() + 26 + (knop ? kHistorieKnopHoogte : 0));
}

void TFramHDNhistoryItem::OpenDocument() { OpenHDNDocument(fOpeners, fPad); }

THDNHistoryDlg::THDNHistoryDlg(HDNVensterOpenersT anOpeners, QWidget *aParent)
    : HDNDagenVensterT(aParent), fOpeners(std::move(anOpeners))
{
    setObjectName(QStringLiteral("HDNHistoryDlg"));
}

void THDNHistoryDlg::Execute(const QString &aCaption, const QList<THistoryData> &someRijen,
                             HDNVensterOpenersT anOpeners, QWidget *aParent)
{
    THDNHistoryDlg venster(std::move(anOpeners), aParent);
    venster.setWindowTitle(aCaption);
    venster.vul(someRijen);
    if (const QScreen *scherm = QGuiApplication::primaryScreen())
        venster.move(scherm->availableGeometry().center() - venster.rect().center());
    GetFormRunner().run(venster);
}

void THDNHistoryDlg::vul(const QList<THistoryData> &someRijen)
{
    fRijen = someRijen;
    QStringList dagen;
    for (const THistoryData &rij : std::as_const(fRijen))
        dagen << rij.datumTekst;
    vulDagen(dagen, kHistorieDagVanaf);
    ListBox1Click();
}

void THDNHistoryDlg::ListBox1Click()
{
    leegKaarten();
    const QString dag = gekozenDag();
    if (!dag.isEmpty())
        for (qsizetype i = fRijen.size() - 1; i >= 0; --i) {
            const THistoryData &rij = fRijen.at(i);
            if (dag != HDNHistorieTeksten::kAlles && dag != rij.datumTekst.mid(kHistorieDagVanaf).left(50))
                continue;
            auto *kaart = new TFramHDNhistoryItem(fOpeners);
            kaart->setObjectName(QStringLiteral("HisFram") + QString::number(i));
            voegKaartToe(kaart);
            kaart->Fill(rij, i % 2 == 0);
        }
    toonKaarten();
}

QList<TFramHDNhistoryItem *> THDNHistoryDlg::kaartenVanDag() const
{
    QList<TFramHDNhistoryItem *> lijst;
    for (QWidget *w : kaarten())
        if (auto *kaart = qobject_cast<TFramHDNhistoryItem *>(w))
            lijst << kaart;
    return lijst;
}
