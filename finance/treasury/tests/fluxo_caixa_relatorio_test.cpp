// test-label: db
// The cash flow report opened from the menu over a small fixture of every
// source: the detailed and the summary prints against their goldens, the
// company list, the boxes that disable the summary, and the integrity
// messages that stop a run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "finance/treasury/fluxo/rflucai.h"
#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/erros.h"
#include "foundation/relogio.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class FluxoCaixaRelatorio : public RelatoriosTesouraria {
protected:
  FluxoCaixaRelatorio() { UsarCabecalho("Loja Central Ltda", "NORVEL", QDateTime(QDate(2026, 3, 9), QTime(17, 30))); }
  void SetUp() override {
    RelatoriosTesouraria::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivo(QStringLiteral("RelFluCai.ini"));
    Preparar(
        "insert into banco (cod, ban, poradm) values (1, 'Banco Azul', 0), (901, 'Cartão Visa', 3);"
        "insert into categori (cod, cat) values (1, 'Loja'), (2, 'Filial'), (3, 'Outra');"
        "insert into cc (cod, codban, cc, sal, entflucai, codcat, ativo) values "
        "(1, 1, '1234-5', 1000, 1, 1, 1), (2, 1, '555-1', 300, 1, 2, 1), (3, 1, '888-0', 70, 1, 1, 0);"
        "insert into cliente (cod, fan) values (1, 'Maria Clara');"
        "insert into forneced (cod, fan) values (1, 'Energia Sul');"
        "insert into receber (cod, codcli, codcat, obs) values (20, 1, 1, 'Venda balcão');"
        "insert into parrec (cod, codrec, numpar, vlrpag, datven, pag, numblo) values "
        "(201, 20, '1', 150, '2026-03-10', 0, '123'), (202, 20, '2', 80, '2026-03-11', 0, null);"
        "insert into chrec (cod, codban, ch, emi, datpre, vlr, con) values "
        "(1, 1, '345', 'João Emitente', '2026-03-10', 60, 0), (2, 901, '77', 'Maria Clara', '2026-03-11', 100, 0);"
        "insert into chxrec (codparrec, codchrec) values (201, 1), (202, 2);"
        "insert into chemi (codcc, ch, nom, datpre, vlr, con) values (1, '900', 'Posto Central', '2026-03-11', 45, 0);"
        "insert into pagar (cod, codfor, codcat) values (30, 1, 1);"
        "insert into parpag (cod, codpag, numpar, vlrpag, datven, pag) values "
        "(301, 30, '1', 120, '2026-03-12', 0), (302, 30, '2', 40, '2026-03-10', 0), (303, 30, '3', 500, '2026-03-20', 0);"
        "insert into parpagcc (codparpag, codcc) values (302, 1);"
        "insert into ped (cod, codcli, dat, codcat, temven, obs) values (40, 1, '2026-03-10', 1, 0, 'Entrega');"
        "insert into iteped (codped, quaped, quaent, val) values (40, 3, 1, 25)");
  }
  TRelFluCai* Abrir(const QString& empresas = {}) {
    auto* f = AbrirPeloMenu<TRelFluCai>("Re&latórios", "Fluxo de Caixa");
    if (!f) return nullptr;
    f->eIniRec->setText("09/03/2026");
    f->eFimRec->setText("12/03/2026");
    f->eCodCat->setText(empresas);
    return f;
  }
  QByteArray Imprimir(QPushButton* botao) {
    return RelatoriosTesouraria::Imprimir([botao] { botao->click(); });
  }
};

TEST_F(FluxoCaixaRelatorio, DetalhadoComoODourado) {
  TRelFluCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  CompararComDourado(Imprimir(f->bDetalhado), "finance/treasury/tests/dados/fluxo_caixa_detalhado.txt");
}

TEST_F(FluxoCaixaRelatorio, ResumidoComoODourado) {
  TRelFluCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->ud->setValue(2);   // the summary goes by calendar day whatever the interval
  CompararComDourado(Imprimir(f->bResumido), "finance/treasury/tests/dados/fluxo_caixa_resumido.txt");
}

// Hiding the scheduled debits prints the projected account balances
// instead of the cheque and the automatic debit of account 1.
TEST_F(FluxoCaixaRelatorio, SemProgramadosNaContaProjetada) {
  TRelFluCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  f->cbNaoLisPro->click();
  EXPECT_FALSE(f->bResumido->isEnabled());
  f->cbNaoLisPro->click();
  EXPECT_TRUE(f->bResumido->isEnabled());
  f->cbNaoLisPro->setChecked(true);
  const QByteArray texto = Imprimir(f->bDetalhado);
  EXPECT_FALSE(texto.contains("Posto Central"));
  EXPECT_FALSE(texto.contains("30-2"));
  EXPECT_TRUE(texto.contains("915,00"));   // 1000 - 45 - 40
}

