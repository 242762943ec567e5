// The income kinds A to X of the test income: how each one's amount is found
// and which lender rule gives its percentage.

#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/RegelTabellen.h"

#include "core/base/Clock.h"

#include <cmath>

namespace {

enum class BronT
{
    Dienstverband, // a field of the employment
    Inkomen,       // a field of the applicant's income
    Vakantiegeld,  // salary x holiday-pay percentage
    Dertiende,     // a twelfth of the salary with a thirteenth month
    Pensioen,      // the pension, with PensioenVoorAOW up to age 64
    Ondernemer,    // the business figure
};

struct SoortT
{
    char code;
    const char *naam;
    int regel;  // the rule whose integer value is the percentage; 0: counts in full
    bool naAOW; // still counts past the state-pension age
    BronT bron;
    double InkomenPartT::*dienstverbandVeld;
    double InkomenT::*inkomenVeld;
};

constexpr SoortT kSoorten[] = {
    {'A', "Vakantiegeld", 37, false, BronT::Vakantiegeld, nullptr, nullptr},
    {'B', "13de maand", 38, false, BronT::Dertiende, nullptr, nullptr},
    {'C', "14de maand / vaste eindejaarsuitkering ", 39, true, BronT::Dienstverband,
     &InkomenPartT::VeertiendeMaand, nullptr},
    {'D', "Overwerk", 40, false, BronT::Dienstverband, &InkomenPartT::Overwerk, nullptr},
    {'E', "Onregelmatigheidstoeslag", 41, false, BronT::Dienstverband,
     &InkomenPartT::Onregelmatigheidstoeslag, nullptr},
    {'F', "Pensioen incl AOW", 42, true, BronT::Pensioen, nullptr, nullptr},
    {'G', "Inkomsten meer dan 40 uur pw", 43, false, BronT::Dienstverband,
     &InkomenPartT::InkomenBoven40Uur, nullptr},
    {'H', "Losse eindejaarsuitkering, bonus, tantieme, winstdeling", 44, true, BronT::Dienstverband,
     &InkomenPartT::Bonus, nullptr},
    {'I', "Inkomsten uit vermogen (ongevalideerd)", 0, true, BronT::Inkomen, nullptr,
     &InkomenT::InkomenUitVermogen},
    {'J', "Provisie", 46, false, BronT::Dienstverband, &InkomenPartT::Provisie, nullptr},
    {'K', "WAO (na 1993)", 47, false, BronT::Dienstverband, &InkomenPartT::WAONa1993, nullptr},
    {'L', "Freelance / uitzendwerk", 98, true, BronT::Dienstverband, &InkomenPartT::Freelance,
     nullptr},
    {'M', "Alimentatie partner", 48, true, BronT::Inkomen, nullptr,
     &InkomenT::AlimentatieOntvangen},
    {'N', "Variabel inkomen", 50, true, BronT::Dienstverband, &InkomenPartT::VariabelInkomen,
     nullptr},
    {'O', "VEB toeslag", 82, false, BronT::Dienstverband, &InkomenPartT::VEBToeslag, nullptr},
    {'P', "Huurinkomsten (ongevalideerd)", 0, true, BronT::Inkomen, nullptr,
     &InkomenT::Huurinkomsten},
    {'Q', "WAO (voor 1993)", 49, false, BronT::Dienstverband, &InkomenPartT::WAOVoor1993, nullptr},
    {'R', "Inkomen als zelfstandige", 0, true, BronT::Ondernemer, nullptr, nullptr},
    {'S', "Buitenlands inkomen (ongevalideerd)", 0, true, BronT::Inkomen, nullptr,
     &InkomenT::BuitenlandsInkomen},
    {'U', "WW inkomen", 131, false, BronT::Dienstverband, &InkomenPartT::WWUitkering, nullptr},
    {'V', "Nabestaandenpensioen (ongevalideerd)", 0, true, BronT::Dienstverband,
     &InkomenPartT::Nabestaandenpensioen, nullptr},
    {'W', "WIA WGA-uitkering", 144, false, BronT::Dienstverband, &InkomenPartT::WGAUitkering,
     nullptr},
    {'X', "WIA IVA-uitkering", 145, false, BronT::Dienstverband, &InkomenPartT::IVAUitkering,
     nullptr},
};

const SoortT *zoekSoort(QChar aCode)
{
    const char code = aCode.toUpper().toLatin1();
    for (const SoortT &soort : kSoorten)
        if (soort.code == code)
            return &soort;
    return nullptr;
}

} // namespace

