#include "pages/mortgage/maximum/MaximaalKolommen.h"

#include "model/ModelBerekeningItem.h"

const QString KolommenHandlerT::kSleutel = QStringLiteral("SOFTWARE\\dravelin\\Tarvo");
const QString KolommenHandlerT::kBewaarFout =
    QStringLiteral("De wijzigingen in de kolommen konden niet worden opgeslagen.");

const std::array<MaximaalKolomInfoT, kMaximaalKolommen> &MaximaalKolomInfo()
{
    static const std::array<MaximaalKolomInfoT, kMaximaalKolommen> kolommen = {{
        {"Pictogram", "MaxKolomIcon", "Het logo van de geldverstrekker."},
        {"Product", "MaxKolomNaam",
         "De geldverstrekker en het hypotheekproduct; met (*) als het product bijzondere kenmerken heeft."},
        {"WFD", "MaxKolomIcoon2", "Hoe de aanvraag loopt: via een funder of via het hoofdkantoor."},
        {"Max.#leenbedrag", "MaxKolomMaxLening",
         "Het maximale leenbedrag bij deze geldverstrekker: het laagste van het maximum op het inkomen en het "
         "maximum op de waarde van de woning."},
        {"Selectie-#criteria", "MaxKolomZachteCriteria",
         "Het deel van de selectiecriteria van de cliënt waaraan dit product voldoet, in procenten."},
        {"GHF", "MaxKolomValiCHF",
         "De uitkomst van de toets op de Gedragscode Hypothecaire Financieringen (GHF): het teken zegt of het "
         "gevraagde bedrag binnen de gedragscode past."},
        {"Norm#toets", "MaxKolomVali",
         "De uitkomst van de toets op de leennormen van de geldverstrekker: het teken zegt of het gevraagde bedrag "
         "mogelijk is."},
        {"Advies", "MaxKolomAdvies", "Klik op de knop voor de toelichting op de uitkomst van deze geldverstrekker."},
        {"Ann.#rente", "MaxKolomWerkRente",
         "De rente waarmee het maximum annuïtair is berekend, in procenten per jaar."},
        {"Verpl.ris.#dekking", "MaxKolomOVLrisico",
         "Het bedrag van de overlijdensrisicodekking die de geldverstrekker verplicht stelt."},
        {"% markt-#waarde", "MaxKolomAflosvrij", "De hypotheek als percentage van de marktwaarde van de woning."},
        {"GHF norm#inkomen", "MaxKolomMaxLeenCHF",
         "Het maximale leenbedrag op het inkomen volgens de Gedragscode Hypothecaire Financieringen (GHF)."},
        {"GHF norm#onderpand", "MaxKolomMaxLeenCHFonderpand",
         "Het maximale leenbedrag op de waarde van de woning (het onderpand) volgens de Gedragscode Hypothecaire "
         "Financieringen (GHF)."},
        {"Leenbedrag op#basis van norm", "MaxKolomMaxLeenInkomen",
         "Het maximale leenbedrag op het inkomen volgens de leennormen van de geldverstrekker."},
        {"Beschik. woonlast#per jaar", "MaxKolomWoonlast",
         "De woonlast die de cliënt volgens de leennorm kan dragen: een bedrag per jaar, niet per maand."},
        {"Toets#GHF", "MaxKolomToetsrenteCHF",
         "De toetsrente volgens de Gedragscode Hypothecaire Financieringen (GHF), in procenten per jaar."},
        {"Toets#rente", "MaxKolomToetsrente",
         "De rente waarmee de geldverstrekker de maandlast toetst, in procenten per jaar."},
        {"Rente#effect", "MaxKolomRenteplusmin",
         "Hoeveel de rente door de opslagen en kortingen van deze geldverstrekker verandert, in procentpunten."},
        {"Informatie", "MaxKolomInfo",
         "De uitkomst in woorden; bij \"zie Advies\" staat de toelichting achter de knop in de kolom Advies."},
        {"Extra#info", "MaxKolomExtraInfo", "Of er extra informatie over dit product is."},
        {"Nieuwe#rente", "MaxKolomNieuweRente", "De nieuwe rente van het product, in procenten per jaar."},
        {"ID", "MaxKolomID", "De code van het hypotheekproduct."},
    }};
    return kolommen;
}

QString MaximaalKolomKop(int aKolom, bool aNHG)
{
    if (aNHG && aKolom == mkExplain)
        return QStringLiteral("NHG");
    if (aNHG && aKolom == mkMaxObvExplain)
        return QStringLiteral("Leenbedrag op#basis van NHG");
    if (aKolom < 0 || aKolom >= kMaximaalKolommen)
        return QString();
    return QString::fromUtf8(MaximaalKolomInfo()[size_t(aKolom)].kop);
}

