#pragma once
// The entry scene "Menu" (built by MenuSahnesi.cpp).

// Tells the shared exit panel which menu operations its two buttons call.
void MenuPanelleriniKaydet();
