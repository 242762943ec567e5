#include "calculation/engine/HypInstellingen.h"

#include "calculation/engine/IniBestand.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <memory>

namespace {

const QString kSectie = QStringLiteral("HypInstellingen");
const QString kInstallatieBestand = QStringLiteral("HypInstellingen.ini");
const QString kGebruikersBestand = QStringLiteral("HypInstellingenX.ini");
const QString kIngebouwdBestand = QStringLiteral(":/tarvo/etc/ini/HypInstellingen.ini");
const QString kLogBron = QStringLiteral("HypInstellingen");

// The figures by key. "verplicht": the installation file must supply it.
// "productWaarde": taken from the product database, never from the files.
struct GetalVeld
{
    const char *sleutel;
    double HypInstellingenT::*veld;
    bool verplicht;
    int productWaarde;
};

const GetalVeld kGetallen[] = {
    {"Afsluitprovisie", &HypInstellingenT::Afsluitprovisie, true, 0},
    {"BorgtochtprovisieNHG", &HypInstellingenT::BorgtochtprovisieNHG, false,
     HypInstellingenT::kWaardeBorgtochtprovisieNHG},
    {"BTW", &HypInstellingenT::BTW, false, HypInstellingenT::kWaardeBTW},
    {"Overdrachtsbelasting", &HypInstellingenT::Overdrachtsbelasting, false,
     HypInstellingenT::kWaardeOverdrachtsbelasting},
    {"executiewaardePercentage", &HypInstellingenT::executiewaardePercentage, false, 0},
    {"InflatieCorrectie", &HypInstellingenT::InflatieCorrectie, false, 0},
    {"WOZPercentage", &HypInstellingenT::WOZPercentage, false, 0},
    {"TaxatiekostenMin", &HypInstellingenT::TaxatiekostenMin, true, 0},
    {"TaxatieVastBedrag", &HypInstellingenT::TaxatieVastBedrag, false, 0},
    {"NotariskostenInschrijvingRegister", &HypInstellingenT::NotariskostenInschrijvingRegister, true, 0},
    {"NotariskostenTransportKadastraalRecht", &HypInstellingenT::NotariskostenTransportKadastraalRecht, true, 0},
    {"NotariskostenTransportKadastraalRechtGedeeldPerceel",
     &HypInstellingenT::NotariskostenTransportKadastraalRechtGedeeldPerceel, true, 0},
    {"NotariskostenKadastraleKosten", &HypInstellingenT::NotariskostenKadastraleKosten, true, 0},
    {"LijfRekenRente", &HypInstellingenT::LijfRekenRente, false, 0},
};

struct KeuzeVeld
{
    const char *sleutel;
    int HypInstellingenT::*veld;
};

const KeuzeVeld kKeuzes[] = {
    {"GebruikPercentage", &HypInstellingenT::GebruikPercentage},
    {"GebruikVastBedrag", &HypInstellingenT::GebruikVastBedrag},
};

// The three tier lists are required, each with at least one limit.
struct StaffelVeld
{
    const char *sleutel;
    TSteps HypInstellingenT::*veld;
};

const StaffelVeld kStaffels[] = {
    {"Courtage", &HypInstellingenT::Courtage},
    {"Taxatiekosten", &HypInstellingenT::Taxatiekosten},
    {"NotariskostenHypotheekKadastraalRecht", &HypInstellingenT::NotariskostenHypotheekKadastraalRecht},
};

struct HypInstellingenStaatT
{
    QMutex mutex;
    std::unique_ptr<HypInstellingenT> instance;
    std::optional<std::pair<QString, QString>> mappen;
    HypInstellingenT::ProductWaardeLookup lookup;
};

HypInstellingenStaatT &hypInstellingenStaat()
{
    static HypInstellingenStaatT s;
    return s;
}

double productWaarde(int anId, double aDefault)
{
    HypInstellingenT::ProductWaardeLookup lookup;
    {
        HypInstellingenStaatT &s = hypInstellingenStaat();
        QMutexLocker lock(&s.mutex);
        lookup = s.lookup;
    }
    return lookup ? lookup(anId, aDefault) : aDefault;
}

} // namespace

