// The raw material by batch report's text: heading with the filters and the
// two title lines, per batch its line, its consumption lines, the total
// consumption and the balance.
#include "foundation/geral/edit_find.h"
#include "production/planning/relmatprilot.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

void TRelMatPriLot::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoPaginaRequisicao(r, windowTitle());
  int& linha = r.texto.LinhaAtualTexto;
  for (tEditFind* e : {eCodSecMer, eCodColMer, eCodMer, eDatPedEnt})
    if (!e->isHidden() && !e->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, e->Caption() + u' ' + e->Descricao());
  r.ImprimeTexto(1, ++linha, RegraDuplaRequisicao());
  const std::pair<int, const char*> lote[] = {{1, "Referência"}, {23, "Produto"}, {80, "Lote"},
                                              {90, "Data"},       {108, "Qtde"},   {120, "NotFis"}};
  ++linha;
  for (const auto& [coluna, titulo] : lote) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  const std::pair<int, const char*> consumo[] = {{1, "O.P."},      {8, "Referência"},  {23, "Produto"}, {89, "Qtde.Pro"},
                                                 {98, "Cons/Total"}, {109, "Cons/Peças"}, {120, "NotFis"}};
  ++linha;
  for (const auto& [coluna, titulo] : consumo) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  r.ImprimeTexto(1, ++linha, RegraFinaRequisicao());
}

void TRelMatPriLot::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kColunasRequisicao, nullptr);
  Cabecalho();
  int& linha = r.texto.LinhaAtualTexto;
  if (lotes_.empty())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Não existem informações que satisfaçam a filtragem informada."));
  for (size_t i = 0; i < lotes_.size(); ++i) {
    const Lote& b = lotes_[i];
    r.ImprimeTexto(1, ++linha, b.codBar);
    r.ImprimeTexto(23, linha, b.mer.left(55));
    r.ImprimeTexto(80, linha, b.numLot);
    r.ImprimeTexto(90, linha, b.dat);
    r.ImprimeTexto(108, linha, b.qua);
    r.ImprimeTexto(120, linha, b.numNot);
    Decimal consumido;
    const QString chave = QString::number(b.codMer) + QChar(0x1f) + b.numLot;
    for (const Consumo& c : consumos_.value(chave)) {
      r.ImprimeTexto(1, ++linha, c.codPedPro);
      const QList<Pecas> pecas = pecas_.value(c.codPedPro);
      if (!pecas.isEmpty()) {
        r.ImprimeTexto(8, linha, pecas.first().codBar);
        r.ImprimeTexto(23, linha, pecas.first().mer.left(65));
        r.ImprimeTexto(89, linha, pecas.first().qua);
      }
      r.ImprimeTexto(98, linha, c.qua);
      // No pieces in the first stage: nothing to divide by, so nothing shown.
      if (!pecas.isEmpty() && pecas.first().quantidade != Decimal())
        r.ImprimeTexto(109, linha, FormatarValorItem(QStringLiteral("%n"), c.quantidade / pecas.first().quantidade));
      r.ImprimeTexto(120, linha, c.notFis);
      consumido += c.quantidade;
    }
    linha += 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Consumo Total:"));
    r.ImprimeTexto(23, linha, FormatarValorItem(QStringLiteral("%10n"), consumido));
    r.ImprimeTexto(1, ++linha, QStringLiteral("Saldo Restante:"));
    r.ImprimeTexto(23, linha, FormatarValorItem(QStringLiteral("%10n"), b.quantidade - consumido));
    ++linha;
    if ((r.texto.EjetarPagina || !r.SeCabe(5)) && i + 1 < lotes_.size()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  r.finalizar(true);
}
