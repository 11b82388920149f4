// Writes a PNG again, the same pixels, with unfiltered rows at the strongest compression: rsvg-convert's rows
// (mostly Paeth-filtered) take twice as long to decode, and the game decodes its pictures as it starts.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Png {
  png_uint_32 largeur = 0, hauteur = 0;
  int profondeur = 0, type = 0, entrelacement = 0;
  std::vector<png_byte> pixels;
  std::size_t pas = 0;
};

// libpng reports its errors by a long jump: nothing with a destructor may live in these two functions' frames
// across it, so they work on plain pointers.
bool lire(const char* chemin, Png* png) {
  FILE* f = std::fopen(chemin, "rb");
  if (f == nullptr) return false;
  png_structp lecture = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = lecture != nullptr ? png_create_info_struct(lecture) : nullptr;
  png_bytep* lignes = nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(lecture)) != 0) {
    png_destroy_read_struct(&lecture, &info, nullptr);
    delete[] lignes;
    std::fclose(f);
    return false;
  }
  png_init_io(lecture, f);
  png_read_info(lecture, info);
  png_get_IHDR(lecture, info, &png->largeur, &png->hauteur, &png->profondeur, &png->type, &png->entrelacement, nullptr,
               nullptr);
  png->pas = png_get_rowbytes(lecture, info);
  png->pixels.resize(png->pas * png->hauteur);
  lignes = new png_bytep[png->hauteur];
  for (png_uint_32 y = 0; y < png->hauteur; ++y) lignes[y] = png->pixels.data() + y * png->pas;
  png_read_image(lecture, lignes);
  png_read_end(lecture, nullptr);
  png_destroy_read_struct(&lecture, &info, nullptr);
  delete[] lignes;
  std::fclose(f);
  return true;
}

bool ecrire(const char* chemin, const Png* png) {
  FILE* f = std::fopen(chemin, "wb");
  if (f == nullptr) return false;
  png_structp ecriture = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = ecriture != nullptr ? png_create_info_struct(ecriture) : nullptr;
  png_bytep* lignes = nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(ecriture)) != 0) {
    png_destroy_write_struct(&ecriture, &info);
    delete[] lignes;
    std::fclose(f);
    return false;
  }
  png_init_io(ecriture, f);
  png_set_IHDR(ecriture, info, png->largeur, png->hauteur, png->profondeur, png->type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(ecriture, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(ecriture, 9);
  png_write_info(ecriture, info);
  lignes = new png_bytep[png->hauteur];
  for (png_uint_32 y = 0; y < png->hauteur; ++y) lignes[y] = const_cast<png_bytep>(png->pixels.data() + y * png->pas);
  png_write_image(ecriture, lignes);
  png_write_end(ecriture, nullptr);
  png_destroy_write_struct(&ecriture, &info);
  delete[] lignes;
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s IMAGE.png (rewritten in place)\n", argv[0]);
    return 2;
  }
  const std::string chemin = argv[1], provisoire = chemin + ".recompression";
  Png png;
  if (!lire(chemin.c_str(), &png)) {
    std::fprintf(stderr, "%s: unreadable PNG\n", chemin.c_str());
    return 1;
  }
  // Palettes and interlaced pictures keep their own encoding: they would need more than the rows.
  const bool simple = png.entrelacement == PNG_INTERLACE_NONE &&
                      (png.type == PNG_COLOR_TYPE_RGB || png.type == PNG_COLOR_TYPE_RGBA ||
                       png.type == PNG_COLOR_TYPE_GRAY || png.type == PNG_COLOR_TYPE_GRAY_ALPHA);
  if (!simple) return 0;
  if (!ecrire(provisoire.c_str(), &png) || std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
    std::remove(provisoire.c_str());
    std::fprintf(stderr, "%s: cannot be written again\n", chemin.c_str());
    return 1;
  }
  return 0;
}
