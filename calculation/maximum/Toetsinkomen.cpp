// The test income of one applicant at one lender and the rows of its income
// table.

#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/MaximaalHulp.h"
#include "calculation/maximum/RegelTabellen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Numbers.h"
#include "core/platform/MiscClasses.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kRegelMeerdereBanen = 146;
constexpr int kRegelZonderIntentie = 130;
constexpr int kRegelVastInkomen = 83;
constexpr int kRegelInkomenScript = 84;
constexpr int kMijZelfstandige = 170;

bool zonderIntentie(const InkomenPartT &aDeel)
{
    return aDeel.SoortDienstverband == 13 || aDeel.SoortDienstverband == 14;
}

bool vasteOfTijdelijke(const InkomenPartT &aDeel)
{
    return aDeel.SoortDienstverband == 1 || aDeel.SoortDienstverband == 3;
}

// The share of rule 130 at which an employment without a statement of intent
// counts; 1 for every other employment.
double intentieFactor(RegelTabellenT &aRegels, const InkomenPartT &aDeel)
{
    return zonderIntentie(aDeel) ? aRegels.regelBedrag(kRegelZonderIntentie) / 100 : 1.0;
}

// ---- The income script of rule 84 ----------------------------------------------

// "letters=number", for example "DJN=25": the kinds named are capped at the
// number (one decimal at most) as a percentage of the fixed income.
struct InkomenScriptT
{
    QString letters;
    QString getalTekst;
    double percentage = 0;

    static std::optional<InkomenScriptT> lees(const QString &aScript)
    {
        static const QRegularExpression vorm(QStringLiteral("^([A-Za-z]+)=(\\d+)(?:[.,](\\d))?$"));
        const QRegularExpressionMatch m = vorm.match(aScript.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        InkomenScriptT script;
        script.letters = m.captured(1).toUpper();
        script.getalTekst = aScript.trimmed().mid(m.capturedStart(2));
        script.percentage = m.captured(2).toDouble();
        if (m.capturedLength(3) > 0)
            script.percentage += m.captured(3).toDouble() / 10;
        return script;
    }
};

// A malformed script is reported once per lender while the program runs.
void meldOngeldigScript(const QString &aScript, int aMaatschappijId)
{
    static QMutex lock;
    static QSet<int> gemeld;
    {
        QMutexLocker locker(&lock);
        if (gemeld.contains(aMaatschappijId))
            return;
        gemeld.insert(aMaatschappijId);
    }
    ShowTarvoMessage(QStringLiteral("Invalid inkomenScript \"") + aScript +
                     QStringLiteral("\" !\r") + QStringLiteral("MaatschappijId ") +
                     QString::number(aMaatschappijId));
}

// ---- One computation -------------------------------------------------------------

class ToetsinkomenRekenaarT
{
public:
    ToetsinkomenRekenaarT(InkomenT &anInkomen, RegelTabellenT &aRegels, int aMaatschappijId,
                          int aLeeftijd, QStringList *aTabel, TDateTime aPeildatum, bool aNaAOW)
        : fInkomen(anInkomen), fRegels(aRegels), fMijArgument(aMaatschappijId),
          fMij(aRegels.MaatschappijId()), fLeeftijd(aLeeftijd), fTabel(aTabel),
          fPeildatum(aPeildatum), fNaAOW(aNaAOW),
          fAantal(std::clamp(anInkomen.AantalDienstverbanden, 0, InkomenT::kDienstverbanden))
    {
    }

    double bereken(bool aSamenwonend, int aKortingsjarenAOW, bool aAlleenZelfstandig);

private:
    void verdeelUren();
    void dienstverband(int i);
    void soortenInLoondienst(int i, double c, double d);
    void voegToeNaUrensplitsing(int i, const InkomenSoortUitkomstT &aSoort, double aFactor);
    void pensioenInclAOW(bool aSamenwonend, int aKortingsjarenAOW);
    void voegSoortToe(QChar aCode);
    void zelfstandige();
    void aftoppen();
    double brutoInkomen() const;
    void nonConforming();

