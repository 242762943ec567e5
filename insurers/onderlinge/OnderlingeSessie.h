#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class RekenBibliotheekT;

// The calls into the Onderlinge library (OnderlingeBibliotheek.h) over the
// family's exchange areas.
namespace onderlinge {

inline constexpr int kGebiedGrootte = 10240;
inline constexpr int kProductLijstGrootte = 20481;

// The eight entries of a loaded library.
struct IngangenT
{
    void *initialiseer = nullptr;
    void *aanwendingen = nullptr;
    void *producten = nullptr;
    void *productInvoer = nullptr;
    void *bereken = nullptr;
    void *beeindig = nullptr;
    void *rekenrente = nullptr;
    void *ketengegevens = nullptr;

    static IngangenT uit(const RekenBibliotheekT &aBibliotheek);
};

// The entry names, in the order the library is loaded with.
const char *const *ingangNamen();
int aantalIngangen();

// The exchange areas: shared by every module of the family and reused by
// every calculation, so a calculation holds the family's busy guard while it
// uses them.
struct GebiedenT
{
    QByteArray aanwendingen{kGebiedGrootte, '\0'};
    QByteArray producten{kProductLijstGrootte, '\0'};
    QByteArray sjabloon{kGebiedGrootte, '\0'};
    QByteArray productInvoer{kGebiedGrootte, '\0'};
    QByteArray personenInvoer{kGebiedGrootte, '\0'};
    QByteArray productInvoer2{kGebiedGrootte, '\0'};
    QByteArray personenInvoer2{kGebiedGrootte, '\0'};
    QByteArray resultaatCodes{kGebiedGrootte, '\0'};
    QByteArray resultaatWaarden{kGebiedGrootte, '\0'};

    static GebiedenT &familie();
    // Every area back to zeros.
    void wis();
};

// A text into an area as Windows-1252 with its closing zero; false (and the
// area left empty) when it does not fit.
bool zetInGebied(QByteArray &aGebied, const QString &aTekst);
// The text of an area up to its first zero.
QString uitGebied(const QByteArray &aGebied);

// One session of the library. The destructor closes a session that is still
// open, so a calculation that stops half-way never leaves one behind.
class SessieT
{
public:
    SessieT(const IngangenT &anIngangen, GebiedenT &aGebieden, QByteArray &aMelding);
    ~SessieT();
    SessieT(const SessieT &) = delete;
    SessieT &operator=(const SessieT &) = delete;

    // Each answers the library's result: 0 done, PD_TE_LANG when an answer
    // did not fit its area, any other number failed.
    int initialiseer();
    int bepaalAanwendingen();
    int bepaalProducten(const QString &aProductGroep);
    int bepaalProductInvoer(const QString &aProductCode, int anAantalVerzekerden, const QString &aPremieBasis,
                            const QString &aProductGroep, bool aBedrijfsSparen);
    // With the first inputs or, with aTweede, the second ones.
    int bereken(const QString &aProductCode, bool aTweede);
    int beeindig();
    bool open() const { return fOpen; }

private:
    const IngangenT &fIngangen;
    GebiedenT &fGebieden;
    QByteArray &fMelding;
    std::int32_t fSessie1 = 0;
    std::int32_t fSessie2 = 0;
    bool fOpen = false;
};

} // namespace onderlinge
