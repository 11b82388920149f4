#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Moteur/journal.hpp"
#include "harnais.hpp"
#include "joueur/joueur.hpp"
#include "partie.hpp"

namespace {

namespace fs = std::filesystem;

std::string lire(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrire(const std::string& fichier, const std::string& contenu) {
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << contenu;
}

std::string binaire(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 2654435761u) >> 13);
  return s;
}

// The build's resources seen file by file through links, so that one can be taken away or spoilt.
void lier_ressources(const std::string& dossier) {
  for (const auto& e : fs::recursive_directory_iterator(ORIBELLE_RES_DIR)) {
    const fs::path cible = fs::path(dossier) / fs::relative(e.path(), ORIBELLE_RES_DIR);
    if (e.is_directory()) {
      fs::create_directories(cible);
    } else {
      fs::create_symlink(e.path(), cible);
    }
  }
}

struct Lieux {
  std::string documents, ressources;
};

struct Cas {
  const char* nom;
  std::function<void(const Lieux&)> preparer;
  const char* ligne;  // the log line that says what was wrong
  std::string theme = "antique", mode = "challenge";
  std::function<void(const Lieux&, const std::vector<std::string>&)> apres = {};
};

void PrintTo(const Cas& c, std::ostream* o) { *o << c.nom; }

class MauvaisesEntrees : public ::testing::TestWithParam<Cas> {
 protected:
  void SetUp() override {
    lieux.documents = test::dossier_temporaire("oribelle-entrees");
    lieux.ressources = test::dossier_temporaire("oribelle-res-entrees");
    lier_ressources(lieux.ressources);
    auto l = lignes;
    moteur::ecouter_journal([l](const std::string& x) { l->push_back(x); });
  }
  void TearDown() override {
    moteur::ecouter_journal(nullptr);
    std::error_code ec;
    fs::remove_all(lieux.documents, ec);
    fs::remove_all(lieux.ressources, ec);
  }
  Lieux lieux;
  std::shared_ptr<std::vector<std::string>> lignes = std::make_shared<std::vector<std::string>>();
};

autojeu::Reglages reglages(const Lieux& l, const Cas& c) {
  autojeu::Reglages r;
  r.ressources = l.ressources;
  r.documents = l.documents;
  r.parties = 1;
  r.graine = 31;
  r.justes = 0.5;
  r.part_quitter = 0;
  r.theme = c.theme;
  r.mode = c.mode;
  return r;
}

