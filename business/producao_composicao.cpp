// Listing a product's composition into a string grid.
#include <QTableWidget>

#include "business/composicao_carregada.h"
#include "business/grade_celulas.h"
#include "business/producao.h"
#include "foundation/texto/preencher.h"

namespace {
void EscreverComposicaoNaGrade(QTableWidget* Grade, const std::vector<LinhaComposicaoListada>& linhas) {
  namespace Col = ColunaComposicao;
  if (Grade->columnCount() < Col::Total) Grade->setColumnCount(Col::Total);
  int linha = Grade->rowCount();
  Grade->setRowCount(linha + static_cast<int>(linhas.size()));
  for (const LinhaComposicaoListada& l : linhas) {
    DefinirCelula(Grade, linha, Col::Codigo, CompletarZeros(l.Codigo, 10));
    DefinirCelula(Grade, linha, Col::Nivel, CompletarZeros(l.Nivel, 4));
    DefinirCelula(Grade, linha, Col::Quantidade, NumeroComposicao(l.Quantidade));
    DefinirCelula(Grade, linha, Col::Multiplicador, NumeroComposicao(l.Multiplicador));
    DefinirCelula(Grade, linha, Col::Operacao, l.Operacao);
    if (l.ProdutoAchado) {
      DefinirCelula(Grade, linha, Col::Referencia, l.Referencia);
      DefinirCelula(Grade, linha, Col::Descricao, l.Descricao);
      DefinirCelula(Grade, linha, Col::Unidade, l.Unidade);
    }
    if (l.Componente > 0) DefinirCelula(Grade, linha, Col::Componente, QString::number(l.Componente));
    ++linha;
  }
}
}  // namespace

void ListarComposicaoMercadoria(const ComposicaoCarregada& Composicao, int CodMer, int Nivel, QTableWidget* Grade,
                                bool Recursivo, bool ModoOperacao, double Multiplicador) {
  if (CodMer <= 0 || !Grade) return;
  EscreverComposicaoNaGrade(Grade, Composicao.Listar(CodMer, Nivel, Recursivo, ModoOperacao, Multiplicador));
}

void ListarComposicaoMercadoria(int CodMer, int Nivel, QTableWidget* Grade, bool Recursivo, bool ModoOperacao,
                                double Multiplicador) {
  if (CodMer <= 0 || !Grade) return;
  ListarComposicaoMercadoria(ComposicaoCarregada({CodMer}), CodMer, Nivel, Grade, Recursivo, ModoOperacao,
                             Multiplicador);
}
