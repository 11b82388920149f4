#include "ges_text.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"

namespace ges_text {

std::string utf8(long code) {
  std::string r;
  if (code < 0) return r;
  if (code <= 127) {
    r.push_back(static_cast<char>(code));
  } else if (code <= 2047) {
    r.push_back(static_cast<char>(192 + code / 64));
    r.push_back(static_cast<char>(128 + code % 64));
  } else if (code <= 65535) {
    r.push_back(static_cast<char>(224 + code / 4096));
    r.push_back(static_cast<char>(128 + (code / 64) % 64));
    r.push_back(static_cast<char>(128 + code % 64));
  }
  return r;
}

namespace {
// The length of a well-formed UTF-8 sequence of three or four bytes at i, else 0. Its lead byte is one of the
// Latin-1 letters converted below, so the sequence would be garbled.
std::size_t sequence_longue(const std::string& t, std::size_t i, long& code) {
  const auto o = [&t](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0U; };
  const auto suite = [&o](std::size_t k) { return (o(k) & 0xC0U) == 0x80U; };
  const unsigned lead = o(i);
  if (lead >= 0xE0 && lead <= 0xEF && suite(i + 1) && suite(i + 2)) {
    code = static_cast<long>(((lead & 0x0FU) << 12U) | ((o(i + 1) & 0x3FU) << 6U) | (o(i + 2) & 0x3FU));
    return code >= 0x800 && (code < 0xD800 || code > 0xDFFF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4 && suite(i + 1) && suite(i + 2) && suite(i + 3)) {
    code = static_cast<long>(((lead & 0x07U) << 18U) | ((o(i + 1) & 0x3FU) << 12U) | ((o(i + 2) & 0x3FU) << 6U) |
                             (o(i + 3) & 0x3FU));
    return code >= 0x10000 && code <= 0x10FFFF ? 4 : 0;
  }
  return 0;
}

// The typographer's marks a text written in UTF-8 may hold, as the plain marks the game's texts use.
const char* equivalent(long code) {
  switch (code) {
    case 0x2018:
    case 0x2019:
      return "'";
    case 0x201C:
    case 0x201D:
      return "\"";
    case 0x2013:
    case 0x2014:
      return "-";
    case 0x2026:
      return "...";
    case 0x202F:
      return " ";
    default:
      return nullptr;
  }
}

std::string hexa(long code) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string r;
  for (int d = code > 0xFFFF ? 20 : 12; d >= 0; d -= 4) r.push_back(chiffres[(code >> d) & 0xF]);
  return "U+" + r;
}
}  // namespace

std::string accents(const std::string& texte) {
  auto convertie = [](unsigned char o) {
    switch (o) {
      case 252:
      case 226:
      case 251:
      case 249:
      case 238:
      case 224:
      case 228:
      case 230:  // ü â û ù î à ä æ
      case 231:
      case 232:
      case 233:
      case 234:
      case 235:
      case 239:
      case 244:  // ç è é ê ë ï ô
        return true;
      default:
        return false;
    }
  };
  std::string r;
  r.reserve(texte.size() + 8);
  std::string signales;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    const auto o = static_cast<unsigned char>(c);
    if (!convertie(o)) {
      r.push_back(c);
      continue;
    }
    // A character of three or four bytes already in UTF-8: mapped to its plain mark, or kept whole, and said.
    long code = 0;
    if (const std::size_t n = sequence_longue(texte, i, code); n > 0) {
      const char* e = equivalent(code);
      r += e != nullptr ? std::string(e) : texte.substr(i, n);
      signales +=
          (signales.empty() ? "" : ", ") + hexa(code) + (e != nullptr ? std::string(" -> '") + e + "'" : " garde");
      i += n - 1;
      continue;
    }
    r += utf8(o);
  }
  if (!signales.empty()) {
    moteur::journal("ERREUR TARVEX : accents : texte deja en UTF-8 (" + signales + ") dans *" + texte + "*");
  }
  return r;
}

std::string parsing_reponse(const std::string& texte) {
  std::string r = texte;
  for (char& c : r) {
    if (c == '\n' || c == '\r' || c == '+') c = ' ';
  }
  return r;
}

std::optional<std::vector<std::string>> explode(const std::string& separateur, const std::string& texte) {
  if (separateur.empty()) return std::nullopt;
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  for (std::size_t pos = texte.find(separateur); pos != std::string::npos; pos = texte.find(separateur, debut)) {
    morceaux.push_back(texte.substr(debut, pos - debut));
    debut = pos + separateur.size();
  }
  morceaux.push_back(texte.substr(debut));
  return morceaux;
}