// ---------------------------------------------------------------------------

std::optional<TSteps> TSteps::uitTekst(const QString &aTekst)
{
    QStringList delen = aTekst.split(QLatin1Char(';'));
    if (delen.size() > 1 && delen.last().trimmed().isEmpty())
        delen.removeLast(); // a closing ";" is tolerated
    if (delen.size() % 2 == 0)
        return std::nullopt; // must end on a value
    TSteps result;
    for (qsizetype i = 0; i < delen.size(); ++i) {
        const auto getal = leesIniGetal(delen.at(i));
        if (!getal)
            return std::nullopt;
        (i % 2 == 0 ? result.fWaarden : result.fGrenzen).push_back(*getal);
    }
    return result;
}

QString TSteps::getTekst() const
{
    QStringList delen;
    for (std::size_t i = 0; i < fWaarden.size(); ++i) {
        delen << schrijfIniGetal(fWaarden[i]);
        if (i < fGrenzen.size())
            delen << schrijfIniGetal(fGrenzen[i]);
    }
    return delen.join(QLatin1Char(';'));
}

double TSteps::GetValue(int anIndex) const
{
    if (anIndex < 0 || anIndex >= static_cast<int>(fWaarden.size()))
        return 0.0;
    return fWaarden[static_cast<std::size_t>(anIndex)];
}

double TSteps::GetLimit(int anIndex) const
{
    if (anIndex < 0 || anIndex >= static_cast<int>(fGrenzen.size()))
        return 0.0;
    return fGrenzen[static_cast<std::size_t>(anIndex)];
}

void TSteps::SetValue(int anIndex, double aWaarde)
{
    if (anIndex < 0)
        return;
    const auto i = static_cast<std::size_t>(anIndex);
    if (i >= fWaarden.size()) {
        fWaarden.resize(i + 1, 0.0);
        fGrenzen.resize(i, 0.0);
    }
    fWaarden[i] = aWaarde;
}

void TSteps::SetLimit(int anIndex, double aGrens)
{
    if (anIndex < 0)
        return;
    const auto i = static_cast<std::size_t>(anIndex);
    if (i >= fGrenzen.size()) {
        fGrenzen.resize(i + 1, 0.0);
        fWaarden.resize(i + 2, 0.0);
    }
    fGrenzen[i] = aGrens;
}

double TSteps::GetStepValue(double x) const
{
    if (fWaarden.empty())
        return 0.0;
    std::size_t schaal = 0;
    for (std::size_t j = 0; j < fGrenzen.size(); ++j)
        if (x > fGrenzen[j])
            schaal = j + 1;
    return fWaarden[std::min(schaal, fWaarden.size() - 1)];
}

double TSteps::GetTotal(double x) const
{
    if (fWaarden.empty())
        return 0.0;
    const std::size_t n = fGrenzen.size();
    if (n == 0)
        return fWaarden[0] * x;
    double totaal = fWaarden[0] * std::min(x, fGrenzen[0]);
    for (std::size_t i = 1; i < n; ++i)
        totaal += fWaarden[i] * std::max(std::min(x, fGrenzen[i]) - fGrenzen[i - 1], 0.0);
    totaal += fWaarden[n] * std::max(x - fGrenzen[n - 1], 0.0);
    return totaal;
}

// ---------------------------------------------------------------------------

EHypInstellingenNietCompleet::EHypInstellingenNietCompleet()
    : ETarvoError(QStringLiteral("HypInstellingen.ini is niet compleet"))
{
}

void HypInstellingenT::setProductWaardeLookup(ProductWaardeLookup aLookup)
{
    HypInstellingenStaatT &s = hypInstellingenStaat();
    QMutexLocker lock(&s.mutex);
    s.lookup = std::move(aLookup);
}

HypInstellingenT::HypInstellingenT(const QString &anInstallatieMap, const QString &aGebruikersMap)
    : fInstallatieMap(anInstallatieMap), fGebruikersMap(aGebruikersMap)
{
    laad();
}

