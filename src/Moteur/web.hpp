#pragma once
#include <functional>
#include <string>

// The browser's side of the engine (Emscripten builds only).
namespace moteur::web {

// The canvas has at most this many pixels per CSS pixel, whatever the screen's density.
inline constexpr double pixels_par_point_max = 2;

// Fills the documents folder (in memory) from the browser's IndexedDB; `suite` runs once it is filled. Only one tab
// writes to IndexedDB: another tab that plays meanwhile is told so in an alert and keeps nothing. Without IndexedDB,
// or when it cannot be read, the game plays without keeping anything, which it says once.
void monter_documents(const std::string& dossier, std::function<void()> suite);
// A document was written or removed: that file alone is copied to (or removed from) IndexedDB as soon as the frame's
// code returns. A copy refused or unanswered within `limite_indexeddb_ms` is said once and tried again later.
void document_change(const std::string& chemin);
constexpr double limite_indexeddb_ms = 5000;
// Asks the browser once not to evict the documents when it runs short of room.
void garder_documents();
// True once for a finger whose touch the browser cancelled (a system gesture), which SDL reports as lifted.
bool doigt_annule(double identifiant);
// A number drawn once for this browser and kept in its local storage (0 when it cannot be kept): the device's
// identity where no machine id exists.
double graine_appareil();
// Whether the page has written this lot of resources (and the common one) under the resources folder; asking
// fetches it first.
bool lot_pret(const std::string& lot);
// Some lot of resources is still on its way.
bool lots_en_route();
// Starts the browser decoding a sound file off the main thread, resampled to `frequence`: the decode's number, 0 when
// the browser cannot (no Web Audio, the file unreadable).
int decoder_son(const std::string& chemin, int frequence);
// -1 while it decodes, -2 when it failed, else the number of frames decoded.
double son_decode(int numero);
// Copies `nombre` frames decoded from frame `debut`, interleaved on `canaux` channels (1 or 2), as 16-bit integers
// or 32-bit floats, into `destination` (room for them all).
void copier_son(int numero, void* destination, int debut, int nombre, int canaux, bool flottants);
// The decode's result is not wanted (any more).
void oublier_son(int numero);
// A new tab, the page's own staying as it is.
void ouvrir_onglet(const std::string& adresse);

}  // namespace moteur::web
