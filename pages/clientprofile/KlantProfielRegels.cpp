#include "pages/clientprofile/KlantProfielRegels.h"

#include "model/ModelKlantProfiel.h"
#include "pages/clientprofile/KlantProfielVragen.h"
#include "pages/support/ProfielVraagTeksten.h"

namespace {

struct ThemaPaginasT
{
    int van, tot;
    const char *thema;
};

constexpr ThemaPaginasT kThemas[] = {
    {1, 1, "Algemeen"},
    {3, 4, "Doelstellingen"},
    {5, 6, "Inkomensvoorzieningen"},
    {7, 8, "Risicobereidheid"},
    {9, 9, "Hypotheken1"},
    {10, 13, "Hypotheken2"},
    {14, 17, "Vermogensopbouw"},
    {18, 20, "Arbeidsongeschiktheid"},
    {21, 23, "Pensioen"},
    {24, 25, "Nabestaanden"},
    {31, 32, "Werkloosheid"},
    {26, 26, "Dynamisch1"},
    {27, 27, "Dynamisch2"},
    {28, 28, "Dynamisch3"},
};

const QString kTussen = QStringLiteral("\r\n\r\n");

} // namespace

void LeesProfielVlaggen(const KlantProfielDataT &anOud, const KlantProfielNewDataT &aProfiel,
                        KlantProfielVlaggenT &aVlaggen)
{
    aVlaggen.oudVrij = anOud.KlantprofielVrij.getValue();
    aVlaggen.oudStandaard = anOud.KlantProfielOnNew.getValue();
    aVlaggen.vrij = aProfiel.KlantprofielVrij.getValue();
    aVlaggen.overslaan = aProfiel.KlantProfielKeuze.getValue();
    aVlaggen.themas.clear();
    for (const ThemaPaginasT &t : kThemas) {
        const QString naam = QLatin1String(t.thema);
        const auto *veld = dynamic_cast<const DataBooleanFieldT *>(aProfiel.getFieldForPath(naam));
        if (veld && veld->getValue())
            aVlaggen.themas.insert(naam);
    }
}

QString KlantProfielThema(int aPagina)
{
    for (const ThemaPaginasT &t : kThemas)
        if (aPagina >= t.van && aPagina <= t.tot)
            return QLatin1String(t.thema);
    return {};
}

bool KlantProfielOvergeslagen(int aPagina, const KlantProfielVlaggenT &v)
{
    if (aPagina == kKeuzePagina)
        return false;
    if (v.adviesWizard && v.beperkt)
        return true;
    if (!v.oudVrij && !v.oudStandaard)
        return true;
    if (v.adviesWizard && !v.klantprofielActief)
        return true;
    if (v.overslaan)
        return true;
    if (v.oudVrij) {
        if (aPagina == 0)
            return v.vrij;
        return aPagina != 29 && aPagina != 30;
    }
    if (aPagina == 0)
        return false;
    const QString thema = KlantProfielThema(aPagina);
    return thema.isEmpty() || !v.themas.contains(thema);
}

void PasExclusiefToe(QList<KlantProfielVinkjeT> &someVinkjes, int anExclusief, bool aVrijgeven)
{
    if (anExclusief < 0 || anExclusief >= someVinkjes.size())
        return;
    bool ander = false;
    for (int i = 0; i < someVinkjes.size(); ++i)
        ander = ander || (i != anExclusief && someVinkjes[i].aan);
    if (someVinkjes[anExclusief].aan) {
        for (int i = 0; i < someVinkjes.size(); ++i)
            if (i != anExclusief)
                someVinkjes[i] = {false, false};
    } else if (ander) {
        someVinkjes[anExclusief] = {false, false};
    } else if (aVrijgeven) {
        for (KlantProfielVinkjeT &vinkje : someVinkjes)
            vinkje.actief = true;
    }
}