HypInstellingenT &HypInstellingenT::getInstance()
{
    HypInstellingenStaatT &s = hypInstellingenStaat();
    QMutexLocker lock(&s.mutex);
    if (!s.instance) {
        const auto mappen = s.mappen ? *s.mappen
                                     : std::pair{EnvironmentInstellingenObjectT::getInstance().getIniFolder(),
                                                 PlatformPathsT::userConfigFolder()};
        lock.unlock(); // loading asks the product lookup, which takes the lock
        auto instance = std::make_unique<HypInstellingenT>(mappen.first, mappen.second);
        lock.relock();
        if (!s.instance)
            s.instance = std::move(instance);
    }
    return *s.instance;
}

void HypInstellingenT::setMappen(const QString &anInstallatieMap, const QString &aGebruikersMap)
{
    HypInstellingenStaatT &s = hypInstellingenStaat();
    QMutexLocker lock(&s.mutex);
    s.mappen = std::pair{anInstallatieMap, aGebruikersMap};
    s.instance.reset();
}

void HypInstellingenT::vergeet()
{
    HypInstellingenStaatT &s = hypInstellingenStaat();
    QMutexLocker lock(&s.mutex);
    s.mappen.reset();
    s.instance.reset();
}

void HypInstellingenT::zetStandaard()
{
    Afsluitprovisie = -1;
    BorgtochtprovisieNHG = kBorgtochtprovisieNHG2026;
    BTW = kBTW2026;
    Overdrachtsbelasting = 0.06;
    executiewaardePercentage = 0.9;
    InflatieCorrectie = 0.03;
    WOZPercentage = 1.0;
    Courtage = {};
    Taxatiekosten = {};
    TaxatiekostenMin = -1;
    GebruikPercentage = 1;
    GebruikVastBedrag = 0;
    TaxatieVastBedrag = 0;
    NotariskostenInschrijvingRegister = -1;
    NotariskostenHypotheekKadastraalRecht = {};
    NotariskostenTransportKadastraalRecht = -1;
    NotariskostenTransportKadastraalRechtGedeeldPerceel = -1;
    NotariskostenKadastraleKosten = -1;
    LijfRekenRente = 0.01;
}

QString HypInstellingenT::getGebruikersBestand() const
{
    if (fGebruikersMap.isEmpty())
        return {};
    const QString gevonden = zoekBestand(fGebruikersMap, kGebruikersBestand);
    return gevonden.isEmpty() ? QDir(fGebruikersMap).filePath(kGebruikersBestand) : gevonden;
}

void HypInstellingenT::laad()
{
    // Into a copy first, so a refused file leaves the figures as they were.
    HypInstellingenT kopie(*this);
    kopie.laadVelden();
    *this = std::move(kopie);
}

