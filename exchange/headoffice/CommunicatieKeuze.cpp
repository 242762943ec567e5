#include "exchange/headoffice/CommunicatieKeuze.h"

#include "core/platform/Log.h"
#include "core/platform/MiscClasses.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <memory>

namespace {

CommunicatieKeuzeBronT &programmaBron()
{
    static CommunicatieKeuzeBronT bron;
    return bron;
}

CommunicatieKeuzeHandlerT::VensterT &programmaVenster()
{
    static CommunicatieKeuzeHandlerT::VensterT venster;
    return venster;
}

std::unique_ptr<CommunicatieKeuzeHandlerT> &gedeeld()
{
    static std::unique_ptr<CommunicatieKeuzeHandlerT> handler;
    return handler;
}

// The "ids" value of each section of a plain INI text; sections and keys
// without regard to case.
QMap<QString, QString> leesIds(const QString &aPad)
{
    QMap<QString, QString> ids;
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return ids;
    QString sectie;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString regel = in.readLine().trimmed();
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            sectie = regel.mid(1, regel.size() - 2).trimmed().toUpper();
            continue;
        }
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is > 0 && regel.left(is).trimmed().compare(QLatin1String("ids"), Qt::CaseInsensitive) == 0)
            ids.insert(sectie, regel.mid(is + 1).trimmed());
    }
    return ids;
}

} // namespace

const QStringList &CommunicatieKeuzeHandlerT::Secties()
{
    static const QStringList secties = {QStringLiteral("VIAFUNDER"),        QStringLiteral("VIAHOOFDKANTOOR"),
                                        QStringLiteral("VIAHOOFDKANTOOR1"), QStringLiteral("VIAHOOFDKANTOOR2"),
                                        QStringLiteral("VIAHOOFDKANTOOR3"), QStringLiteral("VIAHOOFDKANTOOR4")};
    return secties;
}

CommunicatieKeuzeHandlerT &CommunicatieKeuzeHandlerT::Instance()
{
    if (!gedeeld())
        gedeeld() = std::make_unique<CommunicatieKeuzeHandlerT>(programmaBron());
    return *gedeeld();
}

void CommunicatieKeuzeHandlerT::Installeer(CommunicatieKeuzeBronT aBron)
{
    programmaBron() = std::move(aBron);
    gedeeld().reset();
}

void CommunicatieKeuzeHandlerT::InstalleerVenster(VensterT aVenster)
{
    programmaVenster() = std::move(aVenster);
}

void CommunicatieKeuzeHandlerT::Vergeet()
{
    gedeeld().reset();
}

CommunicatieKeuzeHandlerT::CommunicatieKeuzeHandlerT(const CommunicatieKeuzeBronT &aBron)
{
    fMap = aBron.iniMap ? aBron.iniMap() : QString();
    fHKNamen = aBron.hoofdkantoren ? aBron.hoofdkantoren() : QStringList();
    for (int i = 0; i < 4; ++i) {
        const QString naam = i < fHKNamen.size() ? fHKNamen.at(i).trimmed() : QString();
        fHKKeuzes << (naam.isEmpty() ? QString() : QStringLiteral("Via ") + naam);
    }
    if (aBron.geldverstrekkers)
        for (const auto &[nummer, naam] : aBron.geldverstrekkers())
            if (nummer < 1000 && !naam.isEmpty())
                fGeldverstrekkers.insert(naam, QString::number(nummer));
    lees();
}

void CommunicatieKeuzeHandlerT::lees()
{
    const QMap<QString, QString> ids = leesIds(Bestand());
    QList<QStringList> lijsten;
    for (const QString &sectie : Secties()) {
        // Split at each comma; text after the last one counts when not empty.
        QStringList nummers;
        for (const QString &n : ids.value(sectie).split(QLatin1Char(',')))
            if (!n.trimmed().isEmpty())
                nummers << n.trimmed();
        lijsten << nummers;
    }
    for (auto it = fGeldverstrekkers.cbegin(); it != fGeldverstrekkers.cend(); ++it) {
        QString keuze = kLaterKiezen;
        if (lijsten.at(0).contains(it.value()))
            keuze = kRechtstreeks;
        if (lijsten.at(1).contains(it.value()))
            keuze = kViaEenHK;
        for (int i = 0; i < 4; ++i)
            if (lijsten.at(i + 2).contains(it.value()))
                keuze = fHKKeuzes.at(i);
        fKeuzes.insert(it.key(), keuze);
    }
}

