#pragma once

// The capital-growth graph of restoration advice: from one existing capital
// policy, its restoration approach and the replacing product it works out
// the figures of the current policy (HuidigeWaarden) and of the situation
// after the advice (NieuweWaarden), draws both as area series with labels
// of their end capitals and returns, and hands the outcome to the
// restoration document (HerstelAdviesUitkomstT).
//
// A page calls: IsResultaat (and for the real-return basis ReeelRendement
// and RisicoProfielNaam), Bereken, Teken; then it reads the containers.

#include "core/base/Types.h"
#include "modules/restoration/formulas/HerstelAdviesUtils.h"
#include "modules/restoration/graph/CG.h"
#include "reports/pfa/PFAHerstelAdvies.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class GemengdeVerzekeringDataT;

// The figures of one situation.
struct SerieWaardeContainer
{
    int StartJaar = 0;
    double Maandpremie = 0;
    double ExtraInleg = 0;
    double TekortVerwacht = 0;
    double TekortGarantie = 0;
    double Verwacht = 0;
    double Garantie = 0;
    double Verwacht4 = 0;
    double NettoRendement = 0;
    double GarantieRendement = 0;
    int Looptijd = 0;
    int RestLooptijd = 0;
    int PremieLooptijd = 0;
    int RestPremieLooptijd = 0;
    bool IsNieuw = false;

    bool heeftGarantie() const { return Garantie > 1; }
};

// What the graph reads of the policy and its replacing product, as plain
// figures.
struct HerstelGrafiekInvoerT
{
    TDateTime polisDatum = 0;
    double polisWaarde = 0;
    double kapitaalBijLeven = 0;
    double geschatDoelvermogen = 0;
    double garantiekapitaal = 0;
    int origineleLooptijd = 0;
    int looptijdPremie = 0;
    double maandpremie = 0;
    // The replacing product.
    int nieuwLooptijd = 0;
    int nieuwPremieLooptijd = 0;
    double nieuwStorting = 0;
    double nieuwPremie = 0;
    double nieuwBrutoRendement = 0;
    double nieuwKosten = 0;
    double nieuwEindKapitaal = 0;
    double nieuwGarantieKapitaal = 0;
    bool kostenDetailAan = false;
    herstel::KostenDetailsT kostenDetails;

    // The policy's figures and those of its first restoration item's
    // product (zero without one).
    static HerstelGrafiekInvoerT van(const GemengdeVerzekeringDataT &aPolis);
};

// A return as the labels show it: "??" when unknown, else one decimal.
QString formatRendement(double aRendement);

class HerstelAdviesGrafiekControllerT
{
public:
    // The image is the caller's; the graph draws on it.
    explicit HerstelAdviesGrafiekControllerT(QImage *anAfbeelding);
    ~HerstelAdviesGrafiekControllerT();

    bool IsResultaat = false;
    // -1: the 4 % basis; otherwise the gross return of the risk profile.
    double ReeelRendement = -1;
    QString RisicoProfielNaam;

    // Today, for the whole years elapsed since the policy started.
    void SetVandaag(TDateTime aVandaag) { fVandaag = aVandaag; }

    void Bereken(const GemengdeVerzekeringDataT &aPolis, int aKeuze);
    void Bereken(const HerstelGrafiekInvoerT &anInvoer, int aKeuze);
    void Teken();

    SerieWaardeContainer &HuidigeWaarden() { return fHuidig; }
    SerieWaardeContainer &NieuweWaarden();
    SerieWaardeContainer &GetWaarden() { return IsResultaat ? NieuweWaarden() : fHuidig; }

    TCurveGraph &Grafiek() { return *fGrafiek; }
    int Keuze() const { return fKeuze; }
    int VerstrekenJaren() const { return fVerstrekenJaren; }
    int MaxJaren() const { return fMaxJaren; }
    double YMax() const { return fYMax; }

    // What the restoration document reads.
    HerstelAdviesUitkomstT Uitkomst();

    // A label of the last drawing: its text, amount text and row.
    struct LabelT
    {
        QString tekst;
        QString bedrag;
        int rij = 0;
    };
    const std::vector<LabelT> &Labels() const { return fLabels; }

    // Keeps row x when more than 20 pixels from row y, else puts it 20
    // above (x < y) or below y.
    static int Scheid(int x, int y);

private:
    struct ReeksT
    {
        SerieWaardeContainer *container = nullptr;
        double rendement = 0;
    };

    void berekenHuidig();
    void berekenNieuw();
    std::vector<double> jaarWaarden(const SerieWaardeContainer &W, double aPremie, double aStart,
                                    double aRendement, bool aNieuw) const;
    void reeks(TCurveGraph &aGrafiek, int aSerie, TCGBezierPointArray &aPunten);
    void overlay(TCurveGraph &aGrafiek, QImage &aBuffer);
    void label(QImage &aBuffer, int a, int aRij, const QString &aTekst, double aBedrag);

    QImage *fAfbeelding = nullptr;
    std::unique_ptr<TCurveGraph> fGrafiek;
    SerieWaardeContainer fHuidig;
    // 0 none, 1 and 4 replace, 2 adjust, 3 supplement.
    std::array<SerieWaardeContainer, 4> fNieuw;
    HerstelGrafiekInvoerT fInvoer;
    int fKeuze = 0;
    TDateTime fVandaag = 0;
    int fVerstrekenJaren = 0;
    double fNieuwRendement = 0;
    int fMaxJaren = 0;
    double fYMax = 0;
    std::vector<ReeksT> fReeksen;
    std::vector<LabelT> fLabels;
};
