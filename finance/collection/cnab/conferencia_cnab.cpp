#include "finance/collection/cnab/conferencia_cnab.h"

#include <QString>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Positions counted from 1, as the layouts give them.
QByteArray PosicoesCnab(const QByteArray& r, int de, int ate) { return r.mid(de - 1, ate - de + 1); }
long long NumeroCnab(const QByteArray& r, int de, int ate, bool* ok = nullptr) {
  return PosicoesCnab(r, de, ate).toLongLong(ok);
}

bool ByteValidoCnab(unsigned char b) {
  if (b < 0x20 || b == 0x7F) return false;
  return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

void ConferirBytesCnab(const QList<QByteArray>& registros, int largura, QStringList& faltas) {
  for (int i = 0; i < registros.size(); ++i) {
    const QByteArray& r = registros[i];
    if (r.size() != largura)
      faltas << QStringLiteral("registro %1: %2 bytes em vez de %3").arg(i + 1).arg(r.size()).arg(largura);
    for (int p = 0; p < r.size(); ++p)
      if (!ByteValidoCnab(static_cast<unsigned char>(r[p]))) {
        faltas << QStringLiteral("registro %1, posição %2: byte 0x%3 fora do texto Windows-1252")
                      .arg(i + 1)
                      .arg(p + 1)
                      .arg(static_cast<unsigned char>(r[p]), 2, 16, QLatin1Char('0'));
        break;
      }
  }
}

// The segment that carries a title and where its value sits: the
// remittance's P (86-100), the return's T (82-96).
struct TituloLote240 {
  char segmento;
  int de, ate;
};
constexpr TituloLote240 kTituloRemessa240{'P', 86, 100};
constexpr TituloLote240 kTituloRetorno240{'T', 82, 96};

void ConferirLote240(const QList<QByteArray>& regs, int ini, int fim, int lote, QStringList& faltas,
                     const TituloLote240& titulo = kTituloRemessa240) {
  // regs[ini] is the batch header, regs[fim] its trailer.
  const QByteArray numeroLote = QByteArray::number(lote).rightJustified(4, '0');
  int titulos = 0;
  long long soma = 0;
  for (int i = ini; i <= fim; ++i)
    if (PosicoesCnab(regs[i], 4, 7) != numeroLote)
      faltas << QStringLiteral("registro %1: lote %2, esperado %3")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(PosicoesCnab(regs[i], 4, 7)), QString::fromLatin1(numeroLote));
  for (int i = ini + 1; i < fim; ++i) {
    const QByteArray& r = regs[i];
    if (r.at(7) != '3') faltas << QStringLiteral("registro %1: tipo %2 dentro do lote").arg(i + 1).arg(QChar(r.at(7)));
    if (NumeroCnab(r, 9, 13) != i - ini)
      faltas << QStringLiteral("registro %1: número %2 no lote, esperado %3")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(PosicoesCnab(r, 9, 13)))
                    .arg(i - ini);
    if (r.at(13) == titulo.segmento) {
      ++titulos;
      soma += NumeroCnab(r, titulo.de, titulo.ate);
    }
  }
  const QByteArray& t = regs[fim];
  if (NumeroCnab(t, 18, 23) != fim - ini + 1)
    faltas << QStringLiteral("rodapé do lote %1: %2 registros, contados %3")
                  .arg(lote)
                  .arg(QString::fromLatin1(PosicoesCnab(t, 18, 23)))
                  .arg(fim - ini + 1);
  const bool soSimples = NumeroCnab(t, 24, 29) != 0 && NumeroCnab(t, 47, 52) == 0 && NumeroCnab(t, 70, 75) == 0 &&
                         NumeroCnab(t, 93, 98) == 0;
  if (soSimples && (NumeroCnab(t, 24, 29) != titulos || NumeroCnab(t, 30, 46) != soma))
    faltas << QStringLiteral("rodapé do lote %1: %2 títulos somando %3, contados %4 somando %5")
                  .arg(lote)
                  .arg(NumeroCnab(t, 24, 29))
                  .arg(NumeroCnab(t, 30, 46))
                  .arg(titulos)
                  .arg(soma);
}

