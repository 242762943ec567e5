#include "shell/startup/KtoDienst.h"

#include "core/base/Exceptions.h"

namespace {

class KtoDienstAdapterT : public KtoDienstT
{
public:
    explicit KtoDienstAdapterT(std::unique_ptr<ISYD> aKlant) : fKlant(std::move(aKlant)) {}

    QString echoTest(const QString &aText) override { return fKlant->echoTest(aText); }

    KtoNieuweGebruikerT addGebruiker(const KtoBeheerAccountT &anAccount, int anAboId,
                                     const KtoGebruikerInpT &aGebruiker) override
    {
        // The administrator account comes whole from the installation's
        // settings; a missing piece is refused before anything is sent.
        bool getal = false;
        const int master = anAccount.masterId.trimmed().toInt(&getal);
        if (anAccount.gebruiker.isEmpty() || anAccount.wachtwoord.isEmpty() || !getal)
            throw ETarvoError(QStringLiteral("Het beheeraccount van de KTO-dienst is niet volledig ingesteld."));
        const NewGebruikerT n = fKlant->addGebruiker(
            anAccount.gebruiker, anAccount.wachtwoord, master, anAboId,
            GebruikerInpT{aGebruiker.Geslacht, aGebruiker.Naam, aGebruiker.Functie, aGebruiker.Email});
        return {n.UserName, n.Password};
    }

private:
    std::unique_ptr<ISYD> fKlant;
};

} // namespace

std::unique_ptr<KtoDienstT> MaakKtoDienst(std::unique_ptr<ISYD> aKlant)
{
    if (!aKlant)
        return nullptr;
    return std::make_unique<KtoDienstAdapterT>(std::move(aKlant));
}
