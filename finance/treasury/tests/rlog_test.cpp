// test-label: gui
// "Relatório Log" from the Utilities menu: the operation log filtered by
// date, movement and operation (each box taking every spelling the
// program's writers store), an empty result refused,
// and the page's closing rule with its number.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "finance/treasury/reports/rlog.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/geral/edit_find.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"

namespace {

class RelLogTeste : public RelatoriosTesouraria {
protected:
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelLog.ini"));
    Exec(
        "insert into log (cod, dat, hor, com, usu, tipmov, codmov, ope, mot) values "
        "(1, '2026-12-01', '08:15:00', 'CAIXA1', '1-Ana', 'Receber', 40, 'Exclusao', 'lançada em dobro'),"
        "(2, '2026-12-02', '09:00:00', 'CAIXA2', '2-Bia', 'Parcelas R', 41, 'Estornar', 'cliente devolveu'),"
        "(3, '2026-12-03', '10:45:10', 'CAIXA1', '1-Ana', 'Pagar', 7, 'Estorno', 'digitada pelo outro'),"
        "(4, '2026-12-10', '17:30:00', 'ESCRITORIO', '3-Caio', 'Parcelas P', 8, 'Alteracao', 'novo vencimento')");
  }
  TRelLog* Abrir() { return AbrirPeloMenu<TRelLog>(QStringLiteral("&Utilitários"), QStringLiteral("Relatório Log")); }
  // The code column of the printed rows.
  static QStringList Codigos(const QByteArray& texto) {
    QStringList codigos;
    for (const QString& linha : QString::fromUtf8(texto).split(u'\n'))
      if (linha.size() > 14 && linha.at(14) != u' ' && linha.left(6).trimmed().toInt() > 0)
        codigos << linha.left(6).trimmed();
    return codigos;
  }
};

TEST_F(RelLogTeste, SemFiltroOLogInteiroPorCodigo) {
  TRelLog* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de Log"));
  EXPECT_EQ(f->cbTipMov->itemText(0), QString());
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("rellog_todos.txt"));
}

TEST_F(RelLogTeste, FiltrosDeMovimentoOperacaoEData) {
  struct Caso {
    const char* nome;
    QString movimento;
    bool exclusao, estorno, alteracao;
    QString inicio, fim;
    QStringList codigos;
  };
  const Caso casos[] = {
      {"só estorno: as duas grafias", {}, false, true, false, {}, {}, {"2", "3"}},
      {"parcelas a receber guardadas em dez letras", QStringLiteral("Parcelas Receber"), false, false, false, {}, {}, {"2"}},
      {"exclusão ou alteração", {}, true, false, true, {}, {}, {"1", "4"}},
      {"movimento vazio não filtra", QString(), false, false, false, QStringLiteral("02/12/2026"),
       QStringLiteral("10/12/2026"), {"2", "3", "4"}},
  };
  TRelLog* f = Abrir();
  ASSERT_NE(f, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    f->cbTipMov->setCurrentText(c.movimento);
    f->cbOpeExcl->setChecked(c.exclusao);
    f->cbOpeEst->setChecked(c.estorno);
    f->cbOpeAlt->setChecked(c.alteracao);
    f->eDat->DatIni()->setText(c.inicio);
    f->eDat->DatFin()->setText(c.fim);
    EXPECT_EQ(Codigos(Imprimir([&] { f->bConsultar->click(); })), c.codigos);
  }
}

// The rows as the program's writers leave them through the log's one
// writer: accented or not, a verb or a noun, a detail cut to the column's
// ten characters, and the alterations the options ("Alterou") and the
// instalment maintenance ("AltValor", "AltVencimento", "AltDiaVencimento")
// log.  Ticking a box lists every one of its operation.
TEST_F(RelLogTeste, CadaCaixaPegaTodasAsGrafiasGravadas) {
  Exec("delete from log");
  const char* const operacoes[] = {"Exclusão",  "Exclusao", "Exclusão Item: Ref 12", "Estorno", "Estornar",
                                   "Estorno de Financeiro", "Alteração", "Alteracao", "AltVencimento", "Alterou",
                                   "AltValor", "AltDiaVencimento", "Receber"};
  for (const char* ope : operacoes)
    RegistrarLogOperacao(QStringLiteral("Receber"), QStringLiteral("40"), QString::fromUtf8(ope), {}, {}, {});
  const QString primeiro = TextoEm(ExecutarMeu(QStringLiteral("select min(cod) from log")), 0, 0);
  ASSERT_FALSE(primeiro.isEmpty());
  const int base = primeiro.toInt() - 1;
  auto codigos = [base](std::initializer_list<int> ordens) {
    QStringList c;
    for (int o : ordens) c << QString::number(base + o);
    return c;
  };
  const struct {
    bool exclusao, estorno, alteracao;
    QStringList codigos;
  } casos[] = {
      {true, false, false, codigos({1, 2, 3})},
      {false, true, false, codigos({4, 5, 6})},
      {false, false, true, codigos({7, 8, 9, 10, 11, 12})},
      {true, true, true, codigos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
      {false, false, false, codigos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
  };
  TRelLog* f = Abrir();
  ASSERT_NE(f, nullptr);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigos.join(' ').toStdString());
    f->cbOpeExcl->setChecked(c.exclusao);
    f->cbOpeEst->setChecked(c.estorno);
    f->cbOpeAlt->setChecked(c.alteracao);
    EXPECT_EQ(Codigos(Imprimir([&] { f->bConsultar->click(); })), c.codigos);
  }
}

TEST_F(RelLogTeste, NadaEncontradoAvisaENaoImprime) {
  TRelLog* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->cbTipMov->setCurrentText(QStringLiteral("Pagar"));
  f->cbOpeExcl->setChecked(true);
  dialogos.EsperarMensagem(QStringLiteral("Não foi encontrado Logs que atendam a filtragem"), 1);
  f->bConsultar->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

TEST_F(RelLogTeste, UmaLinhaEAReguaComAPagina) {
  Exec("delete from log where cod <> 3");
  TRelLog* f = Abrir();
  ASSERT_NE(f, nullptr);
  CompararComDourado(Imprimir([&] { f->bConsultar->click(); }), Dourado("rellog_uma.txt"));
}
}  // namespace
