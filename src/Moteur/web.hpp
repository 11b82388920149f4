#pragma once
#include <functional>
#include <string>

// The browser's side of the engine (Emscripten builds only).
namespace moteur::web {

// The canvas has at most this many pixels per CSS pixel, whatever the screen's density.
inline constexpr double pixels_par_point_max = 2;

// Mounts the documents folder on the browser's IndexedDB and fills it from there; `suite` runs once it is filled
// (or, when IndexedDB cannot be read, once that is said: the game then plays without keeping anything).
void monter_documents(const std::string& dossier, std::function<void()> suite);
// Something was written in the documents folder: it is copied to IndexedDB. One copy runs at a time; writes made
// while it runs are carried by one more copy after it.
void documents_changes();
// A number drawn once for this browser and kept in its local storage (0 when it cannot be kept): the device's
// identity where no machine id exists.
double graine_appareil();
// A new tab, the page's own staying as it is.
void ouvrir_onglet(const std::string& adresse);

}  // namespace moteur::web
