#include "manager_jeu_trefles.hpp"
