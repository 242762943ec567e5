#pragma once

#include "products/contract/UitvaartBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class ProductDb;

// The class-level facts of a funeral module: its code (the insurer code a
// funeral policy keeps in Product), its name and its insurer. Each code has
// its Verzekering row (kind 11) in the product database.
struct UitvaartModuleInfoT
{
    QString code;
    QString naam;
    int maatschappijId = 0;
};

// The product modules the program knows, by code and by name. Each insurer
// family adds its modules with one explicit registration function (for
// example registreerVrijeInvoer); the controller calls those functions once
// when it is built. No module registers itself from a static initializer:
// such objects are dropped from static libraries when nothing refers to them.
class BlackboxRegistryT
{
public:
    using FabriekT = std::function<std::unique_ptr<VerzekeringBlackboxT>(ProductDb &)>;
    using RegistratieT = void (*)(BlackboxRegistryT &);

    struct ModuleT
    {
        VerzekeringModuleInfoT info;
        FabriekT fabriek;
    };

    // Adds a module class with its class-level information; a later
    // registration of the same code (case ignored) replaces the earlier one.
    template <class M>
    void registreer()
    {
        voegToe(M::klasseInfo(), [](ProductDb &aDb) { return std::make_unique<M>(aDb); });
    }
    void voegToe(const VerzekeringModuleInfoT &anInfo, FabriekT aFabriek);

    // Runs each family's registration.
    void registreerFamilies(std::initializer_list<RegistratieT> aFamilies);

    // The module of a code or of a name, letter case ignored; none when the
    // registry does not have it.
    const ModuleT *zoekCode(const QString &aCode) const;
    const ModuleT *zoekNaam(const QString &aNaam) const;

    // A new module of the code, created (its virtual constructor run); none
    // for an unknown code. The caller owns it.
    // aMaatschappij, when given, supplies the insurer's record (a cached one)
    // so that the module need not read it.
    using MaatschappijBronT = std::function<BlackboxMaatschappijP(int)>;
    std::unique_ptr<VerzekeringBlackboxT> maak(const QString &aCode, ProductDb &aDb,
                                               const MaatschappijBronT &aMaatschappij = {}) const;
    std::unique_ptr<VerzekeringBlackboxT> maakOpNaam(const QString &aNaam, ProductDb &aDb,
                                                     const MaatschappijBronT &aMaatschappij = {}) const;

    // The funeral modules: a family of its own contract (UitvaartBlackboxT),
    // registered by the same family functions, looked up by code (case
    // ignored). A code registered twice counts in dubbeleCodes as well.
    using UitvaartFabriekT = std::function<std::unique_ptr<UitvaartBlackboxT>(ProductDb &)>;
    struct UitvaartModuleT
    {
        UitvaartModuleInfoT info;
        UitvaartFabriekT fabriek;
    };
    void voegUitvaartToe(const UitvaartModuleInfoT &anInfo, UitvaartFabriekT aFabriek);
    const UitvaartModuleT *zoekUitvaartCode(const QString &aCode) const;
    // A new funeral module of the code, owned by the caller; none for an
    // unknown code.
    std::unique_ptr<UitvaartBlackboxT> maakUitvaart(const QString &aCode, ProductDb &aDb) const;
    QList<UitvaartModuleInfoT> uitvaartModules() const;

    int aantal() const { return int(fModules.size()); }
    // The codes that were registered more than once (the later registration
    // replaced the earlier one). One code must yield one class: the registry
    // sweep test requires this list empty for the program's families.
    const QStringList &dubbeleCodes() const { return fDubbel; }
    QList<VerzekeringModuleInfoT> modules() const;

private:
    std::vector<ModuleT> fModules;
    std::vector<UitvaartModuleT> fUitvaartModules;
    QStringList fDubbel;
};

// The free-input modules: "XXXXSP" savings, "XXXXLEV" life, "XXXXBSP" bank
// savings and "XXXXRIS" term life; the general insurer (id 6), starting
// position 21 only.
void registreerVrijeInvoer(BlackboxRegistryT &aRegistry);