void ConferirEstrutura240(const QList<QByteArray>& regs, QStringList& faltas,
                          const TituloLote240& titulo = kTituloRemessa240) {
  const int n = regs.size();
  if (n < 2) {
    faltas << QStringLiteral("o arquivo tem menos de dois registros");
    return;
  }
  if (regs.first().at(7) != '0' || PosicoesCnab(regs.first(), 4, 7) != "0000")
    faltas << QStringLiteral("o primeiro registro não é o cabeçalho do arquivo");
  if (regs.last().at(7) != '9' || PosicoesCnab(regs.last(), 4, 7) != "9999")
    faltas << QStringLiteral("o último registro não é o rodapé do arquivo");
  const QByteArray banco = PosicoesCnab(regs.first(), 1, 3);
  for (int i = 0; i < n; ++i)
    if (PosicoesCnab(regs[i], 1, 3) != banco) faltas << QStringLiteral("registro %1: outro banco").arg(i + 1);
  int lotes = 0;
  int i = 1;
  while (i < n - 1) {
    if (regs[i].at(7) != '1') {
      faltas << QStringLiteral("registro %1: esperado o cabeçalho de um lote").arg(i + 1);
      return;
    }
    int fim = i + 1;
    while (fim < n - 1 && regs[fim].at(7) != '5') ++fim;
    if (fim >= n - 1) {
      faltas << QStringLiteral("lote do registro %1 sem rodapé").arg(i + 1);
      return;
    }
    ConferirLote240(regs, i, fim, ++lotes, faltas, titulo);
    i = fim + 1;
  }
  const QByteArray& t = regs.last();
  if (NumeroCnab(t, 18, 23) != lotes)
    faltas << QStringLiteral("rodapé do arquivo: %1 lotes, contados %2").arg(NumeroCnab(t, 18, 23)).arg(lotes);
  if (NumeroCnab(t, 24, 29) != n)
    faltas << QStringLiteral("rodapé do arquivo: %1 registros, contados %2").arg(NumeroCnab(t, 24, 29)).arg(n);
}

void ConferirEstrutura400(const QList<QByteArray>& regs, QStringList& faltas) {
  const int n = regs.size();
  if (n < 2) {
    faltas << QStringLiteral("o arquivo tem menos de dois registros");
    return;
  }
  if (regs.first().at(0) != '0') faltas << QStringLiteral("o primeiro registro não é o cabeçalho");
  if (regs.last().at(0) != '9') faltas << QStringLiteral("o último registro não é o rodapé");
  for (int i = 1; i < n - 1; ++i)
    if (regs[i].at(0) == '0' || regs[i].at(0) == '9' || !std::isdigit(static_cast<unsigned char>(regs[i].at(0))))
      faltas << QStringLiteral("registro %1: tipo %2 entre o cabeçalho e o rodapé").arg(i + 1).arg(QChar(regs[i].at(0)));
  for (int i = 0; i < n; ++i)
    if (NumeroCnab(regs[i], 395, 400) != i + 1)
      faltas << QStringLiteral("registro %1: sequência %2")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(PosicoesCnab(regs[i], 395, 400)));
}

}  // namespace

QList<QByteArray> RegistrosCnab(const QByteArray& bytes) {
  QList<QByteArray> regs = bytes.split('\n');
  if (!regs.isEmpty() && regs.last().isEmpty()) regs.removeLast();
  for (QByteArray& r : regs)
    if (r.endsWith('\r')) r.chop(1);
  return regs;
}

namespace {

// CR LF after every record and the bytes of each; true when sound.
bool ConferirLinhasCnab(const QByteArray& bytes, int largura, QList<QByteArray>& regs, QStringList& faltas) {
  if (!bytes.endsWith("\r\n")) faltas << QStringLiteral("o arquivo não termina em CR LF");
  if (bytes.count("\r\n") != bytes.count('\n') || bytes.count('\r') != bytes.count('\n'))
    faltas << QStringLiteral("fim de linha que não é CR LF");
  regs = RegistrosCnab(bytes);
  ConferirBytesCnab(regs, largura, faltas);
  return faltas.isEmpty();
}

}  // namespace

