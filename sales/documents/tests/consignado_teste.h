#pragma once
// Shared by the consignment tests: a database with three products, a
// customer (1) and a supplier (7), the clock fixed on 10/03/2026, and
// helpers that write movements with their lines.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/documents/tests/pedido_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ConsignadoBanco : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    CodEstoqueAtual = 1;
    ExecutarVariosPedido(*conexao,
                         "insert into mercador (cod, codbar, mer, uni, codtam, valcus) values "
                         "(1, 'CAM', 'Camisa', 'UN', 'P', 4), (2, 'CAM', 'Camisa', 'UN', 'M', 4), "
                         "(3, 'CAL', 'Calça', 'PC', 'G', 9);"
                         "insert into cliente (cod, raz, fan, codgui, numficgui) values (1, 'Loja Um', 'Um', 5, 'F9');"
                         "insert into forneced (cod, raz, fan) values (7, 'Fábrica', 'Fab')");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    BancoTeste::TearDown();
  }
  // A pending movement of the party dated `dat` with lines "codmer:qua@val"
  // separated by blanks; answers its code.
  int Movimento(const char* entSai, const QString& linhas, const char* dat = "2026-03-09", int parte = 1,
                const char* cliFor = "C") {
    const int cod = Valor(QStringLiteral("insert into vencon (entsai, codcli, pen, dat, codven, clifor) values "
                                         "('%1', %2, 1, '%3', 2, '%4') returning cod")
                              .arg(QLatin1String(entSai)).arg(parte).arg(QLatin1String(dat), QLatin1String(cliFor)))
                        .toInt();
    for (const QString& l : linhas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString mer = l.section(QLatin1Char(':'), 0, 0);
      const QString qua = l.section(QLatin1Char(':'), 1).section(QLatin1Char('@'), 0, 0);
      const QString val = l.section(QLatin1Char('@'), 1);
      conexao->ExecSQL(QStringLiteral("insert into itevenco (codvencon, codmer, qua, val) values (%1, %2, %3, %4)")
                           .arg(cod).arg(mer, qua, val));
    }
    return cod;
  }

  DialogosRoteiro dialogos;
};

}  // namespace
