#pragma once
// A production request's fixture on the shipped schema: stock location 3,
// sections of every kind the request tells apart, a shirt in two sizes whose
// compositions hold an intermediate collar, and three stages.
//
//   CAM P (10, final)  : TEC 2, GOL 1, COS 1        GOL (30, intermediate): TEC 0.5, BOT 3
//   CAM G (11, final)  : TEC 3
// TEC (20, raw material) has 10 in stock at location 3 and a minimum of 5;
// BOT (21, raw material) has no stock row; COS (40) is labour.
#include "business/tests/banco_vendas.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "production/orders/requests/pedido_producao.h"

class PedidoBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->Producao = true;
    Preparar(
        "insert into secmer (cod, secmer, tip) values (1, 'Final', 0), (2, 'Matéria', 1), (3, 'Intermediário', 6), "
        "(4, 'Mão-de-obra', 2), (5, 'Montado', 10), (6, 'Terceiros', 3), (7, 'Máquinas', 7), (8, 'Adquirido', 8), "
        "(9, 'Consumo', 5), (10, 'Móveis', 4);"
        "insert into mercador (cod, codbar, mer, uni, codtam, codpad, codsecmer, valcus, valcuscal, estmin) values "
        "(10, 'CAM', 'Camisa', 'UN', 'P', '01', 1, 30, 40, 0), (11, 'CAM', 'Camisa', 'UN', 'G', '01', 1, 30, 45, 0), "
        "(20, 'TEC', 'Tecido', 'MT', '', '', 2, 8, 9, 5), (21, 'BOT', 'Botão', 'UN', '', '', 2, 1, 1, 0), "
        "(30, 'GOL', 'Gola', 'UN', '', '', 3, 2, 3, 0), (40, 'COS', 'Costura', 'HR', '', '', 4, 5, 5, 0);"
        "insert into commer (codmermas, codmersla, qua, codetapromer) values (10, 20, 2, 1), (10, 30, 1, 2), "
        "(10, 40, 1, 2), (30, 20, 0.5, 1), (30, 21, 3, 1), (11, 20, 3, 1);"
        "insert into etaprome (cod, etapromer, tip) values (1, 'Corte', 0), (2, 'Costura', 1), (3, 'Acabamento', 2);"
        "insert into celpro (cod, celpro) values (1, 'Célula A'), (2, 'Célula B');"
        "insert into iteest (codest, codmer, estest, estatu) values (3, 20, 10, 10)");
  }

  // A request in situation sit with the products asked (code, quantity).
  int NovoPedido(int sit, const std::vector<VariantePedido>& produtos = {}) {
    const int cod = Contar(QStringLiteral("insert into pedpro (datpedpro, sit) values ('2026-03-10', %1) returning cod")
                               .arg(sit));
    if (!produtos.empty()) {
      EXPECT_EQ(InserirMercadoriasPedido(cod, produtos, Decimal(40)), QString());
    }
    return cod;
  }
  // The code of the request's line of product codMer (the first one, by
  // code), under the line pai (0: a product line).
  int Linha(int codPedPro, int codMer, int pai = 0) {
    return Contar(pai == 0 ? QStringLiteral("select cod from commerpr where codmermas = %1 and niv = -1 and "
                                            "codmersla = %2 order by cod limit 1")
                                 .arg(codPedPro)
                                 .arg(codMer)
                           : QStringLiteral("select cod from commerpr where codmermas = %1 and niv <> -1 and "
                                            "codmersla = %2 order by cod limit 1")
                                 .arg(pai)
                                 .arg(codMer));
  }
  // "estimated/actual" of the product at location 3; "-" without a row.
  QString Estoque(int codMer) {
    const QString t = Texto(QStringLiteral("select estest::float8 || '/' || estatu::float8 from iteest where "
                                           "codest = 3 and codmer = %1")
                                .arg(codMer));
    return t.isEmpty() ? QStringLiteral("-") : t;
  }
  // "product@depth" of the tree, in the grid's order.
  static QString Forma(const std::vector<LinhaPedido>& arvore) {
    QStringList s;
    for (const LinhaPedido& l : arvore) s << QStringLiteral("%1@%2").arg(l.codMerSla).arg(l.profundidade);
    return s.join(u' ');
  }
};