QString InkomenT::InkomenSoortNaam(QChar aCode)
{
    const SoortT *soort = zoekSoort(aCode);
    return soort ? QString::fromLatin1(soort->naam) : QString();
}

bool InkomenT::isSoortVanDienstverband(QChar aCode)
{
    const SoortT *soort = zoekSoort(aCode);
    return soort && soort->bron != BronT::Inkomen && soort->bron != BronT::Ondernemer;
}

InkomenSoortUitkomstT InkomenT::BerekenInkomenSoortUitkomst(QChar aCode, RegelTabellenT *aRegels,
                                                            int aLeeftijd, int anIndex,
                                                            bool aNaAOW) const
{
    InkomenSoortUitkomstT uitkomst;
    const SoortT *soort = zoekSoort(aCode);
    if (!soort)
        return uitkomst;
    uitkomst.naam = QString::fromLatin1(soort->naam);

    static const InkomenPartT kGeenDienstverband;
    const InkomenPartT &deel = anIndex >= 0 && anIndex < kDienstverbanden
                                   ? Dienstverbanden[std::size_t(anIndex)]
                                   : kGeenDienstverband;
    const int mij = aRegels ? aRegels->MaatschappijId() : -1;

    switch (soort->bron) {
    case BronT::Dienstverband:
        uitkomst.bedrag = deel.*(soort->dienstverbandVeld);
        break;
    case BronT::Inkomen:
        uitkomst.bedrag = this->*(soort->inkomenVeld);
        break;
    case BronT::Vakantiegeld:
        uitkomst.bedrag = deel.Salaris * deel.VakantiegeldPercentage / 100;
        break;
    case BronT::Dertiende:
        uitkomst.bedrag = deel.DertiendeMaand ? deel.Salaris / 12 : 0.0;
        break;
    case BronT::Pensioen:
        uitkomst.bedrag = deel.Pensioen + (aLeeftijd <= 64 ? deel.PensioenVoorAOW : 0.0);
        break;
    case BronT::Ondernemer:
        if (mij == 317) {
            const int maanden = HeleMaandenTussen(Ondernemer.StartdatumOnderneming, Today());
            uitkomst.bedrag = maanden < 24   ? 0.0
                              : maanden < 36 ? Ondernemer.getTweeJaarcijfer()
                                             : Ondernemer.getDrieJaarcijfer();
        } else if (mij == 320 || mij == 321) {
            uitkomst.bedrag = 0;
        } else {
            uitkomst.bedrag = Ondernemer.getDrieJaarcijfer();
        }
        break;
    }

    // Before the state-pension age the pension (F) gives nothing; past it only
    // the kinds marked so count.
    if (aNaAOW ? !soort->naAOW : soort->code == 'F')
        return uitkomst;

    if (soort->regel == 0)
        uitkomst.percentage =
            soort->bron == BronT::Ondernemer && (mij == 320 || mij == 321) ? 0.0 : 100.0;
    else
        uitkomst.percentage = aRegels ? aRegels->regelInteger(soort->regel) : 0;
    uitkomst.geteld = uitkomst.bedrag * uitkomst.percentage / 100;

    if (soort->code == 'D' && IsEenVan(mij, {91, 132, 136}) &&
        (deel.Overwerk < 2500 || Leeftijd > 50)) {
        uitkomst.percentage = 0;
        uitkomst.geteld = 0;
        uitkomst.getoondOp0 = uitkomst.bedrag > 0;
    } else if (soort->code == 'M' && mij == 128 && AlimentatieDuurMaanden < 120) {
        uitkomst.percentage = 0;
        uitkomst.geteld = 0;
    }
    return uitkomst;
}

double InkomenT::BerekenInkomenSoort(QChar aCode, RegelTabellenT *aRegels, int aLeeftijd,
                                     QString &aNaam, double &aPercentage, double &aBedrag,
                                     int anIndex, bool aNaAOW) const
{
    const InkomenSoortUitkomstT uitkomst =
        BerekenInkomenSoortUitkomst(aCode, aRegels, aLeeftijd, anIndex, aNaAOW);
    aNaam = uitkomst.naam;
    aPercentage = uitkomst.percentage;
    aBedrag = uitkomst.getoondOp0 ? uitkomst.bedrag : uitkomst.geteld;
    return uitkomst.geteld;
}

double InkomenT::BerekenInkomenSoortBedrag(QChar aCode, RegelTabellenT *aRegels, int anIndex,
                                           bool aNaAOW) const
{
    return BerekenInkomenSoortUitkomst(aCode, aRegels, Leeftijd, anIndex, aNaAOW).geteld;
}
