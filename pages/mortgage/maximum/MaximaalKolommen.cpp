#include "pages/mortgage/maximum/MaximaalKolommen.h"

#include "model/ModelBerekeningItem.h"

const QString KolommenHandlerT::kSleutel = QStringLiteral("SOFTWARE\\dravelin\\Tarvo");
const QString KolommenHandlerT::kBewaarFout =
    QStringLiteral("De wijzigingen in de kolommen konden niet worden opgeslagen.");

const std::array<MaximaalKolomInfoT, kMaximaalKolommen> &MaximaalKolomInfo()
{
    static const std::array<MaximaalKolomInfoT, kMaximaalKolommen> kolommen = {{
        {"Pictogram", "MaxKolomIcon"},
        {"Product", "MaxKolomNaam"},
        {"WFD", "MaxKolomIcoon2"},
        {"Max.#leenbedrag", "MaxKolomMaxLening"},
        {"Selectie-#criteria", "MaxKolomZachteCriteria"},
        {"GHF", "MaxKolomValiCHF"},
        {"Norm#toets", "MaxKolomVali"},
        {"Advies", "MaxKolomAdvies"},
        {"Ann.#rente", "MaxKolomWerkRente"},
        {"Verpl.ris.#dekking", "MaxKolomOVLrisico"},
        {"% markt-#waarde", "MaxKolomAflosvrij"},
        {"GHF norm#inkomen", "MaxKolomMaxLeenCHF"},
        {"GHF norm#onderpand", "MaxKolomMaxLeenCHFonderpand"},
        {"Leenbedrag op#basis van norm", "MaxKolomMaxLeenInkomen"},
        {"Beschik. woonlast#per jaar", "MaxKolomWoonlast"},
        {"Toets#GHF", "MaxKolomToetsrenteCHF"},
        {"Toets#rente", "MaxKolomToetsrente"},
        {"Rente#effect", "MaxKolomRenteplusmin"},
        {"Informatie", "MaxKolomInfo"},
        {"Extra#info", "MaxKolomExtraInfo"},
        {"Nieuwe#rente", "MaxKolomNieuweRente"},
        {"ID", "MaxKolomID"},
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
