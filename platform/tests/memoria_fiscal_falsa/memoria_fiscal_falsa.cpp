// A stand-in for the fiscal printer vendor's library, for the wrapper's
// tests.  Built once per family (FAMILIA 1 or 2); the second lacks the
// type-E export.  Every load and call is appended as one line to the file
// named by the environment variable MEMORIA_FISCAL_REGISTRO.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void Registrar(const std::string& linha) {
  const char* caminho = std::getenv("MEMORIA_FISCAL_REGISTRO");
  if (!caminho) return;
  if (FILE* f = std::fopen(caminho, "a")) {
    std::fprintf(f, "%s\n", linha.c_str());
    std::fclose(f);
  }
}

// UTF-16 to UTF-8 (the tests' texts are in the basic plane).
std::string Texto(const char16_t* t) {
  if (!t) return "(nulo)";
  std::string s;
  for (; *t; ++t) {
    const unsigned c = *t;
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    } else {
      s += char(0xE0 | (c >> 12));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s;
}

const std::string kFamilia = "familia" + std::to_string(FAMILIA);

[[maybe_unused]] const bool carregou = [] {
  Registrar(kFamilia + " carregada");
  return true;
}();
}  // namespace

extern "C" __attribute__((visibility("default"))) int BemaGeraTxtPorCOO(const char16_t* mfd, const char16_t* txt,
                                                                         std::int32_t usuario, std::int32_t inicial,
                                                                         std::int32_t final_) {
  Registrar(kFamilia + " txt " + Texto(mfd) + "|" + Texto(txt) + "|" + std::to_string(usuario) + "|" +
            std::to_string(inicial) + "|" + std::to_string(final_));
  return 10 * FAMILIA + 1;
}

#if FAMILIA == 1
extern "C" __attribute__((visibility("default"))) int BemaGeraRegistrosTipoE(
    const char16_t* a1, const char16_t* a2, const char16_t* a3, const char16_t* a4, const char16_t* a5,
    const char16_t* a6, const char16_t* a7, const char16_t* a8, const char16_t* a9, const char16_t* a10,
    const char16_t* a11, const char16_t* a12, const char16_t* a13, const char16_t* a14, const char16_t* a15,
    const char16_t* a16, const char16_t* a17, const char16_t* a18, const char16_t* a19, const char16_t* a20,
    const char16_t* a21) {
  std::string linha = kFamilia + " tipoE";
  for (const char16_t* a : {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                            a20, a21})
    linha += " " + Texto(a);
  Registrar(linha);
  return 7;
}
#endif
