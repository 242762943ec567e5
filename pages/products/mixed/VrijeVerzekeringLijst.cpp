#include "pages/products/mixed/VrijeVerzekeringLijst.h"

#include "calculation/engine/IniBestand.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

LijstVrijeVerzekeringenT *gVervanger = nullptr;

QString sectieNaam(int aNummer)
{
    return QStringLiteral("%1").arg(aNummer, 5, 10, QLatin1Char('0'));
}

} // namespace

const QString LijstVrijeVerzekeringenT::kBestandsnaam = QStringLiteral("vvlijst.ini");
const QString LijstVrijeVerzekeringenT::kOnbekend = QStringLiteral("Onbekend");

LijstVrijeVerzekeringenT::LijstVrijeVerzekeringenT(const QString &aMap, MaatschappijNaamT aMaatschappijNaam,
                                                   MelderT aMelder)
    : fMap(aMap), fMaatschappijNaam(std::move(aMaatschappijNaam)), fMelder(std::move(aMelder))
{
    if (!fMaatschappijNaam)
        fMaatschappijNaam = [](int) { return QString(); };
    if (!fMelder)
        fMelder = [](const QString &) {};
    lees();
}

LijstVrijeVerzekeringenT &LijstVrijeVerzekeringenT::getInstance()
{
    if (gVervanger)
        return *gVervanger;
    static LijstVrijeVerzekeringenT lijst(
        EnvironmentInstellingenObjectT::getInstance().getIniFolder(),
        [](int aId) { return PolisBlackboxController().GetMaatschappijNaam(aId); },
        [](const QString &aTekst) { ShowMessageEx(aTekst); });
    return lijst;
}

QString LijstVrijeVerzekeringenT::Bestand() const
{
    return QDir(fMap).filePath(kBestandsnaam);
}

void LijstVrijeVerzekeringenT::lees()
{
    const QString bestand = Bestand();
    if (!QFile::exists(bestand)) {
        QDir().mkpath(fMap);
        QFile leeg(bestand);
        (void)leeg.open(QIODevice::WriteOnly);
    }
    IniBestandT ini;
    ini.laad(bestand);
    const QStringList secties = ini.secties();
    for (int nummer = 1; secties.contains(sectieNaam(nummer), Qt::CaseInsensitive); ++nummer) {
        const QString sectie = sectieNaam(nummer);
        const QString naam = ini.lees(sectie, QStringLiteral("naam")).value_or(QString());
        int id = 6;
        if (const auto mid = ini.lees(sectie, QStringLiteral("mid"))) {
            bool ok = false;
            id = mid->trimmed().toInt(&ok);
            if (!ok)
                continue; // an unreadable section adds nothing
        }
        if (naam.isEmpty())
            continue;
        fVerzekeringen.append({naam, id, fMaatschappijNaam(id)});
    }
    sorteer();
}

void LijstVrijeVerzekeringenT::sorteer()
{
    std::stable_sort(fVerzekeringen.begin(), fVerzekeringen.end(),
                     [](const VrijeVerzekeringDataT &a, const VrijeVerzekeringDataT &b) {
                         return QString::compare(a.naam, b.naam, Qt::CaseInsensitive) < 0;
                     });
    fNamen.clear();
    for (const VrijeVerzekeringDataT &v : std::as_const(fVerzekeringen))
        fNamen.append(v.naam);
}

QString LijstVrijeVerzekeringenT::getMaatschappijNaam(const QString &aNaam) const
{
    for (const VrijeVerzekeringDataT &v : fVerzekeringen)
        if (v.naam == aNaam)
            return v.maatschappijNaam;
    return kOnbekend;
}

void LijstVrijeVerzekeringenT::addVerzekering(const QString &aNaam, int aMaatschappijId)
{
    fVerzekeringen.append({aNaam, aMaatschappijId, fMaatschappijNaam(aMaatschappijId)});
    sorteer();
}

bool LijstVrijeVerzekeringenT::changeVerzekering(const QString &anOudeNaam, const QString &aNieuweNaam,
                                                 int aMaatschappijId)
{
    for (VrijeVerzekeringDataT &v : fVerzekeringen) {
        if (v.naam == anOudeNaam) {
            v = {aNieuweNaam, aMaatschappijId, fMaatschappijNaam(aMaatschappijId)};
            sorteer();
            return true;
        }
    }
    fMelder(QStringLiteral("De wijziging kan niet worden doorgevoerd."));
    return false;
}

bool LijstVrijeVerzekeringenT::deleteVerzekering(const QString &aNaam)
{
    for (qsizetype i = 0; i < fVerzekeringen.size(); ++i) {
        if (fVerzekeringen.at(i).naam == aNaam) {
            fVerzekeringen.removeAt(i);
            sorteer();
            return true;
        }
    }
    fMelder(QStringLiteral("Verwijdering mislukt"));
    return false;
}

bool LijstVrijeVerzekeringenT::save()
{
    IniBestandT ini;
    int nummer = 0;
    for (const VrijeVerzekeringDataT &v : std::as_const(fVerzekeringen)) {
        const QString sectie = sectieNaam(++nummer);
        ini.schrijf(sectie, QStringLiteral("naam"), v.naam);
        ini.schrijf(sectie, QStringLiteral("mid"), QString::number(v.maatschappijId));
    }
    const QString tijdelijk = Bestand() + QStringLiteral(".tmp");
    QString fout;
    {
        QFile uit(tijdelijk);
        if (!uit.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fout = uit.errorString();
        else if (uit.write(ini.tekst().toUtf8()) < 0 || !uit.flush())
            fout = uit.errorString();
    }
    if (fout.isEmpty()) {
        // One rename replaces the old file whole: it is never missing.
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(tijdelijk.toStdString()),
                                std::filesystem::path(Bestand().toStdString()), ec);
        if (ec)
            fout = QString::fromStdString(ec.message());
    }
    if (fout.isEmpty())
        return true;
    fMelder(QStringLiteral("Fout bij het opslaan van vrije verzekeringsnamen.\rsysteemmelding: ") + fout);
    return false;
}

LijstVrijeVerzekeringenOverrideT::LijstVrijeVerzekeringenOverrideT(LijstVrijeVerzekeringenT &aLijst)
    : fVorige(gVervanger)
{
    gVervanger = &aLijst;
}

LijstVrijeVerzekeringenOverrideT::~LijstVrijeVerzekeringenOverrideT()
{
    gVervanger = fVorige;
}

QStringList VrijeVerzekeringMaatschappijen(const LijstVrijeVerzekeringenT &aLijst)
{
    QStringList namen;
    for (const QString &naam : aLijst.getNamen()) {
        const QString maatschappij = aLijst.getMaatschappijNaam(naam);
        if (!maatschappij.contains(QLatin1String("_oud"), Qt::CaseInsensitive) && !namen.contains(maatschappij))
            namen.append(maatschappij);
    }
    namen.sort(Qt::CaseInsensitive);
    return namen;
}
