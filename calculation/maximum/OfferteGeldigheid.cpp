// Whether the passing date lies within the validity of the lender's offer.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"

namespace {

constexpr int kRegelAcceptatieDagen = 28;
constexpr int kRegelGeldigheid = 76;
constexpr int kRegelVerlenging = 87;
constexpr int kRegelVerlengingNieuwbouw = 135;

constexpr std::uint8_t kStatusTeVer = 19;
constexpr int kKorteOfferte = 2; // months
constexpr int kLangeOfferte = 4;

// The lenders whose offer runs two months unless four are chosen, with the
// name of their product.
struct KeuzeOfferteT
{
    int id;
    const char *product;
};
constexpr KeuzeOfferteT kKeuzeOffertes[] = {
    {211, "Leefmeer"},
    {249, "WoonFlexx Transparant Hypotheek"},
    {250, "WoonMatch Transparant Hypotheek"},
    {267, "MoneYou Easy Hypotheek"},
};

const char *keuzeProduct(int anId)
{
    for (const KeuzeOfferteT &k : kKeuzeOffertes)
        if (k.id == anId)
            return k.product;
    return nullptr;
}

const QStringList kOpnameregeling177 = {
    QStringLiteral("<b>Opnameregeling (MNF Bank)</b><p>"),
    QStringLiteral("Hiermee is een geldigheid mogelijk van max. 15 maanden<br/>"),
    QStringLiteral("Deze regeling is uitsluitend van toepassing indien de transportdatum minimaal 6 maanden na "
                   "offertedatum ligt. "),
    QStringLiteral("De rente staat 3 plus 12 maanden voor passeren van de akte vast. "),
    QStringLiteral("Binnen drie maanden na de offertedatum wordt de onderhandse geldleningovereenkomst "),
    QStringLiteral("getekend en gaan de leningsvoorwaarden in. Het leningsbedrag blijft tot uiterlijk 12 maanden na "),
    QStringLiteral("opnamedatum in een aan MNF Bank verpand depot (op voorwaarde van medisch akkoord).<br/>"),
    QStringLiteral("De vergoeding over het depot bedraagt hypotheekrente minus 1%.<br/>"),
};

} // namespace

std::uint8_t BlackboxMaximaalT::ToetsOfferteGeldigheid(QString &aStatusTekst, BlackboxMaatschappijT &aMaatschappij)
{
    RegelTabellenT *regels = regelsVan(aMaatschappij);
    if (!regels)
        return 0;
    const int geldigheid = regels->regelInteger(kRegelGeldigheid);
    if (!regels->heeftRegel(kRegelGeldigheid) || geldigheid < 1)
        return 0;
    if (Now() - 1 >= Ingangsdatum)
        return 0;

    const int id = aMaatschappij.GUID;
    const TDateTime vandaag = Today();
    const int verlengRegel = SoortTransactie == 1 ? kRegelVerlengingNieuwbouw : kRegelVerlenging;
    const int verlenging = regels->regelInteger(verlengRegel);
    TDateTime zonderVerlenging = AddMonths(geldigheid, vandaag);
    const TDateTime metVerlenging = AddMonths(verlenging, zonderVerlenging);

    const bool vierGekozen = (id == 211 && OpslagTransparantOfferteLengte != 0) ||
                             (id == 267 && ProductKenmerk34) || (id == 249 && OpslagWoonFlexxOfferteLengte != 0) ||
                             (id == 250 && OpslagWoonMatchOfferteLengte != 0);
    const char *product = keuzeProduct(id);
    if (product && !vierGekozen)
        zonderVerlenging = AddMonths(kKorteOfferte, vandaag);
    if (Ingangsdatum <= zonderVerlenging)
        return 0;

    Uitleg.clear();
    aStatusTekst = QStringLiteral("Offerteverlenging nodig");
    std::uint8_t status = 0;
    if (Ingangsdatum > metVerlenging) {
        aStatusTekst = QStringLiteral("Passeerdatum te ver");
        Uitleg << QStringLiteral("<b>De passeerdatum ligt te ver in de toekomst voor deze geldverstrekker. Deze "
                                 "offerte zal niet worden geaccepteerd.</b><p>");
        status = kStatusTeVer;
    } else {
        Uitleg << QStringLiteral("<b>Deze offerte moet verlengd worden om de passeerdatum te halen.</b><p>");
    }

    if (product && Ingangsdatum > AddMonths(kKorteOfferte, vandaag) &&
        Ingangsdatum <= AddMonths(kLangeOfferte, vandaag)) {
        const QString naam = QString::fromUtf8(product);
        if (vierGekozen) {
            Uitleg << QStringLiteral("De passeerdatum ligt tussen de 2 en 4 maanden in de toekomst.<br/> Er is gekozen "
                                     "om de offerte een geldigheid te geven van 4 maanden waardoor <br/><b> een "
                                     "rente-opslag geldt van 0,1%.</b><p>")
                   << QStringLiteral("De geldigheid verkorten tot 2 maanden kan via de productkenmerken van ") + naam +
                          QStringLiteral(" maar deze hypotheek is dan niet op de gewenste passeerdatum mogelijk.<p>");
            aStatusTekst = QStringLiteral("4 maanden gekozen");
            return status;
        }
        Uitleg << QStringLiteral("De passeerdatum ligt tussen de 2 en 4 maanden in de toekomst.<br/> ") + naam +
                      QStringLiteral(" biedt de mogelijkheid om de offerte tot 4 maanden geldig te maken <br/><b> "
                                     "voor een rente-opslag van 0,1%.</b><p>")
               << QStringLiteral("Geef dit aan bij de productkenmerken van ") + naam + QStringLiteral(".<p>");
        aStatusTekst = QStringLiteral("Kies 4 maanden !");
        return kStatusTeVer;
    }

    const ProgramFormatT formaat;
    Uitleg << QStringLiteral("Deze geldverstrekker kent een offerte acceptatie duur van ") +
                  QString::number(regels->regelInteger(kRegelAcceptatieDagen)) + QStringLiteral(" dagen.");
    Uitleg << QStringLiteral("Een geaccepteerde offerte heeft een geldigheid van ") + QString::number(geldigheid) +
                  QStringLiteral(" maanden.<br/>");
    Uitleg << QStringLiteral("Maximale passeerdatum zonder verlenging: ") + formaat.datum(zonderVerlenging) +
                  QStringLiteral("<p>");
    if (verlenging < 1) {
        Uitleg << (regels->heeftRegel(verlengRegel)
                       ? QStringLiteral("Deze geldverstrekker heeft GEEN mogelijkheid tot verlenging.<p>")
                       : QStringLiteral("Het is niet bekend of deze geldverstrekker mogelijkheid tot verlenging "
                                        "heeft.<p>"));
    } else {
        Uitleg << (id == 293 ? QStringLiteral("Als deze periode verstreken is, is er nog een verlenging mogelijk van "
                                              "1, 2, 3 of ") +
                                   QString::number(verlenging) + QStringLiteral(" maanden.")
                             : QStringLiteral("Als deze periode verstreken is, is er nog een verlenging mogelijk "
                                              "van  ") +
                                   QString::number(verlenging) + QStringLiteral(" maanden."));
        Uitleg << QStringLiteral("Let op, verlengen van een offerte brengt vaak extra kosten met zich mee en/of een "
                                 "afname verplichting.<br/>");
        Uitleg << QStringLiteral("Maximale passeerdatum met verlenging: ") + formaat.datum(metVerlenging) +
                      QStringLiteral("<p>");
        if (id == 177)
            Uitleg << kOpnameregeling177;
    }
    return status;
}
