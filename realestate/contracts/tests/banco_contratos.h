#pragma once
// The contract forms' fixture: the property fixture plus tenant 15 "Clara"
// (a CPF, an RG), guarantor 16 "Davi", owner 3 with the whole of property 1 (administration
// rate 10), and writers of contracts as the contract writers leave them:
//   Locacao: a rental of property 1 to customer 15 (guarantor 16) from 10/05/2025, its
//   receivable (origin 102) with instalments "1".."n" of 900.00 due on the
//   10th from 10/06/2025 (instalment 12 on 10/05/2026), each made of one
//   rent event; the owner's payable (origin 102) with the same numbers, of
//   810.00 = rent 900.00 and fee -90.00.
//   Venda: a sale of property 1 to customer 15 (origin 101), instalments
//   "01".."n" of 1000.00 due on the 5th from 05/07/2026.
#include <QAbstractButton>

#include "finance/receivables/registro.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "realestate/registers/tests/banco_imoveis.h"

class BancoContratos : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovRecPar"))) RegistrarFormulariosReceber();
    Preparar("insert into cliente (cod, fan, cgc, ins) values (15, 'Clara', '123.456.789-09', 'RG-77'), (16, 'Davi', null, null);"
             "update imovel set taxadm = 10 where cod = 1;"
             "insert into forimo (codimo, codfor, pordir, ativo) values (1, 3, 100, 1);"
             // Suppliers the program makes come after the fixture's.
             "select setval(pg_get_serial_sequence('forneced', 'cod'), 100)");
  }

  // "Receber" as a clerk meets it: refused without CadRec.Pag (off on a
  // fresh installation); with it, the receipt wizard gets the ticked
  // instalments ("12|13|"), and is left with Cancel.
  QString ContasAoReceber(QAbstractButton* receber) {
    dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
    receber->click();
    MudarDireito(QStringLiteral("CadRec.Pag"), 1);
    QString contas;
    dialogos.EsperarModal(QStringLiteral("TmovRecPar"), [&](QWidget& w) {
      contas = w.property("Contas").toString();
      return int(mrCancel);
    });
    receber->click();
    return contas;
  }

  static int ReceberDe(int contrato) { return 50000 + contrato; }
  static int PagarDe(int contrato) { return 60000 + contrato; }

  void Locacao(int cod, int parcelas, int calPro = 1) {
    const QString c = QString::number(cod), n = QString::number(parcelas);
    const QString rec = QString::number(ReceberDe(cod)), pag = QString::number(PagarDe(cod));
    Preparar(QStringLiteral(
                 "insert into contrato (cod, codimo, tipcon, datcon, numcon, ativo, calpro, praadi) "
                 "values (%1, 1, 4, '2025-05-10', %1, 1, %4, 12);"
                 "insert into concli (codcon, codcli, pordir, ativo) values (%1, 15, 100, 1);"
                 "insert into confia (codcon, codfia) values (%1, 16);"
                 "insert into receber (cod, codcli, codmov, doc, tipcodmov, datemi) values (%2, 15, %1, '%1', 102, "
                 "'2025-05-10');"
                 "insert into parrec (codrec, numpar, datven, vlrpag, pag) select %2, g::text, "
                 "date '2025-06-10' + (g - 1) * interval '1 month', 900, 0 from generate_series(1, %5) g;"
                 "insert into movevefin (codmov, tipmov, codevefin, valeve, moteve) select cod, 5, 10, 900, 'Aluguel' "
                 "from parrec where codrec = %2;"
                 "insert into pagar (cod, codfor, codmov, doc, tipcodmov, datemi) values (%3, 3, %1, '%1', 102, "
                 "'2025-05-10');"
                 "insert into parpag (codpag, numpar, datven, vlrpag, pag) select %3, g::text, "
                 "date '2025-06-15' + (g - 1) * interval '1 month', 810, 0 from generate_series(1, %5) g;"
                 "insert into movevefin (codmov, tipmov, codevefin, valeve, moteve) select cod, 6, e.k, e.v, e.m "
                 "from parpag, (values (10, 900, 'Aluguel'), (25, -90, 'Taxa')) e(k, v, m) where codpag = %3")
                 .arg(c, rec, pag, QString::number(calPro), n));
  }

  void Venda(int cod, int parcelas, int tipCon = 1) {
    const QString c = QString::number(cod), rec = QString::number(ReceberDe(cod));
    Preparar(QStringLiteral(
                 "insert into contrato (cod, codimo, tipcon, datcon, numcon, ativo) values (%1, 1, %3, '2026-06-05', "
                 "%1, 1);"
                 "insert into concli (codcon, codcli, pordir, ativo) values (%1, 15, 100, 1);"
                 "insert into receber (cod, codcli, codmov, doc, tipcodmov, datemi) values (%2, 15, %1, '%1', 101, "
                 "'2026-06-05');"
                 "insert into parrec (codrec, numpar, datven, vlrpag, pag) select %2, lpad(g::text, 2, '0'), "
                 "date '2026-07-05' + (g - 1) * interval '1 month', 1000, 0 from generate_series(1, %4) g")
                 .arg(c, rec, QString::number(tipCon), QString::number(parcelas)));
  }

  // "numero@dd/mm/yyyy=value" of a document's instalments in code order.
  QString ParcelasDe(const QString& tabela, const QString& pai, int cod) {
    return Texto(QStringLiteral("select string_agg(trim(numpar) || '@' || to_char(datven, 'DD/MM/YYYY') || '=' || "
                                "vlrpag::float8, ' ' order by cod) from %1 where %2 = %3")
                     .arg(tabela, pai)
                     .arg(cod));
  }
};
