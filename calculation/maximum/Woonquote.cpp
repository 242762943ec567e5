#include "calculation/maximum/Woonquote.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/platform/Log.h"

#include <QMutex>
#include <QMutexLocker>
#include <array>
#include <optional>

namespace {

constexpr int kAlgemeen = 0;
constexpr int kNormtabellen = 900;
constexpr double kVerhoging = 3;

enum TabelT { kVoorAOW, kNaAOW, kBox3VoorAOW, kBox3NaAOW, kAantalTabellen };
constexpr std::array<int, kAantalTabellen> kRegels{255, 259, 257, 260};

// The four lists of one lender; a list the lender lacks stays empty.
struct TabelSetT
{
    std::array<std::optional<WoonquoteRijenT>, kAantalTabellen> lijsten;
};

struct SetsT
{
    QMutex lock;
    std::optional<TabelSetT> algemeen;
    std::optional<TabelSetT> normtabellen;
};

SetsT &sets()
{
    static SetsT theSets;
    return theSets;
}

// The lists of a lender's rule tables; a set without a before-pension list
// is not kept, so the next lookup tries again.
std::optional<TabelSetT> haalSet(int aMaatschappij)
{
    std::unique_ptr<RegelTabellenT> tabellen = RegelTabellenT::maak();
    if (!tabellen)
        return std::nullopt;
    tabellen->setMaatschappijId(aMaatschappij);
    tabellen->setValidatieAanwezig(true);
    tabellen->GetValidaties();
    TabelSetT set;
    for (int t = 0; t < kAantalTabellen; ++t)
        if (const BlackboxValidatieT *regel = tabellen->getRegel(kRegels[t]))
            set.lijsten[t] = regel->items;
    if (!set.lijsten[kVoorAOW]) {
        TDebug::Log(QStringLiteral("Geen woonquotetabellen van maatschappij %1: %2")
                        .arg(aMaatschappij)
                        .arg(tabellen->foutTekst()),
                    QStringLiteral("BepaalWoonquote"));
        return std::nullopt;
    }
    return set;
}

double zoekInSet(const WoonquoteVraagT &aVraag)
{
    SetsT &s = sets();
    QMutexLocker locker(&s.lock);
    std::optional<TabelSetT> &set = aVraag.maatschappij900 ? s.normtabellen : s.algemeen;
    if (!set)
        set = haalSet(aVraag.maatschappij900 ? kNormtabellen : kAlgemeen);
    if (!set)
        return 0;
    const int tabel = aVraag.box3 ? (aVraag.naAOW ? kBox3NaAOW : kBox3VoorAOW) : (aVraag.naAOW ? kNaAOW : kVoorAOW);
    const std::optional<WoonquoteRijenT> &rijen = set->lijsten[tabel];
    return rijen ? ZoekWoonquote(*rijen, aVraag.toetsrente, aVraag.toetsinkomen) : 0;
}

} // namespace

double ZoekWoonquote(const WoonquoteRijenT &aRijen, double aToetsrente, double aToetsinkomen)
{
    const BlackboxValidatieArrayT *laagste = nullptr;
    const BlackboxValidatieArrayT *hoogste = nullptr;
    for (const BlackboxValidatieArrayT &rij : aRijen) {
        if (!(rij.GrensMin < aToetsrente && aToetsrente <= rij.GrensMax))
            continue;
        if (!laagste || rij.MinBedrag < laagste->MinBedrag)
            laagste = &rij;
        if (!hoogste || rij.MaxBedrag > hoogste->MaxBedrag)
            hoogste = &rij;
        if (rij.MinBedrag <= aToetsinkomen && aToetsinkomen < rij.MaxBedrag)
            return rij.Percentage;
    }
    double uitkomst = 0;
    if (laagste && aToetsinkomen <= laagste->MinBedrag)
        uitkomst = laagste->Percentage;
    if (hoogste && aToetsinkomen >= hoogste->MaxBedrag)
        uitkomst = hoogste->Percentage;
    return uitkomst;
}

double BepaalWoonquote(const WoonquoteVraagT &aVraag, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    const double bandBoven = NormWaarde::Lees(db, NormWaarde::WoonquoteBandBoven);
    const double bandOnder = NormWaarde::Lees(db, NormWaarde::WoonquoteBandOnder);

    double plafond = 0;
    if (aVraag.metVerhoging) {
        WoonquoteVraagT bijBovengrens = aVraag;
        bijBovengrens.metVerhoging = false;
        bijBovengrens.eenInkomenUitgesloten = false;
        bijBovengrens.hoofdinkomen = bandBoven;
        bijBovengrens.toetsinkomen = bandBoven;
        plafond = zoekInSet(bijBovengrens);
    }

    double uitkomst = zoekInSet(aVraag);
    if (aVraag.metVerhoging && bandOnder < aVraag.toetsinkomen && aVraag.toetsinkomen < bandBoven &&
        !(aVraag.eenInkomenUitgesloten && aVraag.toetsinkomen == aVraag.hoofdinkomen))
        uitkomst = std::min(uitkomst + kVerhoging, plafond);
    return uitkomst;
}

double BepaalWoonquote(bool aNaAOW, bool aMetVerhoging, bool anEenInkomenUitgesloten, bool aMaatschappij900,
                       bool aBox3, double aHoofdinkomen, double aToetsrente, double aToetsinkomen)
{
    WoonquoteVraagT vraag;
    vraag.naAOW = aNaAOW;
    vraag.metVerhoging = aMetVerhoging;
    vraag.eenInkomenUitgesloten = anEenInkomenUitgesloten;
    vraag.maatschappij900 = aMaatschappij900;
    vraag.box3 = aBox3;
    vraag.hoofdinkomen = aHoofdinkomen;
    vraag.toetsrente = aToetsrente;
    vraag.toetsinkomen = aToetsinkomen;
    return BepaalWoonquote(vraag);
}

void VergeetWoonquoteTabellen()
{
    SetsT &s = sets();
    QMutexLocker locker(&s.lock);
    s.algemeen.reset();
    s.normtabellen.reset();
}