QString CommunicatieKeuzeHandlerT::Bestand() const
{
    if (fMap.isEmpty())
        return QString();
    return QDir(fMap).filePath(kBestand);
}

QString CommunicatieKeuzeHandlerT::naamVan(const QString &aNummer) const
{
    for (auto it = fGeldverstrekkers.cbegin(); it != fGeldverstrekkers.cend(); ++it)
        if (it.value() == aNummer.trimmed())
            return it.key();
    return QString();
}

QString CommunicatieKeuzeHandlerT::Keuze(const QString &aNummer) const
{
    const QString naam = naamVan(aNummer);
    // A lender the catalogue does not know: the choice is left to each sending.
    return naam.isEmpty() ? kLaterKiezen : fKeuzes.value(naam, kLaterKiezen);
}

bool CommunicatieKeuzeHandlerT::ViaFunder(const QString &aNummer) const
{
    return Keuze(aNummer) != kViaEenHK;
}

bool CommunicatieKeuzeHandlerT::ViaHoofdkantoor(const QString &aNummer) const
{
    return Keuze(aNummer) != kRechtstreeks;
}

QString CommunicatieKeuzeHandlerT::GetHoofdkantoorNaam(const QString &aNummer) const
{
    if (!ViaHoofdkantoor(aNummer))
        return QString();
    const QString keuze = Keuze(aNummer);
    for (int i = 0; i < fHKKeuzes.size(); ++i)
        if (!keuze.isEmpty() && keuze == fHKKeuzes.at(i))
            return fHKNamen.at(i).trimmed();
    return QString();
}

void CommunicatieKeuzeHandlerT::SelectKeuze(const QString &aNummer, const QString &aKeuze)
{
    const QString naam = naamVan(aNummer);
    if (!naam.isEmpty())
        fKeuzes.insert(naam, aKeuze);
}

QList<CommunicatieKeuzeHandlerT::RijT> CommunicatieKeuzeHandlerT::Rijen() const
{
    QList<RijT> rijen;
    for (auto it = fGeldverstrekkers.cbegin(); it != fGeldverstrekkers.cend(); ++it)
        rijen.append({it.key(), it.value(), fKeuzes.value(it.key(), kLaterKiezen)});
    return rijen;
}

QStringList CommunicatieKeuzeHandlerT::GenoemdeHoofdkantoorKeuzes() const
{
    QStringList keuzes;
    for (const QString &k : fHKKeuzes)
        if (!k.isEmpty())
            keuzes << k;
    return keuzes;
}

bool CommunicatieKeuzeHandlerT::SaveKeuze() const
{
    QStringList lijsten(Secties().size());
    for (auto it = fGeldverstrekkers.cbegin(); it != fGeldverstrekkers.cend(); ++it) {
        const QString keuze = fKeuzes.value(it.key());
        qsizetype sectie = -1;
        if (keuze == kRechtstreeks)
            sectie = 0;
        else if (keuze == kViaEenHK)
            sectie = 1;
        else if (!keuze.isEmpty() && fHKKeuzes.contains(keuze))
            sectie = 2 + fHKKeuzes.indexOf(keuze);
        if (sectie >= 0)
            lijsten[sectie] += it.value() + QLatin1Char(',');
    }
    const QString pad = Bestand();
    if (pad.isEmpty())
        return false;
    QDir().mkpath(fMap);
    QSaveFile f(pad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream uit(&f);
        for (qsizetype i = 0; i < Secties().size(); ++i)
            uit << '[' << Secties().at(i) << "]\nids=" << lijsten.at(i) << "\n\n";
        uit.flush();
        if (f.commit())
            return true;
    }
    TDebug::Log(QStringLiteral("Kan ") + pad + QStringLiteral(" niet schrijven"),
                QStringLiteral("CommunicatieKeuzeHandlerT.SaveKeuze"));
    return false;
}

void CommunicatieKeuzeHandlerT::ShowKeuze()
{
    if (!programmaVenster())
        return;
    const QMap<QString, QString> vorige = fKeuzes;
    if (!programmaVenster()(*this)) {
        fKeuzes = vorige;
        return;
    }
    // The adviser pressed OK: a choice that cannot be kept is said, not
    // only logged. It holds until the program closes.
    if (!SaveKeuze())
        ShowTarvoMessage(QStringLiteral("De keuzes per geldverstrekker konden niet worden opgeslagen in %1. Ze gelden "
                                        "tot Tarvo wordt afgesloten; controleer of de map beschrijfbaar is en kies "
                                        "opnieuw.")
                             .arg(Bestand().isEmpty() ? kBestand : Bestand()));
}