void HypInstellingenT::laadVelden()
{
    zetStandaard();

    // The installation's figures: every required one must be there.
    QString installatie = zoekBestand(fInstallatieMap, kInstallatieBestand);
    if (installatie.isEmpty())
        installatie = kIngebouwdBestand;
    IniBestandT basis;
    if (!basis.laad(installatie))
        throw EHypInstellingenNietCompleet();
    for (const GetalVeld &g : kGetallen) {
        if (g.productWaarde != 0)
            continue;
        const auto tekst = basis.lees(kSectie, QString::fromLatin1(g.sleutel));
        const auto getal = tekst ? leesIniGetal(*tekst) : std::nullopt;
        if (getal)
            this->*g.veld = *getal;
        else if (g.verplicht)
            throw EHypInstellingenNietCompleet();
    }
    for (const KeuzeVeld &k : kKeuzes) {
        const auto tekst = basis.lees(kSectie, QString::fromLatin1(k.sleutel));
        const auto getal = tekst ? leesIniGetal(*tekst) : std::nullopt;
        if (getal)
            this->*k.veld = static_cast<int>(*getal);
    }
    for (const StaffelVeld &s : kStaffels) {
        const auto tekst = basis.lees(kSectie, QString::fromLatin1(s.sleutel));
        const auto staffel = tekst ? TSteps::uitTekst(*tekst) : std::nullopt;
        if (!staffel || !staffel->heeftGrens())
            throw EHypInstellingenNietCompleet();
        this->*s.veld = *staffel;
    }

    // The user's own figures; one that cannot be read keeps the installed one.
    const QString gebruiker = getGebruikersBestand();
    IniBestandT eigen;
    if (!gebruiker.isEmpty() && !eigen.laad(gebruiker))
        TDebug::Log(QStringLiteral("Kan %1 niet lezen").arg(gebruiker), kLogBron);
    auto negeer = [&](const char *aSleutel) {
        TDebug::Log(QStringLiteral("%1: waarde van %2 onleesbaar, standaard gebruikt")
                        .arg(kGebruikersBestand, QString::fromLatin1(aSleutel)),
                    kLogBron);
    };
    for (const GetalVeld &g : kGetallen) {
        if (g.productWaarde != 0)
            continue;
        if (const auto tekst = eigen.lees(kSectie, QString::fromLatin1(g.sleutel))) {
            if (const auto getal = leesIniGetal(*tekst))
                this->*g.veld = *getal;
            else
                negeer(g.sleutel);
        }
    }
    for (const KeuzeVeld &k : kKeuzes) {
        if (const auto tekst = eigen.lees(kSectie, QString::fromLatin1(k.sleutel))) {
            if (const auto getal = leesIniGetal(*tekst))
                this->*k.veld = static_cast<int>(*getal);
            else
                negeer(k.sleutel);
        }
    }
    for (const StaffelVeld &s : kStaffels) {
        if (const auto tekst = eigen.lees(kSectie, QString::fromLatin1(s.sleutel))) {
            const auto staffel = TSteps::uitTekst(*tekst);
            if (staffel && staffel->heeftGrens())
                this->*s.veld = *staffel;
            else
                negeer(s.sleutel);
        }
    }

    // The product database decides these three, whatever a file says.
    for (const GetalVeld &g : kGetallen)
        if (g.productWaarde != 0)
            this->*g.veld = productWaarde(g.productWaarde, this->*g.veld);
}

void HypInstellingenT::bewaarGebruikersInstellingen() const
{
    const QString bestand = getGebruikersBestand();
    if (bestand.isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen map voor HypInstellingenX.ini"));
    IniBestandT ini;
    if (!ini.laad(bestand))
        throw ETarvoError(QStringLiteral("HypInstellingenX.ini kan niet worden gelezen: %1").arg(bestand));
    for (const GetalVeld &g : kGetallen)
        ini.schrijf(kSectie, QString::fromLatin1(g.sleutel), schrijfIniGetal(this->*g.veld));
    for (const KeuzeVeld &k : kKeuzes)
        ini.schrijf(kSectie, QString::fromLatin1(k.sleutel), QString::number(this->*k.veld));
    for (const StaffelVeld &s : kStaffels)
        ini.schrijf(kSectie, QString::fromLatin1(s.sleutel), (this->*s.veld).getTekst());
    QDir().mkpath(QFileInfo(bestand).absolutePath());
    if (!ini.bewaar(bestand))
        throw ETarvoError(QStringLiteral("HypInstellingenX.ini kan niet worden opgeslagen: %1").arg(bestand));
}

void HypInstellingenT::herstelStandaard()
{
    const QString bestand = getGebruikersBestand();
    if (!bestand.isEmpty() && QFile::exists(bestand)) {
        IniBestandT ini;
        if (ini.laad(bestand)) {
            ini.verwijderSectie(kSectie);
            if (!ini.bewaar(bestand))
                throw ETarvoError(
                    QStringLiteral("HypInstellingenX.ini kan niet worden opgeslagen: %1").arg(bestand));
        }
    }
    laad();
}

double HypInstellingenT::getNotariskostenHypotheekKadastraalRecht(double aHypotheekbedrag) const
{
    return NotariskostenHypotheekKadastraalRecht.GetStepValue(aHypotheekbedrag);
}