QStringList ConferirArquivoCnab(const QByteArray& bytes, int largura) {
  QStringList faltas;
  QList<QByteArray> regs;
  if (!ConferirLinhasCnab(bytes, largura, regs, faltas)) return faltas;
  if (largura == 240)
    ConferirEstrutura240(regs, faltas);
  else if (largura == 400)
    ConferirEstrutura400(regs, faltas);
  else
    faltas << QStringLiteral("largura %1 não é de CNAB").arg(largura);
  return faltas;
}

QStringList ConferirLoteAvulsoCnab240(const QByteArray& bytes) {
  QStringList faltas;
  QList<QByteArray> regs;
  if (!ConferirLinhasCnab(bytes, 240, regs, faltas)) return faltas;
  const int n = regs.size();
  if (n < 2) return {QStringLiteral("o arquivo tem menos de dois registros")};
  if (regs.first().at(7) != '1') faltas << QStringLiteral("o primeiro registro não é o cabeçalho do lote");
  if (regs.last().at(7) != '5') faltas << QStringLiteral("o último registro não é o rodapé do lote");
  ConferirLote240(regs, 0, n - 1, 0, faltas);
  return faltas;
}

namespace {

struct FaixaRetornoCnab {
  int de, ate;
};
using FaixasRetornoCnab = std::vector<FaixaRetornoCnab>;

// A record of a return layout: its kind ("0" the file header, "1" a batch
// header or a 400 detail, "3T" and "3U" the 240 segments, "5" the batch
// trailer, "9" the file trailer) and the places its bank writes as digits.
struct RegistroRetornoCnab {
  QByteArray tipo;
  FaixasRetornoCnab numericas;
};

// A shipped return layout, and for a 400 trailer that states them the
// pairs (count of titles, their total) and the places of a count of
// details given without a total.
struct LeiauteRetornoCnab {
  QByteArray banco;
  int largura;
  std::vector<RegistroRetornoCnab> registros;
  std::vector<std::pair<FaixaRetornoCnab, FaixaRetornoCnab>> totais;
  FaixasRetornoCnab contagens;
};

FaixasRetornoCnab MaisFaixas(FaixasRetornoCnab base, const FaixasRetornoCnab& mais) {
  base.insert(base.end(), mais.begin(), mais.end());
  return base;
}

// The 240 returns follow the FEBRABAN layout; a bank that fills one more
// place with digits (a check digit, a reserved field it zero-fills) adds it.
std::vector<RegistroRetornoCnab> Registros240(const FaixasRetornoCnab& cabecalho, const FaixasRetornoCnab& lote,
                                              const FaixasRetornoCnab& t, const FaixasRetornoCnab& u) {
  return {{"0", MaisFaixas({{1, 8}, {18, 32}, {53, 57}, {59, 70}, {143, 171}}, cabecalho)},
          {"1", MaisFaixas({{1, 8}, {10, 11}, {14, 16}, {18, 33}, {54, 58}, {60, 71}, {184, 207}}, lote)},
          {"3T", MaisFaixas({{1, 13}, {16, 22}, {24, 35}, {74, 104}, {131, 148}, {199, 213}}, t)},
          {"3U", MaisFaixas({{1, 13}, {16, 153}, {158, 180}, {211, 233}}, u)},
          {"5", {{1, 8}, {18, 115}}},
          {"9", {{1, 8}, {18, 35}}}};
}

const std::vector<LeiauteRetornoCnab>& LeiautesRetornoCnab() {
  static const std::vector<LeiauteRetornoCnab> leiautes = {
      {"001", 240, Registros240({{226, 240}}, {}, {{37, 37}}, {}), {}, {}},
      {"104", 240, Registros240({}, {}, {}, {{154, 157}}), {}, {}},
      {"341", 240, Registros240({{33, 48}, {58, 58}, {71, 71}}, {{59, 59}, {72, 72}}, {{23, 23}, {36, 36}, {58, 58}}, {}),
       {}, {}},
      {"756", 240, Registros240({}, {}, {{37, 37}}, {}), {}, {}},
      {"237", 400,
       {{"0", {{1, 2}, {10, 11}, {27, 46}, {77, 79}, {95, 113}, {380, 385}, {395, 400}}},
        {"1",
         {{1, 37}, {63, 104}, {108, 116}, {127, 173}, {176, 292}, {296, 304}, {315, 318}, {319, 328}, {369, 370},
          {395, 400}}},
        {"9", {{1, 1}, {18, 47}, {58, 103}, {395, 400}}}},
       {{{18, 25}, {26, 39}}},
       {}},
      {"341", 400,
       {{"0", {{1, 2}, {10, 11}, {27, 38}, {77, 79}, {95, 105}, {109, 119}, {395, 400}}},
        {"1", {{1, 29}, {63, 70}, {83, 94}, {109, 116}, {127, 134}, {147, 189}, {216, 292}, {296, 305}, {395, 400}}},
        {"9", {{1, 1}, {18, 47}, {58, 87}, {178, 234}, {395, 400}}}},
       {{{18, 25}, {26, 39}}, {{213, 220}, {221, 234}}},
       {}},
      {"399", 400,
       {{"0", {{1, 2}, {10, 11}, {27, 44}, {77, 79}, {95, 100}, {395, 400}}},
        {"1", {{1, 35}, {63, 73}, {83, 88}, {108, 116}, {147, 173}, {176, 292}, {302, 305}, {395, 400}}},
        {"9", {{1, 1}, {18, 39}, {395, 400}}}},
       {{{18, 25}, {26, 39}}},
       {}},
      {"748", 400,
       {{"0", {{1, 2}, {10, 11}, {27, 45}, {77, 79}, {95, 102}, {395, 400}}},
        {"1", {{1, 1}, {48, 56}, {109, 116}, {147, 165}, {176, 292}, {329, 336}, {395, 400}}},
        {"9", {{1, 10}, {395, 400}}}},
       {},
       {}},
      {"756", 400,
       {{"0", {{1, 2}, {10, 11}, {27, 30}, {32, 39}, {77, 79}, {95, 107}, {395, 400}}},
        {"1", {{1, 21}, {23, 30}, {32, 37}, {63, 82}, {89, 97}, {104, 105}, {107, 116}, {147, 165}, {176, 292}, {395, 400}}},
        {"9", {{1, 10}, {18, 47}, {58, 87}, {98, 127}, {138, 163}, {172, 182}, {218, 247}, {395, 400}}}},
       {{{18, 25}, {26, 39}}},
       {{164, 171}}},
  };
  return leiautes;
}

const LeiauteRetornoCnab* LeiauteRetornoDe(const QByteArray& banco, int largura) {
  for (const LeiauteRetornoCnab& l : LeiautesRetornoCnab())
    if (l.banco == banco && l.largura == largura) return &l;
  return nullptr;
}

QByteArray TipoRegistroRetorno(const QByteArray& r, int largura) {
  if (largura == 400) return r.left(1);
  return r.at(7) == '3' ? QByteArray(1, '3') + r.at(13) : QByteArray(1, r.at(7));
}

// Every record's numeric places, by its layout.
void ConferirNumericasRetornoCnab(const QList<QByteArray>& regs, const LeiauteRetornoCnab& leiaute,
                                  QStringList& faltas) {
  for (int i = 0; i < regs.size(); ++i) {
    const QByteArray tipo = TipoRegistroRetorno(regs[i], leiaute.largura);
    for (const RegistroRetornoCnab& registro : leiaute.registros) {
      if (registro.tipo != tipo) continue;
      for (const FaixaRetornoCnab& f : registro.numericas)
        for (int p = f.de; p <= f.ate; ++p)
          if (!std::isdigit(static_cast<unsigned char>(regs[i].at(p - 1)))) {
            faltas << QStringLiteral("registro %1 (%2), posições %3 a %4: não numérico")
                          .arg(i + 1)
                          .arg(QString::fromLatin1(tipo))
                          .arg(f.de)
                          .arg(f.ate);
            break;
          }
    }
  }
}

void ConferirTotaisRetornoCnab400(const QList<QByteArray>& regs, const LeiauteRetornoCnab& leiaute,
                                  QStringList& faltas) {
  const QByteArray& t = regs.last();
  long long titulos = 0, soma = 0;
  for (int i = 1; i < regs.size() - 1; ++i)
    if (regs[i].at(0) == '1') {
      ++titulos;
      soma += NumeroCnab(regs[i], 153, 165);
    }
  for (const auto& [contagem, total] : leiaute.totais)
    if (NumeroCnab(t, contagem.de, contagem.ate) != titulos || NumeroCnab(t, total.de, total.ate) != soma)
      faltas << QStringLiteral("rodapé, posições %1 a %2: %3 títulos somando %4, contados %5 somando %6")
                    .arg(contagem.de)
                    .arg(total.ate)
                    .arg(QString::fromLatin1(PosicoesCnab(t, contagem.de, contagem.ate)),
                         QString::fromLatin1(PosicoesCnab(t, total.de, total.ate)))
                    .arg(titulos)
                    .arg(soma);
}

// The trailer's count of details alone (the last detail's our-number
// follows it in the same record).
void ConferirContagensRetornoCnab400(const QList<QByteArray>& regs, const LeiauteRetornoCnab& leiaute,
                                     QStringList& faltas) {
  const QByteArray& t = regs.last();
  long long detalhes = 0;
  for (int i = 1; i < regs.size() - 1; ++i)
    if (regs[i].at(0) == '1') ++detalhes;
  for (const FaixaRetornoCnab& f : leiaute.contagens) {
    bool ok = false;
    if (NumeroCnab(t, f.de, f.ate, &ok) != detalhes || !ok)
      faltas << QStringLiteral("rodapé, posições %1 a %2: %3 detalhes, contados %4")
                    .arg(f.de)
                    .arg(f.ate)
                    .arg(QString::fromLatin1(PosicoesCnab(t, f.de, f.ate)))
                    .arg(detalhes);
  }
}

// The layout the file's bank ships, or a fault naming the bank.
const LeiauteRetornoCnab* LeiauteDoArquivo(const QByteArray& banco, int largura, QStringList& faltas) {
  const LeiauteRetornoCnab* leiaute = LeiauteRetornoDe(banco, largura);
  if (!leiaute)
    faltas << QStringLiteral("banco %1 sem leiaute de retorno de %2 posições").arg(QString::fromLatin1(banco)).arg(largura);
  return leiaute;
}

}  // namespace