namespace {
std::string joindre(const std::vector<std::string>& mots, std::size_t debut, std::size_t fin,
                    const std::vector<int>& espaces) {
  std::string ligne;
  for (std::size_t i = debut; i < fin; ++i) {
    ligne += mots[i];
    if (i + 1 < fin || fin - debut == 1) ligne.append(static_cast<std::size_t>(espaces[i - debut]), ' ');
  }
  return ligne;
}

// French typography: the space before these marks does not break, so a mark never opens a line.
bool ponctuation_haute(const std::string& mot) {
  return !mot.empty() && (mot[0] == '?' || mot[0] == '!' || mot[0] == ':' || mot[0] == ';');
}

// The words, each high punctuation mark joined to the word before it by a single space that neither breaks nor
// stretches.
std::vector<std::string> unites(const std::string& texte) {
  std::vector<std::string> mots = *explode(" ", texte);
  std::vector<std::string> r;
  for (std::string& mot : mots) {
    if (!r.empty() && ponctuation_haute(mot)) {
      r.back() += " " + mot;
    } else {
      r.push_back(std::move(mot));
    }
  }
  return r;
}
}  // namespace

std::vector<std::string> lignes_justifiees(const std::string& texte, const Mesure& mesure, double largeur) {
  const std::vector<std::string> mots = unites(texte);
  const std::size_t n = mots.size();
  std::vector<std::string> lignes;
  std::size_t i = 0;
  while (i < n) {
    // Fill: append words with their space until the candidate overflows or the final word is in.
    std::string candidat;
    std::size_t k = i;
    bool derniere = false;
    for (;; ++k) {
      candidat += mots[k] + " ";
      if (k == n - 1) {
        derniere = true;
        break;
      }
      if (mesure(candidat) > largeur) break;
    }
    if (derniere) {
      std::vector<int> simples(k + 1 - i, 1);
      if (k == i) simples[0] = 0;
      lignes.push_back(joindre(mots, i, k + 1, simples));
      break;
    }
    std::size_t fin = k;        // words i .. k-1; k begins the next line
    if (fin == i) fin = i + 1;  // a single word wider than the box still takes a line of its own
    // Stretch: widen the gaps one space at a time, first gap first, until the line reaches the box. A gap that
    // would need a third space makes a river: the line is then set ragged, with single spaces.
    const std::size_t nb = fin - i;
    const std::size_t trous = nb > 1 ? nb - 1 : 1;
    std::vector<int> espaces(nb, 1);
    if (nb == 1) espaces[0] = 0;
    std::string ligne = joindre(mots, i, fin, espaces);
    const std::string simple = ligne;
    for (std::size_t tour = 0; mesure(ligne) < largeur; ++tour) {
      if (nb > 1 && tour >= trous) {
        ligne = simple;
        break;
      }
      ++espaces[tour % trous];
      ligne = joindre(mots, i, fin, espaces);
    }
    lignes.push_back(ligne);
    i = fin;
  }
  return lignes;
}

std::vector<std::string> lignes_justifiees(const std::string& texte, const std::string& police, int taille,
                                           double largeur) {
  auto& polices = moteur::Polices::instance();
  return lignes_justifiees(
      texte, [&](const std::string& l) { return static_cast<double>(polices.mesurer(police, taille, l).first); },
      largeur);
}

std::shared_ptr<moteur::Groupe> texteJustif(const tarvex::Valeur& texte, const tarvex::Valeur& police,
                                            const tarvex::Valeur& taille, const tarvex::Valeur& couleur,
                                            const tarvex::Valeur& largeur) {
  const std::string t =
      texte.est_texte() ? texte.texte() : std::string("You need to pass a Text as the first function parameter");
  const std::string p = police.est_texte() ? police.texte() : std::string(moteur::Polices::police_systeme);
  const int s = taille.est_nombre() ? taille.entier(12) : 12;
  moteur::Couleur c{0, 0, 0, 1};
  if (auto l = couleur.liste(); l && l->taille() >= 3)
    c = moteur::Couleur::octets(l->at(1).entier(), l->at(2).entier(), l->at(3).entier());
  const double w = largeur.est_nombre() ? largeur.nombre() : 480;

  auto groupe = std::make_shared<moteur::Groupe>();
  const auto lignes = lignes_justifiees(t, p, s, w);
  for (std::size_t k = 1; k <= lignes.size(); ++k) {
    auto ligne = std::make_shared<moteur::Texte>(lignes[k - 1], p, s, c);
    ligne->ancre_x = 0;
    ligne->ancre_y = 0;
    ligne->x = 0;
    ligne->y = 1.3 * s * static_cast<double>(k);
    groupe->inserer(ligne);
  }
  if (moteur::Application::existe()) moteur::Application::instance().scene().inserer(groupe);
  return groupe;
}

}  // namespace ges_text