QString MaximaalKolomUitleg(int aKolom, bool aNHG)
{
    if (aNHG && aKolom == mkExplain)
        return QStringLiteral("De uitkomst van de toets op de normen van de Nationale Hypotheek Garantie (NHG): het "
                              "teken zegt of het gevraagde bedrag met NHG mogelijk is.");
    if (aNHG && aKolom == mkMaxObvExplain)
        return QStringLiteral("Het maximale leenbedrag op het inkomen volgens de normen van de Nationale Hypotheek "
                              "Garantie (NHG).");
    if (aKolom < 0 || aKolom >= kMaximaalKolommen)
        return QString();
    return QString::fromUtf8(MaximaalKolomInfo()[size_t(aKolom)].uitleg);
}

QString MaximaalKolomKopVoluit(const QString &aKop)
{
    return QString(aKop).replace(QStringLiteral("-#"), QString()).replace(u'#', u' ');
}

namespace {

bool altijdZichtbaar(int aKolom)
{
    switch (aKolom) {
    case mkExplain:
    case mkAdvies:
    case mkInformatie:
    case mkExtraInfo:
    case mkNieuweRente:
    case mkID:
        return true;
    default:
        return false;
    }
}

QString schakelaar(int aKolom)
{
    return QString::fromLatin1(MaximaalKolomInfo()[size_t(aKolom)].schakelaar);
}

} // namespace

KolommenHandlerT::KolommenHandlerT(RegistryRootT aRoot, QString aSleutel) : fRoot(aRoot), fSleutel(std::move(aSleutel))
{
    zetStandaard();
    laadInstellingen();
}

KolommenHandlerT &KolommenHandlerT::getInstance()
{
    static KolommenHandlerT handler;
    return handler;
}

void KolommenHandlerT::zetStandaard()
{
    fAan.fill(true);
    fAan[mkWoonlast] = false;
}

void KolommenHandlerT::laadInstellingen()
{
    bool ontbreekt = false;
    {
        // A key that does not exist yet holds no values: every switch takes
        // its default and the key is made by the write-back below.
        const RegistryT sleutel(fRoot, fSleutel, false);
        for (int k = 0; k < kMaximaalKolommen; ++k) {
            if (sleutel.isOpen() && sleutel.valueExists(schakelaar(k))) {
                const std::optional<bool> waarde = sleutel.readBool(schakelaar(k));
                if (!waarde) // present but unreadable: stop as the store did
                    return;
                fAan[size_t(k)] = *waarde;
            } else {
                fAan[size_t(k)] = k <= mkInformatie;
                ontbreekt = true;
            }
        }
    }
    if (ontbreekt)
        bewaarInstellingen();
    for (int k = 0; k < kMaximaalKolommen; ++k)
        if (altijdZichtbaar(k))
            fAan[size_t(k)] = true;
}

bool KolommenHandlerT::bewaarInstellingen()
{
    RegistryT sleutel(fRoot, fSleutel, true);
    if (!sleutel.isOpen())
        return false;
    bool gelukt = true;
    for (int k = 0; k < kMaximaalKolommen; ++k)
        gelukt = sleutel.writeBool(schakelaar(k), fAan[size_t(k)]) && gelukt;
    return gelukt;
}

bool KolommenHandlerT::isKolomAan(int aKolom) const
{
    return aKolom >= 0 && aKolom < kMaximaalKolommen && fAan[size_t(aKolom)];
}

void KolommenHandlerT::setKolomZichtbaar(int aKolom, bool aZichtbaar)
{
    if (aKolom >= 0 && aKolom < kMaximaalKolommen)
        fAan[size_t(aKolom)] = aZichtbaar;
}

bool KolommenHandlerT::isKolomZichtbaar(int aKolom, const HypotheekBerekeningItemDataT &aBerekening,
                                        bool anOmzetting, bool aNonConforming) const
{
    if (altijdZichtbaar(aKolom))
        return true;
    if (aKolom == mkMarktwaarde) {
        const int soort = aBerekening.SoortScenario.getValue();
        return soort == ssAankoopNieuwbouw || soort == ssAankoopBestaandeBouw;
    }
    if (aKolom == mkSelectie)
        return isKolomAan(aKolom) && !anOmzetting && isSelectieCriteriaMogelijk(aBerekening, aNonConforming);
    return isKolomAan(aKolom);
}

bool KolommenHandlerT::isSelectieCriteriaMogelijk(const HypotheekBerekeningItemDataT &aBerekening,
                                                  bool aNonConforming)
{
    return !aNonConforming && aBerekening.ExtraSelectieCriteriaToepassen.getValue();
}
