#pragma once

// The advice wizard's HDN object comes from this layer: the program's
// start-up installs the factory once, after which every wizard makes its
// message object on first use.

void InstalleerAdviceHDNObject();
