#include "finance/collection/cnab/conferencia_cnab.h"

#include <QString>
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

void ConferirLote240(const QList<QByteArray>& regs, int ini, int fim, int lote, QStringList& faltas) {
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
    if (r.at(13) == 'P') {
      ++titulos;
      soma += NumeroCnab(r, 86, 100);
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

void ConferirEstrutura240(const QList<QByteArray>& regs, QStringList& faltas) {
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
    ConferirLote240(regs, i, fim, ++lotes, faltas);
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

// Where each bank's return trailer keeps its numbers: the places that are
// numeric, and the pairs (count of titles, their total) it states.
struct RodapeRetornoCnab {
  const char* banco;
  std::vector<FaixaRetornoCnab> numericas;
  std::vector<std::pair<FaixaRetornoCnab, FaixaRetornoCnab>> totais;
};

const std::vector<RodapeRetornoCnab>& RodapesRetornoCnab() {
  static const std::vector<RodapeRetornoCnab> rodapes = {
      {"237", {{18, 47}, {58, 103}}, {{{18, 25}, {26, 39}}}},
      {"341", {{18, 47}, {58, 87}, {178, 234}}, {{{18, 25}, {26, 39}}, {{213, 220}, {221, 234}}}},
      {"399", {{18, 39}}, {{{18, 25}, {26, 39}}}},
      {"756", {{18, 47}, {58, 87}, {98, 127}, {138, 167}, {218, 247}}, {{{18, 25}, {26, 39}}}},
  };
  return rodapes;
}

void ConferirRodapeRetornoCnab(const QList<QByteArray>& regs, QStringList& faltas) {
  const QByteArray banco = PosicoesCnab(regs.first(), 77, 79);
  const QByteArray& t = regs.last();
  long long titulos = 0, soma = 0;
  for (int i = 1; i < regs.size() - 1; ++i)
    if (regs[i].at(0) == '1') {
      ++titulos;
      soma += NumeroCnab(regs[i], 153, 165);
    }
  for (const RodapeRetornoCnab& r : RodapesRetornoCnab()) {
    if (banco != r.banco) continue;
    for (const FaixaRetornoCnab& f : r.numericas)
      for (int p = f.de; p <= f.ate; ++p)
        if (!std::isdigit(static_cast<unsigned char>(t.at(p - 1)))) {
          faltas << QStringLiteral("rodapé, posições %1 a %2: não numérico").arg(f.de).arg(f.ate);
          break;
        }
    for (const auto& [contagem, total] : r.totais)
      if (NumeroCnab(t, contagem.de, contagem.ate) != titulos || NumeroCnab(t, total.de, total.ate) != soma)
        faltas << QStringLiteral("rodapé, posições %1 a %2: %3 títulos somando %4, contados %5 somando %6")
                      .arg(contagem.de)
                      .arg(total.ate)
                      .arg(QString::fromLatin1(PosicoesCnab(t, contagem.de, contagem.ate)),
                           QString::fromLatin1(PosicoesCnab(t, total.de, total.ate)))
                      .arg(titulos)
                      .arg(soma);
  }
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
  ConferirRodapeRetornoCnab(regs, faltas);
  return faltas;
}
