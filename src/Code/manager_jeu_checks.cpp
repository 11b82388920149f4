#include "manager_jeu_checks.hpp"