    InkomenSoortUitkomstT soort(QChar aCode, int i) const
    {
        return fInkomen.BerekenInkomenSoortUitkomst(aCode, &fRegels, fLeeftijd, i, fNaAOW);
    }
    InkomenPartT &deel(int i) { return fInkomen.Dienstverbanden[std::size_t(i)]; }

    void kop(int i);
    void rij(const QString &aNaam, double aBedrag, double aPercentage, double aGeteld,
             bool aGetoondOp0 = false);

    InkomenT &fInkomen;
    RegelTabellenT &fRegels;
    const int fMijArgument; // the lender of the run
    const int fMij;         // the lender of the rule tables
    const int fLeeftijd;
    QStringList *const fTabel;
    const TDateTime fPeildatum;
    const bool fNaAOW;
    const int fAantal;
    double fTotaal = 0;
    // Per employment the part of its hours above 40 a week (0 to 1).
    std::array<double, InkomenT::kDienstverbanden> fBoven40{};
};

void ToetsinkomenRekenaarT::kop(int i)
{
    if (fTabel)
        fTabel->append(QStringLiteral("<tr><td><b><u>Dienstverband ") + QString::number(i + 1) +
                       QStringLiteral("</u></b></td></tr>"));
}

// A row shows the amount before the percentage, the percentage and what
// counts; it is written only for an amount that counts, or for a kind the
// lender shows at 0 %.
void ToetsinkomenRekenaarT::rij(const QString &aNaam, double aBedrag, double aPercentage,
                                double aGeteld, bool aGetoondOp0)
{
    if (!fTabel || !(aGeteld > 0 || (aGetoondOp0 && aBedrag > 0)))
        return;
    const QString rechts = QStringLiteral("<td align=\"right\">");
    fTabel->append(QStringLiteral("<tr><td>") + aNaam + QStringLiteral("</td>") + rechts +
                   FormatBedragKaal(aBedrag, false) + QStringLiteral("</td>") + rechts +
                   QString::number(qint64(RoundHalfEven(aPercentage))) + QStringLiteral("%</td>") +
                   rechts + FormatBedragKaal(aGeteld, false) + QStringLiteral("</td></tr>"));
}

// Past 40 hours a week in total, the employments are taken in order and each
// one's hours beyond the 40 count apart. An employment without hours counts in
// full.
void ToetsinkomenRekenaarT::verdeelUren()
{
    int lopend = 0;
    for (int i = 0; i < fAantal; ++i) {
        deel(i).InkomenBoven40Uur = 0;
        const int uren = deel(i).UrenPerWeek;
        if (uren <= 0)
            continue;
        if (lopend + uren > 40)
            fBoven40[std::size_t(i)] = std::min(1.0, double(lopend + uren - 40) / uren);
        lopend += uren;
    }
}

void ToetsinkomenRekenaarT::dienstverband(int i)
{
    InkomenPartT &d = deel(i);
    if (i > 0 && fRegels.regelJa(kRegelMeerdereBanen)) {
        kop(i);
        rij(QStringLiteral("Meerdere banen (totale inkomen)"), d.getTotaalInkomen(), 0, 0, true);
        return;
    }
    if (fAantal >= 2)
        kop(i);

    double c = 1;    // the factor of the kind of employment
    double duur = 1; // the factor of its duration
    const double urenDeel = 1 - fBoven40[std::size_t(i)];
    if (!fNaAOW) {
        if (zonderIntentie(d))
            c = intentieFactor(fRegels, d);
        if (IsEenVan(fMij, {186, 248, 285, 286, 320, 319, 350}) &&
            (vasteOfTijdelijke(d) || zonderIntentie(d)))
            c = 0;
        if (IsEenVan(fMijArgument, {7, 256}) && vasteOfTijdelijke(d) && fMij != 0)
            c = 0.9;
        if (d.InDienstSinds > 0) {
            const int maanden = HeleMaandenTussen(d.InDienstSinds, fPeildatum);
            if (vasteOfTijdelijke(d) && maanden < 5 && fRegels.inGroep(QStringLiteral("BOS")))
                c = 0;
            if (maanden < 3 && fRegels.inGroep(QStringLiteral("UCB")))
                duur = 0;
        }
        double salaris = d.Salaris * c * duur;
        if (fMijArgument == 18 && vasteOfTijdelijke(d) && fMij != 0)
            salaris = 0;
        d.InkomenBoven40Uur += salaris * fBoven40[std::size_t(i)];
        fTotaal += salaris * urenDeel;
        QString naam;
        if (d.SoortDienstverband == 12) {
            naam = QStringLiteral("DGA-inkomen");
        } else {
            naam = QStringLiteral("Vaste inkomen");
            if (zonderIntentie(d))
                naam += QStringLiteral("(zonder intentieverklaring)");
            if (urenDeel < 1)
                naam += QStringLiteral("( tot 40 uur)");
        }
        rij(naam, d.Salaris, 100 * c * duur * urenDeel, salaris * urenDeel);
        fTotaal += d.Prepensioen;
        rij(QStringLiteral("Prepensioen/VUT"), d.Prepensioen, 100, d.Prepensioen);
    }
    if (fInkomen.InLoondienst)
        soortenInLoondienst(i, c, duur);
}

void ToetsinkomenRekenaarT::soortenInLoondienst(int i, double c, double d)
{
    if (fTotaal > 0)
        for (QChar code : {u'A', u'B', u'C', u'D', u'E'})
            voegToeNaUrensplitsing(i, soort(code, i), c * d);
    voegToeNaUrensplitsing(i, soort(u'F', i), 1);
    const bool provisieTeltNiet =
        IsEenVan(fMij, {271, 190, 201, 200, 188, 189, 293}) && fInkomen.Leeftijd > 50;
    if (!provisieTeltNiet)
        voegToeNaUrensplitsing(i, soort(u'J', i), c * d);
    for (QChar code : {u'H', u'K', u'L', u'N', u'O', u'Q', u'U', u'V', u'W', u'X'})
        voegToeNaUrensplitsing(i, soort(code, i), 1);

    const InkomenSoortUitkomstT boven40 = soort(u'G', i);
    fTotaal += boven40.geteld;
    rij(boven40.naam + QStringLiteral(" (som)"), boven40.bedrag, boven40.percentage,
        boven40.geteld);

    const double lijfrente = deel(i).Lijfrente;
    fTotaal += lijfrente;
    rij(QStringLiteral("Lijfrente uitkering"), lijfrente, 100, lijfrente);
}

// A kind of an employment that works more than 40 hours counts for the hours
// up to 40; the rest joins the income above 40 hours.
void ToetsinkomenRekenaarT::voegToeNaUrensplitsing(int i, const InkomenSoortUitkomstT &aSoort,
                                                   double aFactor)
{
    const double geteld = aSoort.geteld * aFactor;
    const double urenPercentage = (1 - fBoven40[std::size_t(i)]) * 100;
    QString naam = aSoort.naam;
    double telt = geteld;
    double deelUren = 1;
    if (urenPercentage <= 99.9) {
        naam += QStringLiteral(" (tot 40 uur)");
        deelUren = urenPercentage / 100;
        telt = geteld * deelUren;
        deel(i).InkomenBoven40Uur += geteld - telt;
    }
    fTotaal += telt;
    rij(naam, aSoort.bedrag, aSoort.percentage * aFactor * deelUren, telt, aSoort.getoondOp0);
}

// Past the state-pension age without an employment: the state pension for
// the missing years and the household, once per applicant. A pension that
// already holds the state pension counts as it is.
void ToetsinkomenRekenaarT::pensioenInclAOW(bool aSamenwonend, int aKortingsjarenAOW)
{
    const double bedrag =
        fInkomen.PensioenIsInclAOW
            ? fInkomen.getTotaalPensioen()
            : 12 * AOWCalculationObjectT::getAOWPerMaand(aKortingsjarenAOW, aSamenwonend);
    fTotaal += bedrag;
    rij(QStringLiteral("Pensioen incl AOW"), bedrag, 100, bedrag);
}

void ToetsinkomenRekenaarT::voegSoortToe(QChar aCode)
{
    const InkomenSoortUitkomstT s = soort(aCode, 0);
    fTotaal += s.geteld;
    rij(s.naam, s.bedrag, s.percentage, s.geteld, s.getoondOp0);
}

void ToetsinkomenRekenaarT::zelfstandige()
{
    if (fMij != kMijZelfstandige) {
        voegSoortToe(u'R');
        return;
    }
    const OndernemerInkomenT &o = fInkomen.Ondernemer;
    const double bedrag = fInkomen.DrieJaarcijfers ? o.getDrieJaarcijfer() : o.getTweeJaarcijfer();
    fTotaal += bedrag;
    rij(QStringLiteral("Inkomen als zelfstandige"), bedrag, 100, bedrag);
}

// The lender's income script caps the kinds it names at a percentage of the
// fixed income. A kind of the applicant (not of an employment) is counted once.
void ToetsinkomenRekenaarT::aftoppen()
{
    const QString tekst = fRegels.regelTekst(kRegelInkomenScript);
    if (tekst.trimmed().isEmpty())
        return;
    const std::optional<InkomenScriptT> script = InkomenScriptT::lees(tekst);
    if (!script) {
        meldOngeldigScript(tekst, fMij);
        return;
    }
    double afgetopt = 0;
    for (QChar code : script->letters) {
        if (!InkomenT::isSoortVanDienstverband(code)) {
            afgetopt += soort(code, 0).geteld;
            continue;
        }
        for (int i = 0; i < fAantal; ++i)
            afgetopt += soort(code, i).geteld;
    }
    const double plafond = script->percentage * fInkomen.getVastInkomen(&fRegels, fNaAOW) / 100;
    if (plafond < afgetopt) {
        if (fTabel)
            fTabel->append(
                QStringLiteral("Een of meer inkomens worden afgetopt omdat het maximaal ") +
                script->getalTekst + QStringLiteral("% van het vaste inkomen mag zijn."));
        fTotaal = fTotaal - afgetopt + plafond;
    }
}

double ToetsinkomenRekenaarT::brutoInkomen() const
{
    double bruto = 0;
    for (int i = 0; i < fAantal; ++i) {
        const InkomenPartT &d = fInkomen.Dienstverbanden[std::size_t(i)];
        if (fNaAOW) {
            bruto +=
                d.Pensioen + d.Freelance + d.VariabelInkomen + d.Bonus + d.Nabestaandenpensioen;
            continue;
        }
        bruto += d.Salaris * (1 + d.VakantiegeldPercentage / 100);
        if (d.DertiendeMaand)
            bruto += d.Salaris / 12;
        bruto += d.VeertiendeMaand + d.Bonus + d.Overwerk + d.Onregelmatigheidstoeslag +
                 d.Provisie + d.WAONa1993 + d.Freelance + d.VariabelInkomen + d.VEBToeslag +
                 d.WAOVoor1993 + d.WWUitkering + d.WGAUitkering + d.IVAUitkering +
                 d.Nabestaandenpensioen;
    }
    return bruto + fInkomen.InkomenUitVermogen + fInkomen.AlimentatieOntvangen +
           fInkomen.Huurinkomsten + fInkomen.BuitenlandsInkomen +
           fInkomen.Ondernemer.getDrieJaarcijfer();
}

// The other incomes of a non-conforming client add to the test income, each
// while it has not ended at the reference date.
void ToetsinkomenRekenaarT::nonConforming()
{
    for (int nummer = 1; nummer <= InkomenT::kNonConformingOverig; ++nummer) {
        const NonConformingOverigInkomenT &overig =
            fInkomen.NonConformingOverig[std::size_t(nummer - 1)];
        if (overig.Einddatum > 0 && overig.Einddatum < fPeildatum)
            continue;
        fTotaal += overig.Bedrag;
        rij(QStringLiteral("Overig inkomen ") + QString::number(nummer), overig.Bedrag, 100,
            overig.Bedrag);
    }
}

double ToetsinkomenRekenaarT::bereken(bool aSamenwonend, int aKortingsjarenAOW,
                                      bool aAlleenZelfstandig)
{
    verdeelUren();
    for (int i = 0; i < fAantal; ++i)
        dienstverband(i);
    if (fNaAOW && !fInkomen.InLoondienst)
        pensioenInclAOW(aSamenwonend, aKortingsjarenAOW);
    fTotaal -= fInkomen.InkomenAftrek;
    for (QChar code : {u'I', u'M', u'P'})
        voegSoortToe(code);
    zelfstandige();
    voegSoortToe(u'S');
    if (aAlleenZelfstandig && fMij == kMijZelfstandige)
        fTotaal = fInkomen.Ondernemer.getTweeJaarcijfer();
    aftoppen();
    if (fInkomen.BrutoToetsen)
        fTotaal = brutoInkomen();
    if (fInkomen.HeeftNonConformingOverig)
        nonConforming();
    return fTotaal;
}

} // namespace

