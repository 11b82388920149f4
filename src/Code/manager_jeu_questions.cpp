#include "manager_jeu_questions.hpp"

#include <algorithm>
#include <array>

#include "Moteur/journal.hpp"
#include "tools.hpp"

using tarvex::ListeRef;
using tarvex::Valeur;

namespace {

bool difficulte_connue(const std::string& d) {
  return std::find(Director::difficultes.begin(), Director::difficultes.end(), d) != Director::difficultes.end();
}

void erreur(const std::string& texte) { moteur::journal("ERREUR : questions : " + texte); }

// Fisher-Yates on the game's random generator, so a seeded run gives the same order again.
void melanger(std::vector<int>& v) {
  for (std::size_t i = v.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(tools::randomiser(0, static_cast<int>(i - 1)));
    std::swap(v[i - 1], v[j]);
  }
}

// A history piece counts only when it is digits alone naming a row of the database (1 to n).
int identifiant(const Valeur& piece, int n) {
  const std::string& t = piece.texte();
  if (t.empty() || t.size() > 10) return 0;
  long long v = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v >= 1 && v <= n ? static_cast<int>(v) : 0;
}

// The k-th last element of a list (k from 1), absent when the list is shorter.
Valeur kieme_dernier(const ListeRef& l, std::size_t k) {
  if (!l || k > l->taille()) return {};
  return l->elements[l->taille() - k];
}

// A whole number at least 0, or -1.
int seuil(const Valeur& v) {
  const int n = v.entier(-1);
  return v.est_nombre() && v.nombre() == static_cast<double>(n) ? n : -1;
}
}  // namespace

const tarvex::Signaux<Manager_Questions_Jeu> Manager_Questions_Jeu::signaux{
    {"tri questions", &Manager_Questions_Jeu::signal_tri_questions},
    {"choisir une question", &Manager_Questions_Jeu::signal_choisir_une_question},
    {"virer question", &Manager_Questions_Jeu::virer_question},
};

void Manager_Questions_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Questions_Jeu::signal_tri_questions(const tarvex::Paquet& p) {
  const bool triees = tri_questions();
  if (p.expediteur != nullptr) p.expediteur->get_data = triees;
}

void Manager_Questions_Jeu::signal_choisir_une_question(const tarvex::Paquet& p) {
  // Nothing when the bank cannot be read: an empty record would mean every question was asked.
  if (auto r = choisir_une_question()) p.expediteur->get_data = std::move(r);
}

void Manager_Questions_Jeu::virer_question(const tarvex::Paquet& p) { ecarter_question(p.arg(2).texte()); }

ListeRef Manager_Questions_Jeu::liste_de(const std::string& diffic) const {
  if (!director->liste_questions) return nullptr;
  return director->liste_questions->membre(diffic).liste();
}

ListeRef Manager_Questions_Jeu::liste_questions_courantes() const { return liste_de(diffic_courante); }

// The valid ids of a history file in file order; complet tells whether they cover 1 to n.
std::vector<int> Manager_Questions_Jeu::lire_historique(const std::string& fichier, int n, bool& complet) {
  std::vector<int> ids;
  const Valeur lu = demander({"recuperer fichier", fichier});
  std::vector<char> vus(static_cast<std::size_t>(n) + 1, 0);
  int differents = 0, illisibles = 0;
  if (const auto pieces = lu.liste()) {
    ids.reserve(pieces->taille());
    for (const auto& piece : pieces->elements) {
      const int id = identifiant(piece, n);
      if (id == 0) {
        illisibles += piece.texte().empty() ? 0 : 1;  // an empty file reads as one empty word
        continue;
      }
      ids.push_back(id);
      if (vus[static_cast<std::size_t>(id)] == 0) {
        vus[static_cast<std::size_t>(id)] = 1;
        ++differents;
      }
    }
  }
  // Said once per file and reading: the ids that are good are kept, the rest is left out.
  if (illisibles > 0)
    erreur("historique " + fichier + " : " + std::to_string(illisibles) + " entree(s) illisible(s) ignoree(s)");
  complet = n > 0 && differents == n;
  return ids;
}

