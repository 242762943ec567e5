#include "hdn/definitions/HDNObject.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/ProductInfo.h"
#include "products/controller/MijDB.h"

#include <QMutex>
#include <QSet>
#include <QRegularExpression>

namespace {

// The AX versions that have a standard file of their own.
constexpr int kAXVersies[] = {32, 41, 42, 43, 44, 45, 46, 62, 70, 90, 91, 100, 111, 140, 150};
constexpr int kLXVersies[] = {70, 80, 90, 110, 111, 150};

template <std::size_t N>
bool bevat(const int (&aVersies)[N], int aVersie)
{
    for (int versie : aVersies)
        if (versie == aVersie)
            return true;
    return false;
}

QString axBestand(int aVersie)
{
    return QStringLiteral("HDN%1-AX-BR.xml").arg(aVersie);
}

QString lxBestand(int aVersie)
{
    return QStringLiteral("HDN%1-LX-BR.xml").arg(aVersie);
}

// A code of the product database may only name a file when it is letters and
// digits; anything else could reach outside the folder or name another file.
bool isVeiligeCode(const QString &aCode)
{
    static const QRegularExpression veilig(QStringLiteral("^[A-Za-z0-9]*$"));
    return veilig.match(aCode).hasMatch();
}

} // namespace

HDNProductGegevensT HDNProductGegevensT::programma()
{
    HDNProductGegevensT gegevens;
    gegevens.arrangement = [](const QString &anId) { return TMijDB::Instance().Controller().GetArrangement(anId); };
    gegevens.maatschappij = [](int anId) { return TMijDB::Instance().Controller().GetMaatschappij(anId); };
    gegevens.verzekeraarHDNCode = [](const QString &aProduct) -> std::optional<QString> {
        const std::unique_ptr<VerzekeringBlackboxT> module =
            TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        return module->Maatschappij() ? module->Maatschappij()->HDNcode : QString();
    };
    gegevens.verzekeringInfo = [](const QString &aProduct) { return GetVerzekeringInfo(aProduct); };
    return gegevens;
}

HDNObjectT::HDNObjectT(const QString &aKantoorId, HDNMeldingT anOnFout, HDNProductGegevensT aProducten,
                       const QString &aDefinitieMap)
    : fKantoorId(aKantoorId), fOnFout(std::move(anOnFout)), fProducten(std::move(aProducten)),
      fDefinitieMap(aDefinitieMap.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder()
                                            : aDefinitieMap)
{
    if (!fDefinitieMap.endsWith(QLatin1Char('/')))
        fDefinitieMap += QLatin1Char('/');
}

HDNObjectT::~HDNObjectT() = default;

void HDNObjectT::Fout(const QString &aTekst) const
{
    if (fOnFout)
        fOnFout(aTekst);
}

void HDNObjectT::zorgVoorDefinities()
{
    // Once per folder in the life of the program: a program that ships other
    // sources writes them on its first message.
    static QMutex slot;
    static QSet<QString> gedaan;
    {
        QMutexLocker locker(&slot);
        if (gedaan.contains(fDefinitieMap))
            return;
        gedaan.insert(fDefinitieMap);
    }
    for (const QString &probleem : InstalleerHDNDefinities(fDefinitieMap))
        Fout(probleem);
}

QString HDNObjectT::pad(const QString &aBestand) const
{
    return fDefinitieMap + aBestand;
}

QString HDNObjectT::standaard(const QString &aBestand) const
{
    const QString gevonden = ZoekHDNBestand(fDefinitieMap, aBestand);
    return gevonden.isEmpty() ? pad(aBestand) : gevonden;
}

std::optional<QString> HDNObjectT::specifiek(const QString &aVersie, const QString &aCode, const QString &aStaart) const
{
    if (!isVeiligeCode(aCode))
        return std::nullopt;
    const QString gevonden = ZoekHDNBestand(fDefinitieMap, QStringLiteral("HDN") + aVersie + aCode + aStaart);
    if (gevonden.isEmpty())
        return std::nullopt;
    return gevonden;
}