QStringList ConferirRetornoCnab400(const QByteArray& bytes) {
  QStringList faltas;
  QList<QByteArray> regs;
  ConferirLinhasCnab(bytes, 400, regs, faltas);
  if (regs.size() < 2 || regs.first().size() < 400 || regs.last().size() < 400) {
    faltas << QStringLiteral("o arquivo tem menos de dois registros de 400 posições");
    return faltas;
  }
  ConferirEstrutura400(regs, faltas);
  if (PosicoesCnab(regs.first(), 1, 19) != "02RETORNO01COBRANCA")
    faltas << QStringLiteral("cabeçalho: ") + QString::fromLatin1(PosicoesCnab(regs.first(), 1, 19)) +
                  QStringLiteral(" em vez de 02RETORNO01COBRANCA");
  for (const QByteArray& r : regs)
    if (r.size() < 400) return faltas;
  if (const LeiauteRetornoCnab* leiaute = LeiauteDoArquivo(PosicoesCnab(regs.first(), 77, 79), 400, faltas)) {
    ConferirNumericasRetornoCnab(regs, *leiaute, faltas);
    ConferirTotaisRetornoCnab400(regs, *leiaute, faltas);
    ConferirContagensRetornoCnab400(regs, *leiaute, faltas);
  }
  return faltas;
}

QStringList ConferirRetornoCnab240(const QByteArray& bytes) {
  QStringList faltas;
  QList<QByteArray> regs;
  if (!ConferirLinhasCnab(bytes, 240, regs, faltas)) return faltas;
  ConferirEstrutura240(regs, faltas, kTituloRetorno240);
  if (regs.isEmpty()) return faltas;
  if (const LeiauteRetornoCnab* leiaute = LeiauteDoArquivo(PosicoesCnab(regs.first(), 1, 3), 240, faltas))
    ConferirNumericasRetornoCnab(regs, *leiaute, faltas);
  return faltas;
}
