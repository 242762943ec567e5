#pragma once

class BlackboxRegistryT;

// The Cordares modules: the Hypotheek Risico Plan.
void registreerCordaresFamilie(BlackboxRegistryT &aRegistry);
