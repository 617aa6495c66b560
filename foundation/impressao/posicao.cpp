#include "foundation/impressao/posicao.h"

#include <QIODevice>

#include "foundation/erros.h"
#include "foundation/impressao/codificacao.h"
#include "foundation/texto/filtros.h"

std::uint16_t LinhaImpressao = 1;
std::uint16_t ColunaImpressao = 1;
std::uint16_t PaginaImpressao = 1;
std::uint16_t ModoConversaoTexto = 0;
bool RemoverAcentosImpressao = false;

namespace {

constexpr int Maximo = 0xFFFF;   // the counters are 16-bit

void Gravar(QIODevice& arquivo, const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  if (arquivo.write(bytes) != bytes.size())
    throw EArquivo(QStringLiteral("Erro de gravação na saída de impressão: %1").arg(arquivo.errorString()),
                   QString());
}

}  // namespace

void ReiniciarPosicaoImpressao() {
  LinhaImpressao = 1;
  ColunaImpressao = 1;
  PaginaImpressao = 1;
}

QByteArray ConverterCodigoDos(const QString& texto) { return CodificarCp850(texto); }

void EscreverNaPosicao(int coluna, int linha, const QString& texto, QIODevice& arquivo) {
  // The moves are gathered and written with the text: one write per call.
  QByteArray bytes;
  const int ateLinha = qMin(linha, Maximo);
  while (LinhaImpressao < ateLinha) {
    bytes += "\r\n";
    ++LinhaImpressao;
    ColunaImpressao = 1;
  }
  const int ateColuna = qMin(coluna, Maximo);
  if (ColunaImpressao < ateColuna) {
    bytes += QByteArray(ateColuna - ColunaImpressao, ' ');
    ColunaImpressao = static_cast<std::uint16_t>(ateColuna);
  }
  const QString t = RemoverAcentosImpressao ? RemoverAcentos(texto) : texto;
  if (ModoConversaoTexto == 0)
    bytes += CodificarCp850(t);
  else if (ModoConversaoTexto == 1)
    bytes += CodificarCp1252(t);
  Gravar(arquivo, bytes);
  ColunaImpressao = static_cast<std::uint16_t>(ColunaImpressao + t.size());
}

void SaltarPagina(QIODevice& arquivo) {
  Gravar(arquivo, QByteArray(1, '\f'));
  ++PaginaImpressao;
  LinhaImpressao = 1;
  ColunaImpressao = 1;
}
