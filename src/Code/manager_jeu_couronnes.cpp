#include "manager_jeu_couronnes.hpp"