int compter(const std::vector<std::string>& lignes, const std::string& morceau) {
  int n = 0;
  for (const auto& l : lignes) n += l.find(morceau) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace

// Each bad input gets its line, and a whole game is still played to its end with every check holding.
TEST_P(MauvaisesEntrees, OneLineAndTheGameGoesOn) {
  const Cas& c = GetParam();
  c.preparer(lieux);
  {
    autojeu::Joueur j(reglages(lieux, c));
    ASSERT_TRUE(j.jouer_une_partie()) << j.faute();
    EXPECT_EQ(j.resultats().front().theme, c.theme);
    j.quitter();
  }
  if (*c.ligne != '\0') {
    EXPECT_GE(compter(*lignes, c.ligne), 1) << "expected a line with: " << c.ligne;
  }
  if (c.apres) c.apres(lieux, *lignes);
  // A clear line is a short one: a quoted input of megabytes is no message.
  std::size_t plus_longue = 0;
  for (const auto& l : *lignes) plus_longue = std::max(plus_longue, l.size());
  EXPECT_LE(plus_longue, 1000u) << "a log line of " << plus_longue << " characters";
  EXPECT_LE(plus_longue, 1000u);
}

namespace {

std::function<void(const Lieux&)> sans_ressource(const std::string& chemin) {
  return [chemin](const Lieux& l) { fs::remove(l.ressources + "/" + chemin); };
}

std::function<void(const Lieux&)> ressource_abimee(const std::string& chemin) {
  return [chemin](const Lieux& l) {
    fs::remove(l.ressources + "/" + chemin);
    ecrire(l.ressources + "/" + chemin, binaire(3000));
  };
}

std::function<void(const Lieux&)> document(const std::string& nom, const std::string& contenu) {
  return [nom, contenu](const Lieux& l) { ecrire(l.documents + "/" + nom, contenu); };
}

std::function<void(const Lieux&)> document_dossier(const std::string& nom) {
  return [nom](const Lieux& l) { fs::create_directories(l.documents + "/" + nom + "/sous"); };
}

const std::string historique = "questions_perim_antique_moyen";
// Tens of megabytes, made only by the cases that write it.
std::function<void(const Lieux&)> document_enorme(const std::string& nom) {
  return [nom](const Lieux& l) { ecrire(l.documents + "/" + nom, std::string(24u << 20, '7')); };
}

std::string records(const std::string& antique) {
  return R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{"antique":[3],"medieval":[4],"moderne":[5],)"
         R"("contemporain":[6]},"challenge":{"antique":)" +
         antique + R"(,"medieval":[7],"moderne":[8],"contemporain":[9]}},0])";
}

// Every history of the era is a folder: nothing reads from it, each write fails with its line.
void historiques_dossiers(const Lieux& l) {
  for (const char* d : {"facile", "moyen", "difficile"})
    fs::create_directories(l.documents + "/questions_perim_antique_" + std::string(d) + "/x");
}

// An empty history is what the game writes itself when it starts one again: nothing to say.
void sans_ligne_historique(const Lieux&, const std::vector<std::string>& lignes) {
  EXPECT_EQ(compter(lignes, "historique " + historique), 0);
}

// Both easy histories held "3" without its blank: the questions set aside are words of their own after it.
void historiques_sans_blanc(const Lieux& l) {
  for (const char* f : {"questions_perim_antique_facile", "questions_fuir_antique_facile"})
    ecrire(l.documents + "/" + f, "3");
}

void trois_garde(const Lieux& l, const std::vector<std::string>&) {
  int ajouts = 0;
  for (const char* f : {"questions_perim_antique_facile", "questions_fuir_antique_facile"}) {
    const std::string s = lire(l.documents + "/" + f);
    if (s == "3") continue;
    ++ajouts;
    EXPECT_EQ(s.rfind("3 ", 0), 0u) << f << ": " << s;
    EXPECT_EQ(s.back(), ' ') << f << ": " << s;
    std::istringstream mots(s);
    for (std::string m; mots >> m;) {
      const int id = std::stoi(m);
      EXPECT_TRUE(id >= 1 && std::to_string(id) == m) << f << ": " << s;
    }
  }
  EXPECT_GE(ajouts, 1) << "the game sets aside at least one easy question";
}

// A PNG header claiming 20000 x 20000 pixels (1.6 GB decoded), a few dozen bytes on disk.
void accueil_demesure(const Lieux& l) {
  const std::string chemin = l.ressources + "/Graphismes/ecran_accueil.png";
  fs::remove(chemin);
  std::string s("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x06\x00\x00\x00", 29);
  ecrire(chemin, s + std::string(4, '\0'));
}

// Said once in the whole run, though the home screen shows it at the start and after the game.
void dit_une_fois(const Lieux&, const std::vector<std::string>& lignes) {
  EXPECT_EQ(compter(lignes, "ERREUR TARVEX : image trop grande : Graphismes/ecran_accueil.png (20000 x 20000)"), 1);
  EXPECT_EQ(compter(lignes, "image illisible : Graphismes/ecran_accueil.png"), 0);
}

// The records that were good are still there after the repair and the game.
void records_gardes(const Lieux& l, const std::vector<std::string>&) {
  const std::string s = lire(l.documents + "/sauvegarde");
  for (const char* e : {R"("medieval":[4])", R"("contemporain":[9])", R"("moderne":[8])"})
    EXPECT_NE(s.find(e), std::string::npos) << e << " in " << s;
}

// A challenge game at level 3 with ten right answers, while the mode file says blitz; the best blitz is 6.
const std::string challenge_en_cours =
    R"(["antique",3,2,4,1,1,1,["nil"],false,["good","good","good","good","good","good","good","good","good","good",)"
    R"("bad","bad"],["facile","facile","facile","facile","moyen","moyen","moyen","moyen","moyen","moyen","moyen",)"
    R"("moyen"],"moyen",0,0,{"blitz":{"antique":[6],"medieval":[4],"moderne":[5],"contemporain":[6]},)"
    R"("challenge":{"antique":[2],"medieval":[7],"moderne":[8],"contemporain":[9]}},0])";

// Three blitz answers counted, at level 4 with crowns: no mode leaves such a game.
const std::string partie_d_aucun_mode =
    R"(["antique",4,2,5,1,1,1,["nil"],false,["good","good","good"],["facile","facile","facile"],"moyen",0,3,)"
    R"({"blitz":{"antique":[3],"medieval":[4],"moderne":[5],"contemporain":[6]},)"
    R"("challenge":{"antique":[2],"medieval":[7],"moderne":[8],"contemporain":[9]}},4])";

// A blitz game with two right answers whose score already holds 6: it once ended on 14 of 8.
const std::string blitz_score_6 =
    R"(["antique",1,0,5,1,1,1,["nil"],false,["good","good"],["facile","facile"],"facile",6,2,)"
    R"({"blitz":{"antique":[3],"medieval":[4],"moderne":[5],"contemporain":[6]},)"
    R"("challenge":{"antique":[2],"medieval":[7],"moderne":[8],"contemporain":[9]}},3])";

void preparer_partie(const Lieux& l, const std::string& sauvegarde, const std::string& mode) {
  ecrire(l.documents + "/sauvegarde", sauvegarde);
  ecrire(l.documents + "/mode", mode + " ");
}

// The record of a mode and era in the save left at the end.
int record_sauve(const Lieux& l, const char* mode, const char* theme) {
  const auto j = nlohmann::json::parse(lire(l.documents + "/sauvegarde"), nullptr, false);
  if (!j.is_array() || j.size() != 16 || !j[14].is_object()) return -1;
  const auto& e = j[14][mode][theme];
  return e.is_array() && !e.empty() && e[0].is_number_integer() ? e[0].get<int>() : -1;
}

// Every record of the save in its mode's range.
void records_dans_leurs_bornes(const Lieux& l) {
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    const int b = record_sauve(l, "blitz", theme);
    EXPECT_TRUE(b >= 0 && b <= Director::nombre_questions_blitz) << "blitz " << theme << " " << b;
    EXPECT_GE(record_sauve(l, "challenge", theme), 0) << theme;
  }
}

std::vector<std::string> copies_reparees(const Lieux& l) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(l.documents)) {
    const auto n = e.path().filename().string();
    if (n.rfind("sauvegarde.reparee-", 0) == 0) r.push_back(n);
  }
  return r;
}