bool Manager_Questions_Jeu::tri_questions() {
  const std::string& theme = director->bdd;
  if (theme.empty()) {
    erreur("tri sans theme, rien a trier");
    return false;
  }
  if (!director->liste_questions) director->liste_questions = tarvex::liste({"nil"});
  for (const char* diffic : Director::difficultes) {
    auto liste = tarvex::liste();
    director->liste_questions->membres[diffic] = liste;
    const Valeur compte = demander({"nombre entrees bdd", diffic});
    const int n = seuil(compte);
    // Without a count nothing can be checked: the history files stay as they are. The bank has said why.
    if (n < 0) return false;
    nombre_entrees = n;
    const std::string nom = theme + "_" + diffic;
    bool perim_complet = false, fuir_complet = false;
    std::vector<int> perim = lire_historique("questions_perim_" + nom, n, perim_complet);
    std::vector<int> fuir = lire_historique("questions_fuir_" + nom, n, fuir_complet);
    // Every question answered: the history starts again, but this game still asks them last.
    if (perim_complet) envoyer({"ecrire fichier", "questions_perim_" + nom, tarvex::liste()});
    melanger(fuir);
    melanger(perim);

    std::vector<char> vus(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> deja;
    deja.reserve(fuir.size() + perim.size());
    for (const auto* morceau : {&fuir, &perim}) {
      for (const int id : *morceau) {
        if (vus[static_cast<std::size_t>(id)] != 0) continue;
        vus[static_cast<std::size_t>(id)] = 1;
        deja.push_back(id);
      }
    }
    std::vector<int> jamais;
    jamais.reserve(static_cast<std::size_t>(n) - deja.size());
    for (int id = 1; id <= n; ++id) {
      if (vus[static_cast<std::size_t>(id)] == 0) jamais.push_back(id);
    }
    melanger(jamais);

    liste->elements.reserve(static_cast<std::size_t>(n));
    for (const int id : jamais) liste->elements.emplace_back(id);
    for (const int id : deja) liste->elements.emplace_back(id);
  }
  return true;
}

ListeRef Manager_Questions_Jeu::choisir_une_question() {
  const Valeur config = demander({"recup config niveau"});
  config_niveau = config.liste();
  if (!config_niveau) erreur("configuration de niveau absente, difficulte inchangee");
  if (director->mode == "challenge") {
    ajuster_difficulte_challenge();
  } else if (director->mode == "blitz") {
    ajuster_difficulte_blitz();
  }
  if (!difficulte_connue(director->diffic_en_cours)) {
    erreur("difficulte inconnue \"" + director->diffic_en_cours + "\", remplacee par \"moyen\"");
    director->diffic_en_cours = "moyen";
  }
  question = prendre_question(director->diffic_en_cours);
  return question;
}

void Manager_Questions_Jeu::ajuster_difficulte_challenge() {
  if (!config_niveau) return;
  const std::size_t niveau = static_cast<std::size_t>(std::clamp(director->niveau, 1, 8));
  const ListeRef entree = config_niveau->at(niveau).liste();
  std::array<int, 3> seuils{-1, -1, -1};
  for (std::size_t i = 0; entree && i < 3; ++i) seuils[i] = seuil(entree->at(i + 1));
  if (std::any_of(seuils.begin(), seuils.end(), [](int s) { return s < 0; })) {
    erreur("seuils du niveau " + std::to_string(niveau) + " invalides, difficulte inchangee");
    return;
  }
  const std::string d = director->diffic_en_cours;
  const auto position = std::find(Director::difficultes.begin(), Director::difficultes.end(), d);
  if (position == Director::difficultes.end()) return;
  const int t = seuils[static_cast<std::size_t>(position - Director::difficultes.begin())];
  const int n = std::min(std::max(director->couronnes, 0), t);

  // Newest answer first; all n must be at the current difficulty before anything moves.
  int bonnes = 0, mauvaises = 0;
  for (int k = 1; k <= n; ++k) {
    if (kieme_dernier(director->recap_diffic_reponses, static_cast<std::size_t>(k)) != Valeur(d)) return;
    if (kieme_dernier(director->recap_reponses, static_cast<std::size_t>(k)) == Valeur("good")) {
      ++bonnes;
    } else {
      ++mauvaises;
    }
  }
  const int tf = seuils[0], td = seuils[2];
  std::string r = d;
  if (bonnes == t) {
    if (d == "facile") r = "moyen";
    if (d == "moyen" && td > 0) r = "difficile";
  }
  // Both tests read d as it was; a step down stands over a step up.
  if (mauvaises == t) {
    if (d == "moyen" && tf > 0) r = "facile";
    if (d == "difficile") r = "moyen";
  }
  director->diffic_en_cours = r;
}

void Manager_Questions_Jeu::ajuster_difficulte_blitz() {
  // The number follows the answers given, so a resumed game can neither shift nor overrun the sequence.
  director->numero_blitz_question = std::clamp(director->checks + 1, 1, Director::nombre_questions_blitz);
  director->ouverture_blitz = false;
  if (!config_niveau) return;
  const ListeRef sequence = config_niveau->at(1).liste();
  const std::string lettre =
      sequence ? sequence->at(static_cast<std::size_t>(director->numero_blitz_question)).texte() : std::string();
  if (lettre == "f") {
    director->diffic_en_cours = "facile";
  } else if (lettre == "m") {
    director->diffic_en_cours = "moyen";
  } else if (lettre == "d") {
    director->diffic_en_cours = "difficile";
  } else {
    erreur("sequence blitz sans lettre valide en position " + std::to_string(director->numero_blitz_question) +
           ", difficulte inchangee");
  }
}

ListeRef Manager_Questions_Jeu::prendre_question(std::string diffic) {
  for (;;) {
    diffic_courante = diffic;
    nom_bdd = director->bdd + "_" + diffic;
    const ListeRef liste = liste_de(diffic);
    if (liste && !liste->elements.empty()) {
      const Valeur tete = liste->elements.front();
      const int id = seuil(tete);
      if (id >= 1) {
        numero_question = id;
        const Valeur lu = demander({"choisir dans liste questions", diffic, id});
        // A bank that cannot read proves nothing about the id: the question stays in its list.
        if (!lu.est_liste()) {
          numero_question = 0;
          return nullptr;
        }
        const ListeRef r = lu.liste();
        if (r->at(1).est_texte()) return r;
      }
      erreur("question " + tete.en_texte() + " absente de la base " + director->bdd + " " + diffic +
             ", retiree de la liste");
      liste->elements.erase(liste->elements.begin());
      continue;
    }
    std::string repli;
    if (diffic == "facile") {
      repli = "moyen";
    } else if (diffic == "moyen") {
      repli = "difficile";
    } else {
      auto pleine = [this](const char* d) {
        const ListeRef l = liste_de(d);
        return l && !l->elements.empty();
      };
      if (pleine("moyen")) {
        repli = "moyen";
      } else if (pleine("facile")) {
        repli = "facile";
      }
    }
    if (repli.empty()) {
      numero_question = 0;
      return tarvex::liste();
    }
    director->diffic_en_cours = repli;
    diffic = repli;
  }
}

void Manager_Questions_Jeu::ecarter_question(const std::string& raison) {
  if (raison != "perim" && raison != "fuir") {
    erreur("raison de mise de cote inconnue \"" + raison + "\"");
    return;
  }
  if (numero_question <= 0) {
    erreur("aucune question courante a mettre de cote");
    return;
  }
  const std::string fichier = "questions_" + raison + "_" + nom_bdd;
  const std::string id = std::to_string(numero_question);
  const ListeRef pieces = demander({"recuperer fichier", fichier}).liste();
  const bool deja = pieces && std::any_of(pieces->elements.begin(), pieces->elements.end(),
                                          [&](const Valeur& p) { return p.texte() == id; });
  if (!deja) envoyer({"ajouter dans fichier", fichier, numero_question});
  // The current question is the head of its list; looking for its id guards against a list replaced since.
  if (const ListeRef liste = liste_questions_courantes()) {
    auto& e = liste->elements;
    const auto it = std::find(e.begin(), e.end(), Valeur(numero_question));
    if (it != e.end()) e.erase(it);
  }
  numero_question = 0;
}
