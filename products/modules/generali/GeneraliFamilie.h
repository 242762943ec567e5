#pragma once

class BlackboxRegistryT;

// Generali's term lives ("GVRIS", "XMRIS") and savings insurances ("GVST",
// "HTST").
void registreerGeneraliFamilie(BlackboxRegistryT &aRegistry);