void continuee_en_challenge(const Lieux& l, const std::vector<std::string>&) {
  EXPECT_EQ(record_sauve(l, "blitz", "antique"), 6) << "no blitz result from a challenge game";
  EXPECT_GE(record_sauve(l, "challenge", "antique"), 3) << "the game ended at its level or above";
  EXPECT_EQ(lire(l.documents + "/mode"), "challenge ");
  records_dans_leurs_bornes(l);
}

void refusee_records_gardes(const Lieux& l, const std::vector<std::string>& lignes) {
  records_gardes(l, lignes);
  EXPECT_GE(record_sauve(l, "blitz", "antique"), 3);
  const auto copies = copies_reparees(l);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(lire(l.documents + "/" + copies[0]), partie_d_aucun_mode) << "byte for byte";
}

void blitz_au_plus_8(const Lieux& l, const std::vector<std::string>&) {
  records_dans_leurs_bornes(l);
  EXPECT_GE(record_sauve(l, "blitz", "antique"), 3);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Table, MauvaisesEntrees,
    ::testing::Values(
        Cas{"ImageAbsente", sans_ressource("Graphismes/fleche.png"),
            "ERREUR TARVEX : image illisible : Graphismes/fleche.png"},
        Cas{"ImageIllisible", ressource_abimee("Graphismes/fleche.png"),
            "ERREUR TARVEX : image illisible : Graphismes/fleche.png"},
        Cas{"DecorAbsent", sans_ressource("Graphismes/ecran_accueil.png"),
            "ERREUR TARVEX : image illisible : Graphismes/ecran_accueil.png"},
        Cas{"ImageDemesuree", accueil_demesure, "ERREUR TARVEX : image trop grande : Graphismes/ecran_accueil.png",
            "antique", "challenge", dit_une_fois},
        Cas{"SonAbsent", sans_ressource("Sons/clic.mp3"), "ERREUR TARVEX : son illisible : "},
        Cas{"SonIllisible", ressource_abimee("Sons/bravo.mp3"), "ERREUR TARVEX : son illisible : "},
        Cas{"PoliceAbsente", sans_ressource("Polices/Cabin-SemiBold.otf"), "ERREUR TARVEX : police introuvable : "},
        Cas{"PoliceIllisible", ressource_abimee("Polices/ComicNeue-Bold.otf"), "ERREUR TARVEX : police illisible : "},
        Cas{"SauvegardeDossier", document_dossier("sauvegarde"), "ERREUR TARVEX : sauvegarde illisible"},
        Cas{"SauvegardeVide", document("sauvegarde", ""), "ERREUR TARVEX : sauvegarde illisible"},
        Cas{"SauvegardeEnorme", document_enorme("sauvegarde"), "ERREUR TARVEX : sauvegarde illisible"},
        Cas{"SauvegardeBinaire", document("sauvegarde", binaire(5000)), "ERREUR TARVEX : sauvegarde illisible"},
        Cas{"HistoriqueDossier", historiques_dossiers, "illisible (pas un fichier ordinaire mais un dossier)"},
        Cas{"HistoriqueVide", document(historique, ""), "", "antique", "challenge", sans_ligne_historique},
        Cas{"HistoriqueEnorme", document_enorme(historique), historique.c_str()},
        Cas{"HistoriqueBinaire", document(historique, binaire(5000)), historique.c_str()},
        Cas{"HistoriqueSansBlancFinal", historiques_sans_blanc, "", "antique", "challenge", trois_garde},
        Cas{"ModeInconnu", document("mode", "rapide"), "ERREUR TARVEX : fichier mode : "},
        Cas{"ModeBinaire", document("mode", binaire(64)), "ERREUR TARVEX : fichier mode : "},
        Cas{"RecordNegatif", document("sauvegarde", records("[-3]")), "ERREUR TARVEX : records", "antique", "challenge",
            records_gardes},
        Cas{"RecordEnorme", document("sauvegarde", records("[1e300]")), "ERREUR TARVEX : records", "antique",
            "challenge", records_gardes},
        Cas{"RecordNonEntier", document("sauvegarde", records("[2.5]")), "ERREUR TARVEX : records", "antique",
            "challenge", records_gardes},
        Cas{"RecordTexte", document("sauvegarde", records(R"(["9"])")), "ERREUR TARVEX : records", "antique",
            "challenge", records_gardes},
        Cas{"ModeContraireALaPartie", [](const Lieux& l) { preparer_partie(l, challenge_en_cours, "blitz"); },
            "ERREUR TARVEX : fichier mode : blitz mais la partie en cours est en challenge", "antique", "challenge",
            continuee_en_challenge},
        Cas{"PartieDAucunMode", [](const Lieux& l) { preparer_partie(l, partie_d_aucun_mode, "blitz"); },
            "ERREUR TARVEX : sauvegarde : partie en cours d'aucun mode", "antique", "blitz", refusee_records_gardes},
        Cas{"ScoreEnCours", [](const Lieux& l) { preparer_partie(l, blitz_score_6, "blitz"); },
            "ERREUR TARVEX : sauvegarde : score hors limites (6)", "antique", "blitz", blitz_au_plus_8}),
    [](const auto& i) { return std::string(i.param.nom); });