double InkomenT::getVastInkomen(RegelTabellenT *aRegels, bool aNaAOW) const
{
    if (!aRegels)
        return getTotaalSalaris();
    const QString letters = aRegels->regelTekst(kRegelVastInkomen).toUpper();
    double vast = 0;
    bool inkomenSoortenGeteld = false;
    for (int i = 0; i < aantalInGebruik(); ++i) {
        const InkomenPartT &d = Dienstverbanden[std::size_t(i)];
        const double f = intentieFactor(*aRegels, d);
        vast += f * d.Salaris;
        if (!d.Meetellen)
            continue;
        for (QChar code : letters) {
            if (!isSoortVanDienstverband(code)) {
                if (!inkomenSoortenGeteld)
                    vast += BerekenInkomenSoortBedrag(code, aRegels, i, aNaAOW);
                continue;
            }
            const bool vastDeel = code >= u'A' && code <= u'E';
            vast += BerekenInkomenSoortBedrag(code, aRegels, i, aNaAOW) * (vastDeel ? f : 1.0);
        }
        inkomenSoortenGeteld = true;
    }
    return vast;
}

double InkomenT::BerekenToetsinkomen(RegelTabellenT *aRegels, int aMaatschappijId, int aLeeftijd,
                                     QStringList *aTabel, TDateTime aPeildatum, bool aSamenwonend,
                                     int aKortingsjarenAOW, bool aAlleenZelfstandig, bool aNaAOW)
{
    if (!aRegels)
        return 0;
    ToetsinkomenRekenaarT rekenaar(*this, *aRegels, aMaatschappijId, aLeeftijd, aTabel, aPeildatum,
                                   aNaAOW);
    return rekenaar.bereken(aSamenwonend, aKortingsjarenAOW, aAlleenZelfstandig);
}

double InkomenT::getToetsinkomen(RegelTabellenT *aRegels, int aMaatschappijId, int aLeeftijd,
                                 TDateTime aPeildatum, bool aNaAOW, bool aSamenwonend)
{
    return BerekenToetsinkomen(aRegels, aMaatschappijId, aLeeftijd, nullptr, aPeildatum,
                               aSamenwonend, 0, false, aNaAOW);
}