QString HDNObjectT::GetAXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening)
{
    zorgVoorDefinities();
    const QString hdn150 = standaard(axBestand(150));
    fHuidigeHDNVersie = 150;
    const QString arrangementId = aBerekening.ArrangementId.getValue();
    if (arrangementId.isEmpty() || !fProducten.arrangement)
        return hdn150;
    const std::shared_ptr<ArrangementBlackboxT> arrangement = fProducten.arrangement(arrangementId);
    if (!arrangement)
        return hdn150;
    const std::shared_ptr<BlackboxMaatschappijT> geldgever = fProducten.maatschappij(arrangement->LeningMaatschappijID);
    if (!geldgever)
        return hdn150;
    std::shared_ptr<BlackboxMaatschappijT> eigenaar = arrangement->maatschappij;
    if (!eigenaar)
        eigenaar = fProducten.maatschappij(arrangement->MaatschappijGUID);

    const int versie = geldgever->HDNversie;
    fHuidigeHDNVersie = versie;
    if (const auto eigen = specifiek(QString::number(versie), eigenaar ? eigenaar->HDNcode : QString(),
                                     QStringLiteral("-AX-BR.xml")))
        return *eigen;
    if (bevat(kAXVersies, versie))
        return standaard(axBestand(versie));
    if (versie == 40)
        return standaard(axBestand(70));
    return hdn150;
}

QString HDNObjectT::GetLXDefinitionFile(const HypotheekBerekeningItemDataT &, const GemengdeVerzekeringDataT *aGemengdeVerzekering,
                                        bool aRisicoAanvraag, const RisicoVerzekeringDataT *aRisicoVerzekering)
{
    zorgVoorDefinities();
    QString product;
    if (aRisicoAanvraag && aRisicoVerzekering)
        product = aRisicoVerzekering->Product.getValue();
    else if (!aRisicoAanvraag && aGemengdeVerzekering)
        product = aGemengdeVerzekering->Product.getValue();

    const std::optional<QString> verzekeraarCode =
        product.isEmpty() || !fProducten.verzekeraarHDNCode ? std::nullopt : fProducten.verzekeraarHDNCode(product);
    if (!verzekeraarCode) {
        // The general file is written from the newest version.
        fHuidigeHDNVersie = 150;
        return standaard(QStringLiteral("HDN-LX-BR.xml"));
    }

    // A product module without its record in table Verzekering has no HDN
    // version or number: the newest standard file serves it.
    const std::unique_ptr<VerzekeringInfoBBT> info =
        fProducten.verzekeringInfo ? fProducten.verzekeringInfo(product) : nullptr;
    if (!info) {
        fHuidigeHDNVersie = 150;
        return standaard(lxBestand(150));
    }
    const QString code = *verzekeraarCode == QLatin1String("0") ? info->HDNLXNummer : *verzekeraarCode;
    const int versie = info->HDNLXVersie == -1 ? 150 : info->HDNLXVersie;
    fHuidigeHDNVersie = versie;
    if (const auto eigen = specifiek(QString::number(versie), code, QStringLiteral("-LX-BR.xml")))
        return *eigen;
    return standaard(lxBestand(bevat(kLXVersies, versie) ? versie : 150));
}

std::optional<QString> HDNObjectT::GetTXDefinitionFile(const QString &aTaxateurNummer, int aTaxateurVersie)
{
    zorgVoorDefinities();
    // The number goes into the file name as a whole number, so leading zeros
    // drop; anything else is refused before it can name a file.
    static const QRegularExpression cijfers(QStringLiteral("^[0-9]{1,9}$"));
    const QString nummer = aTaxateurNummer.trimmed();
    if (!cijfers.match(nummer).hasMatch()) {
        Fout(QStringLiteral("Het taxateurnummer \"%1\" is geen geheel getal; de taxatieaanvraag kan niet worden gemaakt.")
                 .arg(aTaxateurNummer));
        return std::nullopt;
    }
    const QString eigen = ZoekHDNBestand(
        fDefinitieMap, QStringLiteral("HDN%1%2-TX-BR.xml").arg(aTaxateurVersie).arg(nummer.toInt()));
    if (!eigen.isEmpty())
        return eigen;
    return standaard(aTaxateurVersie == 70 ? QStringLiteral("HDN70-TX-BR.xml") : QStringLiteral("HDN80-TX-BR.xml"));
}

int HDNObjectT::GetHDNVersie(const HypotheekBerekeningItemDataT &aBerekening)
{
    const QString arrangementId = aBerekening.ArrangementId.getValue();
    if (arrangementId.isEmpty() || !fProducten.arrangement)
        return 1;
    const std::shared_ptr<ArrangementBlackboxT> arrangement = fProducten.arrangement(arrangementId);
    if (!arrangement)
        return 1;
    const std::shared_ptr<BlackboxMaatschappijT> geldgever = fProducten.maatschappij(arrangement->LeningMaatschappijID);
    return geldgever ? geldgever->HDNversie : 1;
}