KlantProfielVormUitkomstT KlantProfielVormRegel(std::array<bool, 8> someAan, int aGewijzigd)
{
    KlantProfielVormUitkomstT uitkomst;
    int aantal = 0;
    for (bool aan : someAan)
        aantal += aan ? 1 : 0;
    if (aantal > 3) {
        for (int i = 0; i < int(someAan.size()); ++i)
            if (someAan[size_t(i)] && i != aGewijzigd) {
                uitkomst.uitvinken = i;
                someAan[size_t(i)] = false;
                break;
            }
    }
    // The unchecked box changes the page again: the pictures follow the rest.
    for (int i = 0; i < int(someAan.size()); ++i)
        if (someAan[size_t(i)] && uitkomst.plaatjes.size() < 3)
            uitkomst.plaatjes << i;
    return uitkomst;
}

QList<KlantProfielPaarT> Tegenstrijdigheden7(std::optional<int> aQ4, std::optional<int> aQ15,
                                             std::optional<int> aQ16, std::optional<int> aQ17)
{
    const bool zeker = aQ15 == 0;
    const bool inkomsten = aQ4 == 1;
    const bool bijstellen = aQ16 == 3 || aQ16 == 4;
    const bool rendement = aQ17 == 8;
    QList<KlantProfielPaarT> paren;
    if (zeker && bijstellen)
        paren.append({QStringLiteral("15"), QStringLiteral("16")});
    if (inkomsten && bijstellen)
        paren.append({QStringLiteral("4"), QStringLiteral("16")});
    if (zeker && rendement)
        paren.append({QStringLiteral("15"), QStringLiteral("17")});
    if (inkomsten && rendement)
        paren.append({QStringLiteral("4"), QStringLiteral("17")});
    return paren;
}

QList<KlantProfielPaarT> Tegenstrijdigheden8(std::optional<int> aQ17, std::optional<int> aQ18)
{
    if ((aQ17 == 8 && aQ18 == 12) || (aQ17 == 11 && aQ18 == 13))
        return {{QStringLiteral("17"), QStringLiteral("18")}};
    return {};
}

QList<KlantProfielPaarT> Tegenstrijdigheden16(std::optional<int> aQ36, std::optional<int> aQ39, bool aQ39Actief)
{
    if (aQ39Actief && aQ36 == 19 && aQ39 && *aQ39 >= 30 && *aQ39 <= 33)
        return {{QStringLiteral("36"), QStringLiteral("39")}};
    return {};
}

QString KlantProfielTegenstrijdigTekst(const QList<KlantProfielPaarT> &somePairs)
{
    return ProfielVraagTeksten::TegenstrijdigVraag(somePairs, kTussen, kTussen);
}

KlantProfielNummeringT KlantProfielNummering(const KlantProfielVlaggenT &aVlaggen)
{
    KlantProfielNummeringT nummering;
    int getoond = 0;
    for (int pagina : kKlantProfielVolgorde) {
        if (KlantProfielOvergeslagen(pagina, aVlaggen))
            continue;
        for (const KlantProfielVraagT &vraag : KlantProfielPagina(pagina).vragen)
            if (!vraag.nummer.isEmpty() && !nummering.contains(vraag.nummer))
                nummering.insert(vraag.nummer, ++getoond);
    }
    return nummering;
}

QString KlantProfielGetoondNummer(const KlantProfielNummeringT &aNummering, const QString &aVraag)
{
    const QString vraag = aVraag.trimmed();
    if (aNummering.isEmpty())
        return vraag;
    // A question of a theme left out: its number would be another
    // question's in this walk.
    const auto getoond = aNummering.constFind(vraag);
    return getoond == aNummering.cend() ? vraag + QStringLiteral(" (eerder beantwoord)") : QString::number(*getoond);
}

QList<KlantProfielPaarT> KlantProfielGetoondePairs(const KlantProfielNummeringT &aNummering,
                                                   const QList<KlantProfielPaarT> &somePairs)
{
    QList<KlantProfielPaarT> getoond;
    for (const auto &[eerste, tweede] : somePairs)
        getoond.append({KlantProfielGetoondNummer(aNummering, eerste), KlantProfielGetoondNummer(aNummering, tweede)});
    return getoond;
}