// Documents that cannot be written: every save fails with its line, the earlier save stays whole, the game goes on.
TEST(MauvaisesEntreesEcriture, AnUnwritableSaveKeepsTheEarlierOneWhole) {
  const std::string docs = test::dossier_temporaire("oribelle-ecriture");
  auto lignes = std::make_shared<std::vector<std::string>>();
  moteur::ecouter_journal([lignes](const std::string& x) { lignes->push_back(x); });
  autojeu::Reglages r;
  r.ressources = ORIBELLE_RES_DIR;
  r.documents = docs;
  r.parties = 1;
  r.graine = 8;
  r.part_quitter = 0;
  {
    autojeu::Joueur j(r);
    ASSERT_TRUE(j.jouer_une_partie()) << j.faute();
    j.quitter();
  }
  const std::string avant = lire(docs + "/sauvegarde");
  ASSERT_FALSE(avant.empty());
  // The save goes through a temporary file named after the process; a folder in its place refuses every write.
  fs::create_directories(docs + "/sauvegarde.tmp-" + std::to_string(::getpid()) + "/x");
  {
    r.graine = 9;
    autojeu::Joueur j(r);
    EXPECT_TRUE(j.jouer_une_partie()) << j.faute();
    // Told once, in the game's own alert, which the player dismissed.
    ASSERT_EQ(j.alertes().size(), 1u);
    EXPECT_EQ(j.alertes()[0],
              "Progression non enregistree : Sauvegarde impossible : erreur du systeme : Is a directory.");
    j.quitter();
  }
  EXPECT_EQ(lire(docs + "/sauvegarde"), avant);
  EXPECT_GE(compter(*lignes, "ERREUR TARVEX : ecriture impossible : " + docs + "/sauvegarde"), 1);
  moteur::ecouter_journal(nullptr);
  std::error_code ec;
  fs::remove_all(docs, ec);
}

