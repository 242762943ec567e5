#include "pages/mortgage/financing/common/KostenTools.h"

namespace {
std::unique_ptr<KostenToolsT> &geinstalleerdeKostenTools()
{
    static std::unique_ptr<KostenToolsT> tools;
    return tools;
}
} // namespace

KostenToolsT *KostenToolsT::programma()
{
    return geinstalleerdeKostenTools().get();
}

void KostenToolsT::installeer(std::unique_ptr<KostenToolsT> aTools)
{
    geinstalleerdeKostenTools() = std::move(aTools);
}
