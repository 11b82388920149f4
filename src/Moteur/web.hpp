#pragma once
#include <functional>
#include <string>

// The browser's side of the engine (Emscripten builds only).
namespace moteur::web {

// Mounts the documents folder on the browser's IndexedDB and fills it from there; `suite` runs once it is filled
// (or, when IndexedDB cannot be read, once that is said: the game then plays without keeping anything).
void monter_documents(const std::string& dossier, std::function<void()> suite);
// Something was written in the documents folder: it is copied to IndexedDB. One copy runs at a time; writes made
// while it runs are carried by one more copy after it.
void documents_changes();
// A number drawn once for this browser and kept in its local storage (0 when it cannot be kept): the device's
// identity where no machine id exists.
double graine_appareil();
// Whether the page has written this lot of resources (and the common one) under the resources folder; asking
// fetches it first.
bool lot_pret(const std::string& lot);
// A new tab, the page's own staying as it is.
void ouvrir_onglet(const std::string& adresse);

}  // namespace moteur::web