// Purchase orders not yet bought fall on their date for their open value;
// an order made into a purchase, another company's order and the box
// "Não Visualizar Ordens de Compra à Comprar" leave them out.
TEST_F(FluxoCaixaRelatorio, OrdensDeCompraAbertas) {
  Preparar(
      "insert into forneced (cod, fan) values (2, 'Atacado Norte'), (3, 'Tecelagem Sul'), (4, 'Malharia Leste');"
      "insert into ordcom (cod, dat, codfor, codcat, temcom, valbru, obs) values "
      "(50, '2026-03-11', 2, 1, 0, 90, 'Tecidos'), (51, '2026-03-11', 3, 1, 1, 70, ''), "
      "(52, '2026-03-11', 4, 2, null, 60, '')");
  TRelFluCai* f = Abrir("1");
  ASSERT_NE(f, nullptr);
  QByteArray texto = Imprimir(f->bDetalhado);
  EXPECT_TRUE(texto.contains("Atacado Norte"));
  EXPECT_TRUE(texto.contains("90,00"));
  EXPECT_FALSE(texto.contains("Tecelagem Sul"));
  EXPECT_FALSE(texto.contains("Malharia Leste"));
  f->cbOrdCom->setChecked(true);
  texto = Imprimir(f->bDetalhado);
  EXPECT_FALSE(texto.contains("Atacado Norte"));
}

// Several companies: the accounts, instalments, orders and cheques of any
// of them; company 1 holds every item of the fixture.
TEST_F(FluxoCaixaRelatorio, VariasEmpresas) {
  TRelFluCai* f = Abrir("2,3");
  ASSERT_NE(f, nullptr);
  QByteArray texto = Imprimir(f->bDetalhado);
  EXPECT_TRUE(texto.contains("555-1"));
  EXPECT_FALSE(texto.contains("1234-5"));
  EXPECT_FALSE(texto.contains("Maria Clara"));
  EXPECT_FALSE(texto.contains("Posto Central"));
  f->eCodCat->setText("1, 2");
  texto = Imprimir(f->bDetalhado);
  EXPECT_TRUE(texto.contains("555-1"));
  EXPECT_TRUE(texto.contains("1234-5"));
  EXPECT_TRUE(texto.contains("Posto Central"));
  EXPECT_TRUE(texto.contains("000040"));
}

// A payment linked to a missing instalment, or a cheque of a missing
// account, stops the run after its message: nothing is printed.
TEST_F(FluxoCaixaRelatorio, IntegridadeParaARodada) {
  struct Caso {
    const char* sql;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"insert into chxrec (codparrec, codchrec) values (999, 3); "
       "insert into chrec (cod, codban, ch, datpre, vlr, con) values (3, 1, '5', '2026-03-10', 1, 0)",
       "Favor restaurar backup"},
      {"insert into chemi (codcc, ch, nom, datpre, vlr, con) values (99, '901', 'X', '2026-03-10', 1, 0)",
       "O Cheque nº 901 pertence a uma conta corrente que não foi encontrada"},
  };
  TRelFluCai* f = Abrir("1");
  ASSERT_NE(f, nullptr);
  for (const Caso& c : casos) {
    Preparar(c.sql);
    dialogos.EsperarMensagem(c.mensagem, 1);
    EXPECT_THROW(f->Detalhado(), tMeuErro) << c.mensagem;
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.mensagem;
    Preparar("delete from chxrec where codparrec = 999; delete from chrec where cod = 3; delete from chemi where codcc = 99");
  }
}
// The typed filters: an empty discard is no limit, a wrong number counts
// as zero, in the discard and in the delay alike.
TEST_F(FluxoCaixaRelatorio, FiltrosDigitados) {
  TRelFluCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  struct Caso {
    const char* descarte;
    const char* atraso;
    int descarteLido, atrasoLido;
  };
  const Caso casos[] = {{"", "", 100000, 0}, {"30", "2", 30, 2}, {"x", "y", 0, 0}};
  for (const Caso& c : casos) {
    f->eDesVen->setText(c.descarte);
    f->eAtrRec->setText(c.atraso);
    const FiltrosFluxo filtros = f->Filtros();
    EXPECT_EQ(filtros.descarte, c.descarteLido) << c.descarte;
    EXPECT_EQ(filtros.atraso, c.atrasoLido) << c.atraso;
  }
  EXPECT_EQ(f->Filtros().inicio, QDate(2026, 3, 9));
  EXPECT_EQ(f->ud->minimum(), 1);
}

// A real-estate installation prints field by field: the properties of the
// contracts as notes, no orders (their boxes hidden and ticked), no card
// note and no totals block.
TEST_F(FluxoCaixaRelatorio, ImobiliariaComoODourado) {
  Preparar(
      "insert into imovel (cod, desimo) values (7, 'Casa Rua das Flores 10');"
      "insert into contrato (cod, codimo) values (3, 7);"
      "update receber set codmov = 3 where cod = 20;"
      "update pagar set codmov = 3 where cod = 30");
  const tRegCliCad instalacao = RegCli.Cadastro[EmpresaAtual];
  ModulosTeste modulos;
  modulos.Atual() = instalacao;
  modulos->Imobiliaria = true;
  TRelFluCai* f = Abrir();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->cbPed->isChecked());
  EXPECT_TRUE(f->cbOrdCom->isHidden());
  const QByteArray texto = Imprimir(f->bDetalhado);
  CompararComDourado(texto, "finance/treasury/tests/dados/fluxo_caixa_imobiliario.txt");
  EXPECT_FALSE(texto.contains("Total de cheques"));
  EXPECT_FALSE(texto.contains("Ped "));
}
}  // namespace
