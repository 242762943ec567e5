#include "insurers/onderlinge/OnderlingeSessie.h"

#include "core/base/Windows1252.h"
#include "insurers/onderlinge/OnderlingeBibliotheek.h"
#include "products/bridge/RekenBibliotheek.h"

#include <cstring>
#include <iterator>

namespace onderlinge {

namespace {

constexpr const char *kNamen[] = {PD_INGANG_INITIALISEER, PD_INGANG_AANWENDINGEN, PD_INGANG_PRODUCTEN,
                                  PD_INGANG_PRODUCTINVOER, PD_INGANG_BEREKEN,     PD_INGANG_BEEINDIG,
                                  PD_INGANG_REKENRENTE,    PD_INGANG_KETENGEGEVENS};

template <class F>
F als(void *anIngang)
{
    return reinterpret_cast<F>(anIngang);
}

QByteArray ansi(const QString &aTekst)
{
    return Windows1252T::encode(aTekst);
}

} // namespace

IngangenT IngangenT::uit(const RekenBibliotheekT &aBibliotheek)
{
    IngangenT i;
    i.initialiseer = aBibliotheek.ingang(PD_INGANG_INITIALISEER);
    i.aanwendingen = aBibliotheek.ingang(PD_INGANG_AANWENDINGEN);
    i.producten = aBibliotheek.ingang(PD_INGANG_PRODUCTEN);
    i.productInvoer = aBibliotheek.ingang(PD_INGANG_PRODUCTINVOER);
    i.bereken = aBibliotheek.ingang(PD_INGANG_BEREKEN);
    i.beeindig = aBibliotheek.ingang(PD_INGANG_BEEINDIG);
    i.rekenrente = aBibliotheek.ingang(PD_INGANG_REKENRENTE);
    i.ketengegevens = aBibliotheek.ingang(PD_INGANG_KETENGEGEVENS);
    return i;
}

const char *const *ingangNamen()
{
    return kNamen;
}

int aantalIngangen()
{
    return int(std::size(kNamen));
}

GebiedenT &GebiedenT::familie()
{
    static GebiedenT theGebieden;
    return theGebieden;
}

void GebiedenT::wis()
{
    for (QByteArray *g : {&aanwendingen, &producten, &sjabloon, &productInvoer, &personenInvoer, &productInvoer2,
                          &personenInvoer2, &resultaatCodes, &resultaatWaarden})
        g->fill('\0');
}

bool zetInGebied(QByteArray &aGebied, const QString &aTekst)
{
    aGebied.fill('\0');
    const QByteArray bytes = ansi(aTekst);
    if (bytes.size() + 1 > aGebied.size())
        return false;
    std::memcpy(aGebied.data(), bytes.constData(), std::size_t(bytes.size()));
    return true;
}

QString uitGebied(const QByteArray &aGebied)
{
    const qsizetype nul = aGebied.indexOf('\0');
    return Windows1252T::decode(nul < 0 ? aGebied : aGebied.left(nul));
}

SessieT::SessieT(const IngangenT &anIngangen, GebiedenT &aGebieden, QByteArray &aMelding)
    : fIngangen(anIngangen), fGebieden(aGebieden), fMelding(aMelding)
{
}

SessieT::~SessieT()
{
    if (fOpen)
        beeindig();
}

int SessieT::initialiseer()
{
    const int r = als<PDInitialiseerSessieF>(fIngangen.initialiseer)("Dravelin", "OGOS_Onderlinge", "prdf_og.dsn", 69, 0,
                                                                    -1, &fSessie1, &fSessie2, fMelding.data(),
                                                                    int32_t(fMelding.size()));
    fOpen = r == 0;
    return r;
}

int SessieT::bepaalAanwendingen()
{
    return als<PDBepaalAanwendingenExternF>(fIngangen.aanwendingen)(
        fSessie1, fSessie2, fGebieden.aanwendingen.data(), int32_t(fGebieden.aanwendingen.size()), fMelding.data(),
        int32_t(fMelding.size()));
}

int SessieT::bepaalProducten(const QString &aProductGroep)
{
    const QByteArray groep = ansi(aProductGroep);
    return als<PDBepaalProductenExternF>(fIngangen.producten)(fSessie1, fSessie2, groep.constData(), 0,
                                                               fGebieden.producten.data(),
                                                               int32_t(fGebieden.producten.size()), fMelding.data(),
                                                               int32_t(fMelding.size()));
}

int SessieT::bepaalProductInvoer(const QString &aProductCode, int anAantalVerzekerden, const QString &aPremieBasis,
                                 const QString &aProductGroep, bool aBedrijfsSparen)
{
    const QByteArray code = ansi(aProductCode);
    const QByteArray basis = ansi(aPremieBasis);
    const QByteArray groep = ansi(aProductGroep);
    return als<PDBepaalProductInvoerF>(fIngangen.productInvoer)(
        fSessie1, fSessie2, code.constData(), anAantalVerzekerden, 0, basis.constData(), groep.constData(),
        aBedrijfsSparen ? -1 : 0, fGebieden.sjabloon.data(), int32_t(fGebieden.sjabloon.size()), fMelding.data(),
        int32_t(fMelding.size()));
}

int SessieT::bereken(const QString &aProductCode, bool aTweede)
{
    const QByteArray code = ansi(aProductCode);
    const QByteArray &product = aTweede ? fGebieden.productInvoer2 : fGebieden.productInvoer;
    const QByteArray &personen = aTweede ? fGebieden.personenInvoer2 : fGebieden.personenInvoer;
    return als<PDBerekenProductExternF>(fIngangen.bereken)(
        fSessie1, fSessie2, code.constData(), product.constData(), personen.constData(), fGebieden.resultaatCodes.data(),
        int32_t(fGebieden.resultaatCodes.size()), fGebieden.resultaatWaarden.data(),
        int32_t(fGebieden.resultaatWaarden.size()), fMelding.data(), int32_t(fMelding.size()));
}

int SessieT::beeindig()
{
    fOpen = false;
    return als<PDBeeindigSessieF>(fIngangen.beeindig)(&fSessie1, fSessie2, fMelding.data(), int32_t(fMelding.size()));
}

} // namespace onderlinge
