#pragma once

// The comparison document's maker: the advice-report generator fills the
// comparison template with the list the comparison gathered, on the
// OpenXML medium of the dossier's folder, and the document is generated
// with its fields locked. Start-up installs it for VergelijkerHandlerT.

#include "reports/documents/comparison/VergelijkerHandler.h"

// The client's age up to which the generator's own runs go.
inline constexpr int kVergelijkingHorizonLeeftijd = 55;
// The document variable that carries the adviser's motivation.
inline const QString kVergelijkMotivatieVariabele = QStringLiteral("VergelijkMotivatie");

bool MaakVergelijkingsDocument(const VergelijkingsDocumentT &aDocument, QString &aReden);
// Installs MaakVergelijkingsDocument as the comparison's maker.
void InstalleerVergelijkingsGenerator();
