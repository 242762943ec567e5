#include "insurers/falcon/FalconData.h"

#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct FalconStandaardT
{
    int regel;
    const char *waarde;
};

// A sample case of the insurer's; the module overwrites what it knows.
constexpr FalconStandaardT kFalconStandaard[] = {
    {1, "Hypotheek"}, {2, "H"}, {3, "1"},
    {6, "P"}, {7, "23-05-2007"}, {8, ""},
    {9, ""}, {10, ""}, {11, ""},
    {15, "01-01-1970"}, {16, "M"}, {17, "N"},
    {18, "N"}, {19, ""}, {20, ""},
    {21, ""}, {33, ""}, {34, "2000"},
    {35, "110"}, {36, "07-2007"}, {39, "30"},
    {42, "12"}, {44, "N"}, {47, "N"},
    {55, "R2010-03 TARVO"}, {56, "N"}, {58, "N"},
    {62, "Finance Plan"}, {88, "N"}, {89, "N"},
    {91, "250000"}, {94, "M"}, {96, "4"},
    {118, "N"}, {119, "G"}, {120, "J"},
    {131, "30"}, {135, "Finance Plan"}, {138, "1"},
    {147, "N"}, {148, "01-06-2037"}, {175, "N"},
    {177, "01-06-2037"}, {190, "J"}, {195, "N"},
    {214, "N"}, {215, "N"}, {216, "N"},
    {286, "N"}, {292, "Werknemer"}, {303, ""},
    {308, "J"}, {516, ""}, {519, ""},
    {527, "01-01-1970"}, {528, "M"}, {531, "N"},
    {532, "J"}, {533, "N"}, {544, ""},
    {545, ""}, {547, ""}, {550, ""},
    {551, ""}, {560, "N"}, {561, "J"},
    {1899, "Finance Plan,Hypotheek"}, {2024, "N"}, {2722, "907560.00"},
    {2725, "N"}, {3455, ""}, {3458, "N"},
    {3487, "N"}, {3516, "N"}, {3561, "N"},
    {3564, "N"}, {3572, "J"}, {3573, "N"},
    {3574, "J"}, {3648, "Finance Plan"}, {3649, "Finance Plan,Hypotheek"},
    {3651, "5.00"}, {3670, "J"}, {3671, "100"},
    {3672, "100"}, {3673, "0"}, {3674, "0"},
    {3675, "0"}, {3677, "2"}, {3678, "3.00"},
    {3679, "Geen"}, {3681, "0.00"}, {3682, "J"},
    {3948, "Zeer Groot"}, {3949, "J"}, {4062, "N"},
    {3879, "11-12-2007"}, {4356, "J"}, {4617, "N"},
    {4618, "J"}, {4655, "JNJNN"}, {4266, "Ongehuwd"},
    {4267, "N"}, {4268, "N"}, {4270, "0"},
    {4990, "J"}, {4992, "80"}, {4993, "80"},
};

QByteArray leesBestand(const QString &aPad)
{
    QFile f(aPad);
    if (!f.open(QIODevice::ReadOnly))
        throw FalconBestandFout(("Het bestand " + aPad + " kan niet worden gelezen.").toStdString());
    return f.readAll();
}

// The lines of a file, without their line ends.
QStringList regelsVan(const QString &aPad)
{
    QString tekst = Windows1252T::decode(leesBestand(aPad));
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList regels = tekst.split(QLatin1Char('\n'));
    if (!regels.isEmpty() && regels.constLast().isEmpty())
        regels.removeLast(); // the end of the last line
    return regels;
}

// Field n (1-based) of a comma-separated line: quotes removed, a point read
// as the decimal separator, empty counting as 0.
double falconVeldGetal(const QString &aRegel, int aVeld)
{
    const QStringList velden = aRegel.split(QLatin1Char(','));
    QString t = aVeld >= 1 && aVeld <= velden.size() ? velden.at(aVeld - 1) : QString();
    t.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const QChar scheiding = ProgramFormatSettings().DecimalSeparator;
    t.replace(QLatin1Char('.'), scheiding);
    if (t.trimmed().isEmpty())
        return 0;
    double waarde = 0;
    if (!TryTextToFloatWith(t, waarde, scheiding))
        throw FalconBestandFout(("'" + t + "' is geen getal.").toStdString());
    return waarde;
}

// The position of a column among the first aMax fields of a header line; 5
// when it is not there.
int falconKolom(const QString &aKop, const QString &aNaam, int aMax)
{
    const QStringList velden = aKop.split(QLatin1Char(','));
    for (int i = 0; i < velden.size() && i < aMax; ++i) {
        QString t = velden.at(i);
        t.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
        if (t.trimmed() == aNaam)
            return i + 1;
    }
    return 5;
}

QString eersteDieBestaat(const QString &aMap, const QStringList &aNamen)
{
    for (const QString &naam : aNamen)
        if (QFileInfo::exists(aMap + naam))
            return aMap + naam;
    return aMap + aNamen.constLast();
}

} // namespace

// ---- TFalconData -----------------------------------------------------------------

TFalconData::TFalconData(QString aBestand) : fBestand(std::move(aBestand))
{
    VulStandaard();
}

