// The ASR family: the members of "BPLeven.DLL" as rows, the Vermogen bij
// Overlijden term life, and the bank-savings accounts of ASR Woongerust and
// Obvion on the bank-savings base.

#include "insurers/asr/AsrVermogenBijOverlijden.h"
#include "insurers/asr/FortisASRBase.h"
#include "insurers/generic/BankSpaarBase.h"
#include "products/productdb/ValWaarden.h"

namespace {

constexpr std::uint64_t kMaandJaar = nummers({1, 5});
constexpr const char *kSpaarLog = "ASR Spaarhypotheek created";
constexpr const char *kRisicoLog = "ASR Risicoverzekering created";

const AsrRijT kAsrRijen[] = {
    {.module = {"FOSH", "ASR Spaarhypotheek", "ASR", 205, 2}, .product = AsrProductT::Spaar, .termijnen = kMaandJaar,
     .logRegel = kSpaarLog},
    {.module = {"FOWSH", "ASR Spaarhypotheek", "ASR", 340, 2}, .product = AsrProductT::WelThuis,
     .dekkingen = nummers({1, 3}), .termijnen = kMaandJaar, .logRegel = kSpaarLog},
    {.module = {"OBVSP", "ASR Spaarhypotheek t.b.v. Obvion Spaarhypotheek", "ASR", 205, 2},
     .product = AsrProductT::Spaar, .termijnen = kMaandJaar, .logRegel = kSpaarLog},
    {.module = {"FOHH", "ASR Hybride verzekering", "ASR", 205, 1}, .product = AsrProductT::Hybride,
     .dekkingen = nummers({4, 5}), .logRegel = "ASR Hybride hypotheek created"},
    {.module = {"FOHB", "ASR Hypotheek met beleggingsverzekering", "ASR", 205, 1}, .product = AsrProductT::Beleg,
     .dekkingen = nummers({4, 5}), .logRegel = "ASR Hypotheek met beleggingsverzekering created"},
    {.module = {"FOHG", "ASR Hypotheek met garantieverzekering", "ASR", 205, 1}, .product = AsrProductT::Garantie,
     .logRegel = "ASR Hypotheek met garantieverzekering created"},
    {.module = {"FORV", "ASR Risicoverzekering", "ASR", 205, 4}, .product = AsrProductT::Risico,
     .termijnen = nummers({1, 3, 4, 5}), .logRegel = kRisicoLog},
    {.module = {"FORVN", "ASR Risicoverzekering", "ASR", 205, 4}, .product = AsrProductT::RisicoNetto,
     .termijnen = nummers({1, 3, 4, 5}), .logRegel = kRisicoLog},
};

constexpr BankSpaarRijT kAsrWoongerustBankSpaar[] = {
    {.module = {"ASRBSP", "ASR Woongerust Bankspaar rekening", "ASR Woongerust", 320, 8}},
};
constexpr BankSpaarRijT kObvionBankSpaar[] = {
    {.module = {"OBVSEW", "Obvion Spaarrekening Eigen Woning", "Obvion", 10, 8}},
};

// ASR Woongerust's account adds a fixed amount to every monthly deposit it
// finds: value 334 of the product database (9 when it is missing).
class ASRwgBankSpaarBBT : public BankSpaarBaseBBT
{
public:
    using BankSpaarBaseBBT::BankSpaarBaseBBT;

    void Create() override
    {
        BankSpaarBaseBBT::Create();
        ExtraMaandbedrag = ValWaardenT(db()).GetWaarde(334, 9);
    }
};

} // namespace

void registreerAsrFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<FortisASRbaseBBT>(aRegistry, kAsrRijen);
    aRegistry.registreer<ASRVermogenBijOverlijdenrisicoBBT>();
    registreerRijen<ASRwgBankSpaarBBT>(aRegistry, kAsrWoongerustBankSpaar);
    registreerRijen<BankSpaarBaseBBT>(aRegistry, kObvionBankSpaar);
}