namespace {

// How the documents stop taking writes in the middle of a game.
struct Panne {
  const char* nom;
  bool disque;  // the documents on a small memory disk of their own (a mount: root only)
  // Breaks the writes; false when it cannot be done here.
  std::function<bool(const std::string& documents, bool monte)> casser;
  const char* raison;                        // as the alert says it
  const char* raison_sans_disque = nullptr;  // when the folder could not have a disk of its own
};

void PrintTo(const Panne& p, std::ostream* o) { *o << p.nom; }

bool remplir(const std::string& documents, bool monte) {
  if (!monte) return false;
  const int fd = ::open((documents + "/remplissage").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string bloc(4096, 'x');
  while (::write(fd, bloc.data(), bloc.size()) > 0) {
  }
  const bool plein = errno == ENOSPC;
  ::close(fd);
  return plein;
}

bool lecture_seule(const std::string& documents, bool monte) {
  if (monte) return ::mount("tmpfs", documents.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
  // Without a mount, only a user other than root is held back by the folder's permissions.
  return ::geteuid() != 0 && ::chmod(documents.c_str(), 0555) == 0;
}

bool temporaire_bloque(const std::string& documents, bool) {
  // The save goes through a temporary file named after the process: a folder in its place refuses it.
  return fs::create_directories(documents + "/sauvegarde.tmp-" + std::to_string(::getpid()) + "/x");
}

class MauvaisesEntreesDisque : public ::testing::TestWithParam<Panne> {
 protected:
  void SetUp() override {
    documents = test::dossier_temporaire("oribelle-disque");
    if (GetParam().disque) monte = ::mount("tmpfs", documents.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0;
  }
  void TearDown() override {
    ::chmod(documents.c_str(), 0755);
    if (monte) ::umount2(documents.c_str(), MNT_DETACH);
    std::error_code ec;
    fs::remove_all(documents, ec);
  }
  std::string documents;
  bool monte = false;
};

}  // namespace

// A record beaten while nothing can be written stays for the rest of the run, the game that ended is not offered
// again, and the player is told once why the progress is not saved.
TEST_P(MauvaisesEntreesDisque, ARecordBeatenWhenWritesFailStaysAndTheEndedGameIsNotOfferedAgain) {
  const Panne& c = GetParam();
  ecrire(documents + "/sauvegarde",
         R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{"antique":[3],"medieval":[4],"moderne":[5],)"
         R"("contemporain":[6]},"challenge":{"antique":[2],"medieval":[7],"moderne":[8],"contemporain":[9]}},0] )");
  test::Harnais h(test::Options_Harnais{.documents = documents});
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie("antique", "blitz");
  ASSERT_TRUE(p.repondre(true));
  ASSERT_TRUE(p.continuer_reponse());
  h.millisecondes(500);
  const std::string avant = lire(documents + "/sauvegarde");
  ASSERT_NE(avant.find("\"antique\",1,0"), std::string::npos) << "a blitz game in progress is on disk: " << avant;
  if (!c.casser(documents, monte)) GTEST_SKIP() << "cannot make the writes fail this way here";

  for (int q = 1; q < Director::nombre_questions_blitz; ++q) {
    p.fermer_alerte();
    ASSERT_TRUE(p.repondre(true)) << "question " << q;
    h.millisecondes(200);
    p.fermer_alerte();
    ASSERT_TRUE(p.continuer_reponse()) << "question " << q;
    h.millisecondes(500);
  }
  p.fermer_alerte();
  ASSERT_TRUE(p.attendre_bouton("retour menu", 8000));
  ASSERT_TRUE(p.taper_bouton("retour menu"));
  // The end panel leads to the era buttons for the next game.
  ASSERT_TRUE(p.attendre_bouton("loading"));
  h.millisecondes(1100);

  const auto entree = h.director().records->get("blitz").dico()->get("antique").liste();
  ASSERT_TRUE(entree);
  EXPECT_EQ(entree->at(1), tarvex::Valeur(8)) << "the record beaten stays";
  EXPECT_FALSE(h.director().partie_en_cours()) << "the game that ended is no game to continue";
  EXPECT_EQ(h.lignes_contenant("TARVEX : alerte : Progression non enregistree"), 1) << "once per run";
  const char* raison = !monte && c.raison_sans_disque != nullptr ? c.raison_sans_disque : c.raison;
  EXPECT_EQ(h.lignes_contenant(std::string("TARVEX : alerte : Progression non enregistree : Sauvegarde impossible : ") +
                               raison + "."),
            1);
  EXPECT_GE(h.lignes_contenant("ERREUR TARVEX : ecriture impossible : " + documents + "/sauvegarde"),
            Director::nombre_questions_blitz - 1);
  EXPECT_GE(h.lignes_contenant("TARVEX : sauvegarde non relue"), 1);
  EXPECT_EQ(lire(documents + "/sauvegarde"), avant) << "the earlier save stays whole";
}

INSTANTIATE_TEST_SUITE_P(Pannes, MauvaisesEntreesDisque,
                         ::testing::Values(Panne{"DisquePlein", true, remplir, "disque plein"},
                                           Panne{"DisqueEnLectureSeule", true, lecture_seule, "disque en lecture seule",
                                                 "dossier en lecture seule"},
                                           Panne{"TemporaireBloque", false, temporaire_bloque,
                                                 "erreur du systeme : Is a directory"}),
                         [](const auto& i) { return std::string(i.param.nom); });

// The mode chosen for a game whose mode file cannot be written: after the game the era buttons still offer it.
TEST(MauvaisesEntreesDisque, AModeThatCannotBeWrittenStaysForTheRun) {
  test::Harnais h;
  fs::create_directories(h.chemin_document("mode.tmp-" + std::to_string(::getpid())) + "/x");
  h.demarrer();
  test::Partie p(h);
  auto egal = [](const std::string& t) { return [t](const tarvex::Valeur& v) { return v.en_texte() == t; }; };
  ASSERT_TRUE(p.attendre_bouton("bouton_out"));
  h.millisecondes(1100);
  ASSERT_TRUE(p.taper_bouton("bouton_out", egal("jouer")));
  ASSERT_TRUE(p.attendre_bouton("loading"));
  h.millisecondes(600);
  ASSERT_TRUE(p.taper_bouton("changer mode"));
  h.millisecondes(100);
  ASSERT_EQ(h.director().mode, "blitz");
  ASSERT_TRUE(p.fermer_alerte()) << "the failed write of the mode is told";
  h.millisecondes(100);
  ASSERT_TRUE(p.taper_bouton("loading", egal("theme antique")));
  h.millisecondes(1500);
  for (int q = 0; q < Director::nombre_questions_blitz; ++q) {
    ASSERT_TRUE(p.repondre(q % 2 == 0)) << "question " << q;
    ASSERT_TRUE(p.continuer_reponse()) << "question " << q;
    h.millisecondes(500);
  }
  ASSERT_TRUE(p.attendre_bouton("retour menu", 8000));
  ASSERT_TRUE(p.taper_bouton("retour menu"));
  ASSERT_TRUE(p.attendre_bouton("loading"));
  EXPECT_EQ(h.director().mode, "blitz");
  EXPECT_FALSE(h.document_existe("mode")) << "nothing could be written";
}
