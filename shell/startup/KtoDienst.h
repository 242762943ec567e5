#pragma once

// The office settings' survey user administration on the survey service
// client (the office dialogs know only their own KtoDienstT).

#include "exchange/survey/SYDKlant.h"
#include "shell/office/KantoorDiensten.h"

#include <memory>

// None when there is no client. The adapter's calls raise SYDFoutT.
std::unique_ptr<KtoDienstT> MaakKtoDienst(std::unique_ptr<ISYD> aKlant);