int TFalconData::index(int aRegel) const
{
    for (std::size_t i = 0; i < fEntries.size(); ++i)
        if (fEntries[i].regel == aRegel)
            return int(i);
    return -1;
}

void TFalconData::setItem(int aRegel, const QString &aWaarde)
{
    const int i = index(aRegel);
    if (i >= 0)
        fEntries[std::size_t(i)].waarde = aWaarde;
    else
        fEntries.push_back({aWaarde, aRegel});
}

TFalconDataEntry TFalconData::getItem(int aRegel) const
{
    const int i = index(aRegel);
    return i >= 0 ? fEntries[std::size_t(i)] : TFalconDataEntry{};
}

void TFalconData::VulStandaard()
{
    for (const FalconStandaardT &s : kFalconStandaard)
        setItem(s.regel, QString::fromLatin1(s.waarde));
}

void TFalconData::Leegmaken()
{
    for (TFalconDataEntry &e : fEntries)
        e.waarde.clear();
    VulStandaard();
}

void TFalconData::Schrijf() const
{
    if (QFileInfo::exists(fBestand))
        QFile::setPermissions(fBestand, QFile::permissions(fBestand) | QFile::WriteOwner);
    std::vector<const QString *> perRegel(kAantalRegels + 1, nullptr);
    for (const TFalconDataEntry &e : fEntries)
        if (e.regel >= 1 && e.regel <= kAantalRegels)
            perRegel[std::size_t(e.regel)] = &e.waarde;
    QString tekst;
    tekst.reserve(kAantalRegels * 4);
    for (int r = 1; r <= kAantalRegels; ++r) {
        if (perRegel[std::size_t(r)])
            tekst += *perRegel[std::size_t(r)];
        tekst += QStringLiteral("\r\n");
    }
    const QByteArray inhoud = Windows1252T::encode(tekst);
    QFile f(fBestand);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size())
        throw FalconBestandFout(("Het bestand " + fBestand + " kan niet worden geschreven.").toStdString());
}

void TFalconData::Lees()
{
    fEntries.clear();
    const QStringList regels = regelsVan(fBestand);
    fEntries.reserve(std::size_t(regels.size()));
    for (int i = 0; i < regels.size(); ++i)
        fEntries.push_back({regels.at(i), i + 1});
}

// ---- TFalconWaardeOverzicht --------------------------------------------------------

const QStringList &TFalconWaardeOverzicht::waardeBestanden()
{
    static const QStringList theNamen{QStringLiteral("WaardeOverzicht.dat"),
                                      QStringLiteral("WaardeOverzichtSpaarDeel.dat"),
                                      QStringLiteral("WaardeOverzichtBeleggingsDeel.dat")};
    return theNamen;
}

const QStringList &TFalconWaardeOverzicht::kostenBestanden()
{
    static const QStringList theNamen{
        QStringLiteral("kosten4.dat"),  QStringLiteral("kosten2.dat"),  QStringLiteral("kosten1.dat"),
        QStringLiteral("kosten3.dat"),  QStringLiteral("kosten40.dat"), QStringLiteral("kosten41.dat"),
        QStringLiteral("kosten20.dat"), QStringLiteral("kosten21.dat"), QStringLiteral("kosten10.dat"),
        QStringLiteral("kosten11.dat"), QStringLiteral("kosten30.dat"), QStringLiteral("kosten31.dat")};
    return theNamen;
}

TFalconWaardeOverzicht::TFalconWaardeOverzicht(const QString &aMap, bool aKosten)
{
    Lees(aMap, aKosten);
}

void TFalconWaardeOverzicht::Lees(const QString &aMap, bool aKosten)
{
    fRijen.clear();
    const QStringList regels = regelsVan(eersteDieBestaat(aMap, waardeBestanden()));
    const QString kop = regels.size() > 1 ? regels.at(1) : QString();
    const int hr = falconKolom(kop, QStringLiteral("TotaalHR"), 21);
    const int evr = falconKolom(kop, QStringLiteral("TotaalEVR"), 21);
    const int pr = falconKolom(kop, QStringLiteral("TotaalPR"), 21);
    const int std = falconKolom(kop, QStringLiteral("TotaalSTD"), 21);
    for (int k = 1; k + 1 < regels.size(); ++k) {
        if (k % 12 != 0)
            continue;
        const QString &r = regels.at(k + 1);
        TFalconWaardeOverzichtEntry e;
        e.waardeHR = falconVeldGetal(r, hr);
        e.waardeSTD = falconVeldGetal(r, std);
        e.waardePR = falconVeldGetal(r, pr);
        e.waardeEVR = falconVeldGetal(r, evr);
        fRijen.push_back(e);
    }
    if (!aKosten)
        return;
    const QStringList kosten = regelsVan(eersteDieBestaat(aMap, kostenBestanden()));
    const QString kostenKop = kosten.size() > 3 ? kosten.at(3) : QString();
    const int premie = falconKolom(kostenKop, QStringLiteral("Polispremie op jaarbasis"), 7);
    for (int j = 1; j + 3 < kosten.size() && j <= Count(); ++j)
        fRijen[std::size_t(j - 1)].polispremieOpJaarbasis = falconVeldGetal(kosten.at(j + 3), premie);
}
