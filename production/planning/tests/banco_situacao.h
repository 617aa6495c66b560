#pragma once
// The tracking board's fixture: the requisition reports' fixture (company
// 1, cells 7 "Corte" and 8 "Costura", rights of a fresh installation, the
// clock on 10/03/2026) with the outsourced cell 9 "Oficina Externa", the
// operations Corte (start, position 1), Costura (position 5, 5 days on the
// sheet of REF) and Acabamento (end of production, position 9), reference
// REF in two colours and three sizes, and one customer order with its sale.
//   order 100 (open, serves order 500): 12 pieces cut in 7 on 01/03, 10 sent
//     to sewing in 8 on 05/03, 4 of them finished in 9 on 08/03;
//   order 101 (open): 5 pieces cut on 02/03, sewn in 8 (3) and 9 (2) on 04/03;
//   order 102 (concluded): 10 pieces cut on 03/03, nothing sent on.
#include "production/planning/tests/banco_relatorios_requisicao.h"

class SituacaoBanco : public RelatoriosRequisicaoBanco {
protected:
  void SetUp() override {
    RelatoriosRequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into cencus (cod, cencus) values (9, 'Oficina Externa');"
        "insert into opepro (cod, opepro, tip, codcencus, ord) values (1, 'Corte', 0, 7, 1), "
        "(2, 'Costura', 1, 8, 5), (3, 'Acabamento', 2, 9, 9);"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho');"
        "insert into marca (cod, mar) values (4, 'Marca Boa');"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codpad, codtam, codmar, ativo) values "
        "(11, 'REF', 'Camisa Polo', 'UN', 1, 'AZ', 'P', 4, 1), (12, 'REF', 'Camisa Polo', 'UN', 1, 'AZ', 'M', 4, 1), "
        "(13, 'REF', 'Camisa Polo', 'UN', 1, 'AZ', 'G', 4, 1), (14, 'REF', 'Camisa Polo', 'UN', 1, 'VM', 'P', 4, 1), "
        "(15, 'REF', 'Camisa Polo', 'UN', 1, 'VM', 'M', 4, 1), (16, 'REF', 'Camisa Polo', 'UN', 1, 'VM', 'G', 4, 1);"
        "insert into opeprome (codmerpro, codopepro, tem) values (11, 1, null), (11, 2, 5);"
        "insert into cliente (cod, raz, fan) values (30, 'Confecções Silva Ltda', 'Silva');"
        "insert into ped (cod, dat, codcli, datprefat) values (500, '2026-02-20', 30, '2026-04-01');"
        "insert into pedsai (cod, dat, codcli, datprefat) values (500, '2026-02-21', 30, '2026-04-02')");
    Transferencia(100, 1, 0, 0, 7, "2026-03-01", "11:6 14:6", 500);
    Transferencia(100, 2, 1, 7, 8, "2026-03-05", "11:5 14:5", 500);
    Transferencia(100, 3, 2, 8, 9, "2026-03-08", "11:4", 500);
    Transferencia(101, 1, 0, 0, 7, "2026-03-02", "13:5");
    Transferencia(101, 2, 1, 7, 8, "2026-03-04", "13:3");
    Transferencia(101, 2, 1, 7, 9, "2026-03-04", "13:2");
    Transferencia(102, 1, 0, 0, 7, "2026-03-03", "15:10", 0, 3);
  }
  // A stage transfer of the order (origin 0: none) with its items "product:quantity".
  int Transferencia(int ordem, int operacao, int sitDes, int origem, int destino, const char* data, const char* itens,
                    int pedido = 0, int sta = 0) {
    const int cod = Contar(QStringLiteral("insert into transfer (codpedpro, dat, codetades, codcelori, codceldes, "
                                          "sitdes, sta, codpedsai, codcat) values (%1, '%2', %3, %4, %5, %6, %7, %8, 1) "
                                          "returning cod")
                               .arg(ordem)
                               .arg(QLatin1String(data))
                               .arg(operacao)
                               .arg(origem ? QString::number(origem) : QStringLiteral("null"))
                               .arg(destino)
                               .arg(sitDes)
                               .arg(sta)
                               .arg(pedido ? QString::number(pedido) : QStringLiteral("null")));
    for (const QString& item : QString::fromLatin1(itens).split(u' ', Qt::SkipEmptyParts))
      conexao->ExecSQL(QStringLiteral("insert into itetra (codtra, codmer, qua, val) values (%1, %2, %3, 1)")
                           .arg(cod)
                           .arg(item.section(u':', 0, 0), item.section(u':', 1, 1)));
    return cod;
  }
};
