#include "pages/mortgage/maximum/MaximaalAdviesPaginas.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/platform/PrivateTempFiles.h"
#include "pages/support/MaximaalAdviesViewer.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>

#include <array>
#include <utility>

const QString MaximaalAdviesPaginasT::kKop =
    QStringLiteral("<HTML><BODY  bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">");
const QString MaximaalAdviesPaginasT::kStaart = QStringLiteral("</BODY></HTML>");
const QString MaximaalAdviesPaginasT::kTitelValidatie = QStringLiteral("Informatie over het arrangement: ");
const QString MaximaalAdviesPaginasT::kTitelArrangement = QStringLiteral("Informatie bij het arrangement: ");
const QString MaximaalAdviesPaginasT::kTitelExtra = QStringLiteral("Risico opslagen bovenop het basis-rentetarief");
const QString MaximaalAdviesPaginasT::kFoutValidatie =
    QStringLiteral("Er kan geen tijdelijk bestand worden aangemaakt.\r\nMogelijk geen schrijfrechten in de directory ");
const QString MaximaalAdviesPaginasT::kFoutArrangement =
    QStringLiteral("Er kan (kunnen) geen tijdelijk bestand(en) worden aangemaakt.");
const QString MaximaalAdviesPaginasT::kFoutExtra = QStringLiteral("Er kan geen tijdelijk bestand worden aangemaakt.");

namespace {

// The common name of an opening's page files.
const QString kAdviesBestandsnaam = QStringLiteral("advies.html");

bool schrijfAdviesBestand(const QString &aPad, const QString &aKop, const QStringList &aRegels,
                          const QString &aRegelEinde)
{
    QFile bestand(aPad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    QTextStream uit(&bestand);
    uit << aKop << '\n';
    for (const QString &regel : aRegels)
        uit << regel << aRegelEinde << '\n';
    uit << MaximaalAdviesPaginasT::kStaart << '\n';
    uit.flush();
    return uit.status() == QTextStream::Ok && bestand.error() == QFileDevice::NoError;
}

// The folder of an opening: gone when the opening ends, whatever happened.
QString adviesMap(const PrivateTempFolderT &aMap)
{
    return QDir::toNativeSeparators(aMap.path() + QLatin1Char('/'));
}

void toonAdviesVenster(TfrmMaximaalAdvies &aVenster, const MaximaalInfoContextT &aContext, const QString &aTitel)
{
    aVenster.SpeedButton(4)->setVisible(!aContext.omzetten);
    aVenster.setWindowTitle(aTitel);
}

void meldFout(const MaximaalInfoContextT &aContext, const QString &aTekst)
{
    if (aContext.meld)
        aContext.meld(aTekst);
}

// Writes and shows the pages of one opening; false when they could not be
// written (nothing is shown then).
bool toonAdviesPaginas(const MaximaalCalculationResultT &aResultaat, const MaximaalInfoContextT &aContext,
                       const QString &aTitel, const QString &aNormKnop, const QStringList &aValRegels)
{
    const PrivateTempFolderT map(QStringLiteral("advies"));
    if (!map.isValid())
        return false;
    TfrmMaximaalAdvies venster;
    toonAdviesVenster(venster, aContext, aTitel);
    venster.SpeedButton(2)->setText(aNormKnop);
    const QString pad = adviesMap(map);
    if (!MaximaalAdviesPaginasT::SchrijfAdviesPaginas(kAdviesBestandsnaam, pad, aResultaat, aContext.nonConforming,
                                                      aValRegels))
        return false;
    venster.Bestandsnaam = kAdviesBestandsnaam;
    venster.SetMap(pad);
    venster.execute();
    return true;
}

} // namespace

bool MaximaalAdviesPaginasT::SchrijfAdviesPaginas(const QString &aBestandsnaam, const QString &aMap,
                                                  const MaximaalCalculationResultT &aResultaat, bool aNonConforming,
                                                  const QStringList &aValRegels)
{
    struct PaginaT
    {
        QString prefix;
        const QStringList &regels;
        bool schrijven;
    };
    const std::array<PaginaT, 6> paginas{{
        {TfrmMaximaalAdvies::PrefixNorm(), aResultaat.NormRegels(), aResultaat.NormRegels().size() > 1},
        {TfrmMaximaalAdvies::PrefixChf(), aResultaat.ChfRegels(), !aResultaat.ChfRegels().isEmpty()},
        {TfrmMaximaalAdvies::PrefixNr(), aResultaat.NrRegels(), !aResultaat.NrRegels().isEmpty()},
        {TfrmMaximaalAdvies::PrefixToets(), aResultaat.ToetsRegels(), !aResultaat.ToetsRegels().isEmpty()},
        {TfrmMaximaalAdvies::PrefixSel(), aResultaat.SelRegels(), !aResultaat.SelRegels().isEmpty() && !aNonConforming},
        {TfrmMaximaalAdvies::PrefixVal(), aValRegels, !aValRegels.isEmpty()},
    }};
    for (const PaginaT &pagina : paginas)
        if (pagina.schrijven && !schrijfAdviesBestand(aMap + pagina.prefix + aBestandsnaam, kKop, pagina.regels, {}))
            return false;
    return true;
}

bool MaximaalAdviesPaginasT::SchrijfAdviesPaginas(const QString &aBestandsnaam, const QString &aMap,
                                                  const MaximaalCalculationResultT &aResultaat, bool aNonConforming)
{
    return SchrijfAdviesPaginas(aBestandsnaam, aMap, aResultaat, aNonConforming, aResultaat.ValRegels());
}

QStringList MaximaalAdviesPaginasT::ValidatieRegels(const QString &aTekst)
{
    return {QStringLiteral("<hr>"),
            QStringLiteral("De hypotheek zal (mogelijk) niet door de geldverstrekker worden geaccepteerd vanwege deze "
                           "acceptatieregel."),
            QStringLiteral("<p><b>"),
            aTekst.toHtmlEscaped(),
            QStringLiteral("</b><p>"),
            QStringLiteral("Verander de ingevoerde gegevens zodat aan deze acceptatieregel wordt voldaan of kies een "
                           "andere geldverstrekker.<p>"),
            QStringLiteral("Het is ook mogelijk dat deze hypotheek niet elektronisch is aan te vragen maar dat deze "
                           "handmatig moet worden aangevraagd.<br>Neem hiervoor contact op bij de contactpersonen van "
                           "uw geldverstrekkers.")};
}

void MaximaalAdviesPaginasT::ToonValidatieInfo(const MaximaalCalculationResultT &aResultaat,
                                               const MaximaalValidatieUitslagT &aUitslag,
                                               const MaximaalInfoContextT &aContext)
{
    const QStringList valRegels = aUitslag.ernst > 0 || !aUitslag.tekst.isEmpty() ? ValidatieRegels(aUitslag.tekst)
                                                                                   : aResultaat.ValRegels();
    if (!toonAdviesPaginas(aResultaat, aContext, kTitelValidatie + aResultaat.ProductNaam(),
                           QStringLiteral("Maximaalberekening"), valRegels))
        meldFout(aContext, kFoutValidatie + QDir::toNativeSeparators(PrivateTempFiles::rootFolder()));
}

void MaximaalAdviesPaginasT::ToonArrangementInfo(const MaximaalCalculationResultT &aResultaat,
                                                 const MaximaalInfoContextT &aContext)
{
    if (!toonAdviesPaginas(aResultaat, aContext, kTitelArrangement + aResultaat.ProductNaam(),
                           aContext.nhg ? QStringLiteral("NHG-norm") : QStringLiteral("Maatschappijnorm"),
                           aResultaat.ValRegels()))
        meldFout(aContext, kFoutArrangement);
}

void MaximaalAdviesPaginasT::ToonExtraInfo(const MaximaalCalculationResultT &aResultaat,
                                           const MaximaalInfoContextT &aContext)
{
    const QStringList regels = aResultaat.ExtraInfoRegels();
    if (regels.isEmpty())
        return;
    const PrivateTempFolderT map(QStringLiteral("advies"));
    const QString pad = adviesMap(map) + kAdviesBestandsnaam;
    if (!map.isValid() || !schrijfAdviesBestand(pad, QStringLiteral("<HTML><BODY>"), regels, QStringLiteral("<br>"))) {
        meldFout(aContext, kFoutExtra);
        return;
    }
    TfrmMaximaalAdvies venster;
    toonAdviesVenster(venster, aContext, kTitelExtra);
    venster.SetKnoppenZichtbaar(false);
    // No button page exists under this name, so showing keeps the page below.
    venster.SetMap(adviesMap(map));
    venster.Bestandsnaam = kAdviesBestandsnaam;
    venster.WebBrowser1()->setSource(QUrl::fromLocalFile(pad));
    venster.execute();
}
