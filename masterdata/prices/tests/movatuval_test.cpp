// test-label: db
// The background cost recompute: created by class name for a production
// company, fed through its queue, working on a connection of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QThread>

#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "masterdata/prices/movatuval.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/tests/banco_produtos.h"
#include "testsupport/modulos_teste.h"

namespace {

class AtuValTeste : public BancoProdutos {
protected:
  void SetUp() override {
    BancoProdutos::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosPrecos();
    modulos->Producao = true;
  }
  void TearDown() override {
    delete form.data();
    BancoProdutos::TearDown();
  }
  TMovAtuVal* Criar() {
    form = qobject_cast<TMovAtuVal*>(CriarFormulario(QStringLiteral("TMovAtuVal")));
    return form.data();
  }
  // What a feeder does: queue, run the timer, wait while busy.
  void RecalcularEEsperar(std::initializer_list<int> codigos) {
    for (int c : codigos) EnfileirarRecalculoCusto(c);
    AtivarRecalculoCusto(true);
    QElapsedTimer relogio;
    relogio.start();
    while (RecalculoCustoOcupado() && relogio.elapsed() < 60000) {
      QCoreApplication::processEvents();
      QThread::msleep(2);
    }
    AtivarRecalculoCusto(false);
    ASSERT_FALSE(RecalculoCustoOcupado()) << "a fila não se esvaziou";
  }
  QString Custos() {
    return Texto("select string_agg(cod || ':' || coalesce(round(valcus, 2)::text, '-') || '/' || "
                 "coalesce(round(valcuscal, 2)::text, '-'), ' ' order by cod) from mercador");
  }
  QString Versoes() { return Texto("select string_agg(xmin::text, ',' order by cod) from mercador"); }

  ModulosTeste modulos;
  QPointer<TMovAtuVal> form;
};

TEST_F(AtuValTeste, CadeiaRecalculaEmOrdemESemNadaMudarNadaGrava) {
  Exec("insert into mercador (cod, codbar, mer, valcus) values (1, 'A', 'Algodão', 10), "
       "(2, 'B', 'Fio', 0), (3, 'C', 'Tecido', 0)");
  Exec("insert into commer (codmermas, codmersla, qua) values (2, 1, 2), (3, 2, 3)");
  TMovAtuVal* f = Criar();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Liberado());
  EXPECT_FALSE(f->Timer1->isActive());
  EXPECT_EQ(f->Timer1->interval(), 10);

  const long long globais = conexao->ComandosEnviados();
  RecalcularEEsperar({1});
  EXPECT_EQ(conexao->ComandosEnviados(), globais) << "o trabalho usou a conexão global";
  EXPECT_EQ(Custos(), "1:10.00/- 2:20.00/20.00 3:60.00/60.00");
  EXPECT_GT(f->ConexaoTrabalho().ComandosEnviados(), 0);
  EXPECT_FALSE(f->ConexaoTrabalho().Connected()) << "a conexão do trabalho fica aberta sem trabalho";

  const QString versoes = Versoes();
  const long long antes = f->ConexaoTrabalho().ComandosEnviados();
  RecalcularEEsperar({1, 2});
  EXPECT_EQ(Versoes(), versoes) << "totais iguais foram gravados";
  EXPECT_GT(f->ConexaoTrabalho().ComandosEnviados(), antes);
}

TEST_F(AtuValTeste, OperacoesEficienciaZeroEValorUnitario) {
  Exec("insert into cencus (cod, cencus, valhor, efi) values (1, 'Corte', 50, 0), (2, 'Costura', 30, 0.5)");
  Exec("insert into mercador (cod, codbar, mer, valcus) values (7, 'D', 'Camisa', 1), (8, 'E', 'Manual', 4)");
  Exec("insert into opeprome (codmerpro, codcencus, tem, valuni) values (7, 1, 2, null), (7, null, 1, 7), "
       "(7, 2, 1, 0.5)");
  Criar();
  RecalcularEEsperar({7, 8});
  // 50 x 2 / 1 + 7 + (30 x 1 / 0.5 + 0.5); a product without composition keeps its cost
  EXPECT_EQ(Custos(), "7:167.50/167.50 8:4.00/-");
}

// Each product of quantity and cost is rounded to four decimals with a tie
// going to the even digit: 0.0005 x 0.5 = 0.00025 counts 0.0002 (not
// 0.0003), 0.0003 x 0.5 = 0.00015 counts 0.0002.
TEST_F(AtuValTeste, ProdutosArredondamEmpateParaOPar) {
  Exec("insert into mercador (cod, codbar, mer, valcus) values (40, 'F', 'Botão', 0.5), (41, 'G', 'Linha', 0.5), "
       "(42, 'H', 'Blusa', 0)");
  Exec("insert into commer (codmermas, codmersla, qua) values (42, 40, 0.0005), (42, 41, 0.0003)");
  Criar();
  RecalcularEEsperar({42});
  EXPECT_EQ(Texto("select round(valcus, 4) || '/' || round(valcuscal, 4) from mercador where cod = 42"),
            "0.0004/0.0004");
}

TEST_F(AtuValTeste, ComponentePorTamanhoDaCustosDiferentes) {
  modulos->CadMer_Tamanho = true;
  Exec("insert into mercador (cod, codbar, codtam, mer, valcus) values (20, 'R', 'M', 'Calça', 0), "
       "(21, 'R', 'G', 'Calça', 0), (30, 'X', null, 'Brim', 5), (31, 'Y', null, 'Reforço', 3)");
  Exec("insert into commer (codmermas, codmersla, qua) values (20, 30, 1)");
  Exec("insert into commertam (codmermas, codmersla, qua) values (21, 31, 2)");
  Criar();
  RecalcularEEsperar({20});
  EXPECT_EQ(Custos(), "20:5.00/5.00 21:11.00/11.00 30:5.00/- 31:3.00/-");
}

TEST_F(AtuValTeste, CicloTerminaERegistraUmaVez) {
  Exec("insert into mercador (cod, codbar, mer, valcus) values (1, 'A', 'Peça A', 1), (2, 'B', 'Peça B', 1)");
  Exec("insert into commer (codmermas, codmersla, qua) values (1, 2, 1), (2, 1, 1)");
  Exec("insert into opeprome (codmerpro, valuni) values (1, 1)");
  Criar();
  RecalcularEEsperar({1});
  RecalcularEEsperar({2});
  QFile log(pasta->Arquivo(QStringLiteral("ini/log.ini")));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString registro = QString::fromLatin1(log.readAll());  // the log is an INI file in Latin-1
  EXPECT_EQ(registro.count(QStringLiteral("contém a si mesma: 1 > 2 > 1")), 1) << registro.toStdString();
}

TEST_F(AtuValTeste, NaoFechaComFilaEAtendeOsCriadores) {
  TMovAtuVal* f = Criar();
  f->Enfileirar(99);
  dialogos.EsperarMensagem(QStringLiteral("Processando alteração de Valores"), 1);
  EXPECT_FALSE(f->Close());
  EXPECT_TRUE(f->Ocupado());
  EXPECT_EQ(f->codMer->count(), 1);
  EXPECT_EQ(f->property("liberado").toBool(), true);
  RecalcularEEsperar({});
  EXPECT_TRUE(f->Close());
}

}  // namespace
